// A class made on the web server, end to end: the web server creates the
// class "6A" through its remote proxy of the class service; the database
// server runs it (the level "6EME" made first, the period relations) and
// broadcasts the rows back. A new student, without marks, is then placed in
// that class and in a new group from the web server, and finds both in the
// answer to his login to the students' space. (A demo student has marks in
// the year, for which a class change changes nothing and answers nil.)
#include <gtest/gtest.h>

#include "core/DictionnaireExtensions.h"
#include "core/Traduction.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Texte.h"
#include "tests/lien/BancLien.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route::route_classe_test {
namespace {

namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

constexpr int kEspaceEleve = 3;

class RouteClasse : public TRouteEnProcessus {
 protected:
  RouteClasse() : TRouteEnProcessus("/tmp/route-classe-XXXXXX") {}
  void SetUp() override {
    TRouteEnProcessus::SetUp();
    if (HasFatalFailure()) return;
    PublierEspaceEleves();
    if (HasFatalFailure()) return;
  }
  static Cardinal ClasseDeNom(model::queries::TBaseXiVlq& ABase, const String& ANom) {
    for (const Cardinal n : ABase.XiClasse()->NumerosArticles())
      if (ABase.XiClasse()->Get(n).Nom == ANom) return n;
    return 0;
  }
};

TEST_F(RouteClasse, AClassMadeOnTheWebServerComesBackWithItsLevelAndPeriodsAndHoldsAStudent) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  // The level's label: its translation, or its own name where the language
  // module has none.
  const String traduit = core::Traduire(u"VlqNiveau6EME");
  const String sixieme = traduit.empty() ? String(u"6EME") : traduit;
  ASSERT_EQ(ClasseDeNom(*XiWeb(), u"6A"), 0u) << "the demo school has no class 6A";
  const Cardinal niveauxAvant = XiWeb()->XiNiveau()->NombreArticles();
  const bool niveauExistait = XiWeb()->XiNiveau()->GetNumeroNiveauDeLibelle(sixieme) != 0;

  Cardinal classe = 0;
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServiceClasse>(*liste)->Creer(u"6A", classe)));
  ASSERT_NE(classe, 0u);
  const Cardinal periodes = XiWeb()->XiPeriodeNotation()->NombreArticles();
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const Cardinal c = ClasseDeNom(*XiWeb(), u"6A");
        return c != 0 && XiWeb()->XiRelationPeriodeNotationClasse()->NumerosArticlesDeClasseNumero(c).size() ==
                             periodes + 1;
      },
      30s));
  EXPECT_EQ(ClasseDeNom(*XiWeb(), u"6A"), classe) << "the number the call gave is the web server's own";
  const Cardinal niveau = XiWeb()->XiClasse()->Get(classe).NumeroNiveau;
  ASSERT_NE(niveau, 0u);
  EXPECT_EQ(XiWeb()->XiNiveau()->Get(niveau).Libelle, sixieme);
  EXPECT_EQ(XiWeb()->XiNiveau()->NombreArticles(), niveauxAvant + (niveauExistait ? 0 : 1));
  EXPECT_EQ(XiWeb()->XiRelationPeriodeNotationClasse()->NumerosPeriodesNotationDeClasseNumero(classe).front(), 0u);

  // A student another client made, with a login and no mark, goes into the
  // class and into a new group for the year.
  const String login = u"ZLENOIR";
  std::string erreur;
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] {
        auto& eleves = *XiServeur().XiEleve();
        model::assessment::TypeEleve e;
        eleves.InitialiserArticle(e);
        e.Ident = eleves.GetIdentValide();
        e.Nom = u"LENOIR";
        e.Prenom = u"Zo\u00E9";
        e.Login = core::ChaineVersLoginCrypte(login);
        eleves.CreerCS(e);
      },
      erreur))
      << erreur;
  Cardinal eleve = 0;
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        for (const Cardinal n : XiWeb()->XiEleve()->NumerosArticles())
          if (XiWeb()->XiEleve()->Get(n).Nom == u"LENOIR") eleve = n;
        return eleve != 0;
      },
      30s));
  ASSERT_TRUE(XiWeb()->XiNoteDEleve()->NumerosArticlesDEleveNumero(eleve).empty());
  Cardinal groupe = 0;
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServiceGroupe>(*liste)->Creer(u"LATINISTES", groupe)));
  const auto& annee = *XiWeb()->ParametresAnnee();
  const core::TDateTime debut = annee.PremiereDate(), fin = annee.DerniereDate();
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServiceRelationClasseEleve>(*liste)->AffecterEleveALaClasse(eleve, classe, debut, fin)));
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServiceRelationGroupeEleve>(*liste)->AjouterEleveAuGroupe(eleve, groupe, debut, fin)));
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServiceEleve>(*liste)->ModifierMotDePasse(
      eleve, core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(u"secret")), false)));
  const auto membre = [&](model::queries::TBaseXiVlq& ABase) {
    const Cardinal e = ABase.XiEleve()->IdentEnNumero(XiWeb()->XiEleve()->Get(eleve).Ident);
    const Cardinal k = ABase.XiClasse()->IdentEnNumero(XiWeb()->XiClasse()->Get(classe).Ident);
    const Cardinal g = ABase.XiGroupe()->IdentEnNumero(XiWeb()->XiGroupe()->Get(groupe).Ident);
    return ABase.XiRelationClasseEleve()->NumerosArticlesDEleveEtClasse(e, k).size() == 1 &&
           ABase.XiRelationGroupeEleve()->NumerosArticlesDEleveEtGroupe(e, g).size() == 1;
  };
  ASSERT_TRUE(FBanc->Pomper([&] { return XiWeb()->XiGroupe()->Existe(groupe) && membre(*XiWeb()); }, 30s))
      << "on the database server: " << (XiWeb()->XiGroupe()->Existe(groupe) && membre(XiServeur()));
  for (const Cardinal n : XiWeb()->XiRelationClasseEleve()->NumerosArticlesDEleveNumero(eleve)) {
    const auto& r = XiWeb()->XiRelationClasseEleve()->Get(n);
    EXPECT_EQ(r.DateDebut, debut);
    EXPECT_EQ(r.DateFin, fin);
  }

  const TAppel reponse = Connecter(kEspaceEleve, login, u"secret");
  EXPECT_EQ(Acces(reponse), u"aucun") << platform::U8(reponse.Xml);
  EXPECT_NE(reponse.Xml.find(u"\"6A\""), String::npos) << platform::U8(reponse.Xml);
  EXPECT_NE(reponse.Xml.find(u"\"LATINISTES\""), String::npos) << platform::U8(reponse.Xml);
}

}  // namespace
}  // namespace tests::route::route_classe_test
