// A student made on the web server, end to end: the web server (the
// program's application and link, in this process) creates a student in a
// class through its remote proxy of the students' service, as its own code
// would, and sets his password; the database server runs the calls and
// broadcasts the rows back; the student logs in to the students' space with
// his default login; deleted while history rows name him, he stays as a
// past student whose login no longer opens the space. His brevet row is made
// by the database server's own brevet service and broadcast back too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

#include "core/ControleMotDePasse.h"
#include "core/DictionnaireExtensions.h"
#include "core/EssaiResultat_test.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "formats/product/NetBaseVlq.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/Type_GenreHistorique.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "programs/shell/InstallationProgramme.h"
#include "tests/lien/BancLien.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route::route_eleve_test {
namespace {

namespace fs = std::filesystem;
namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

constexpr int kEspaceEleve = 3;

class RouteEleve : public TRouteEnProcessus {
 protected:
  RouteEleve() : TRouteEnProcessus("/tmp/route-eleve-XXXXXX") {}

  void SetUp() override {
    TRouteEnProcessus::SetUp();
    if (HasFatalFailure()) return;
    PublierEspaceEleves();
  }

  static Cardinal NumeroDeNom(model::queries::TBaseXiVlq& ABase, const String& ANom, const String& APrenom) {
    for (const Cardinal n : ABase.XiEleve()->NumerosArticles()) {
      const auto& e = ABase.XiEleve()->Get(n);
      if (e.Nom == ANom && e.Prenom == APrenom) return n;
    }
    return 0;
  }
  TAppel Connexion(const String& ALogin, const String& AMotDePasse) {
    return Connecter(kEspaceEleve, ALogin, AMotDePasse);
  }
};

TEST_F(RouteEleve, AStudentMadeOnTheWebServerLogsInUntilHisDeletionArchivesHim) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  const core::TRef<mc::IServiceEleve> service = mc::Acceder<mc::IServiceEleve>(*liste);
  ASSERT_TRUE(service);
  const auto classes = XiWeb()->XiClasse()->NumerosArticles();
  ASSERT_FALSE(classes.empty()) << "the demo base has classes";
  Cardinal numero = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(core::essai::SansErreur(service->Creer(u"Li", u"Al", 40000, classes.front(), numero))));
  ASSERT_NE(numero, 0u);
  ASSERT_NO_THROW(ASSERT_TRUE(core::essai::SansErreur(service->ModifierMotDePasse(
      numero, core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(u"secret")), false))));

  // The broadcasts bring the student, his login and his membership back.
  String login;
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const Cardinal n = NumeroDeNom(*XiWeb(), u"Li", u"Al");
        if (n == 0 || XiWeb()->XiRelationClasseEleve()->NumerosArticlesDEleveNumero(n).empty()) return false;
        login = core::LoginCrypteVersChaine(XiWeb()->XiEleve()->Get(n).Login);
        return login.size() == 5;
      },
      30s));
  EXPECT_EQ(login.substr(0, 4), u"LIAL");
  EXPECT_TRUE(login[4] >= u'0' && login[4] <= u'8') << platform::U8(login);
  EXPECT_EQ(NumeroDeNom(*XiWeb(), u"Li", u"Al"), numero) << "the number the call gave is the web server's own";
  // His brevet row, on both sides, naming him.
  const Cardinal surServeur = NumeroDeNom(XiServeur(), u"Li", u"Al");
  ASSERT_NE(surServeur, 0u);
  EXPECT_NE(XiServeur().XiInfosBrevetEleve()->NumeroArticleDEleveNumero(surServeur), 0u);
  ASSERT_TRUE(FBanc->Pomper([&] { return XiWeb()->XiInfosBrevetEleve()->NumeroArticleDEleveNumero(numero) != 0; }, 30s));

  const TAppel ouvert = Connexion(login, u"secret");
  EXPECT_EQ(Acces(ouvert), u"aucun") << platform::U8(ouvert.Xml);
  EXPECT_EQ(ouvert.Erreur, -1);
  EXPECT_NE(Contenu(ouvert.Xml, u"Cle"), u"") << platform::U8(ouvert.Xml);
  const TAppel faux = Connexion(login, u"secrets");
  EXPECT_EQ(Acces(faux), u"1") << platform::U8(faux.Xml);

  // A history row names him: his deletion keeps him, historical, without login.
  const core::TRef<mc::IServiceHistorique> historique = mc::Acceder<mc::IServiceHistorique>(*liste);
  ASSERT_TRUE(historique);
  model::assessment::TypeHistorique ligne{};
  ligne.GenreEleveHistorique = model::assessment::TypeGenreEleveHistorique::EH_Eleve;
  ligne.NumeroEleve = numero;
  Cardinal h = 0;
  ASSERT_NO_THROW(ASSERT_TRUE(
      core::essai::SansErreur(historique->CreerSurModele(reinterpret_cast<const mc::TypeHistorique&>(ligne), h))));
  ASSERT_NO_THROW(ASSERT_TRUE(core::essai::SansErreur(service->Supprimer(numero))));
  ASSERT_TRUE(FBanc->Pomper([&] { return XiWeb()->XiEleve()->Existe(numero) && XiWeb()->XiEleve()->Get(numero).Historique; },
                            30s));
  const TAppel archive = Connexion(login, u"secret");
  EXPECT_EQ(archive.Erreur, -1);
  EXPECT_EQ(Acces(archive), u"1") << platform::U8(archive.Xml);
}

}  // namespace
}  // namespace tests::route::route_eleve_test
