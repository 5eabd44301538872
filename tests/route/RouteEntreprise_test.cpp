// The companies' space end to end on the demo school: a tutor another
// client gives a login and a password logs in to the companies' space; a
// wrong password is refused as for any user; a request naming a student who
// is not his intern is refused; neither the login nor the password shows in
// the captures or the trace.
#include <gtest/gtest.h>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/BancRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_entreprise_test {
namespace {

namespace sl = model::schoollife;
using core::Cardinal;
using core::String;
using E = webserver::TypeGenreEspace;
using namespace std::chrono_literals;

constexpr int kEspaceEntreprise = 4;
constexpr char16_t kLogin[] = u"TUTEURZ";
constexpr char16_t kMotDePasse[] = u"QW7ER9TY";

class RouteEntreprise : public TRouteEnProcessus {
 protected:
  RouteEntreprise() : TRouteEnProcessus("/tmp/route-entreprise-XXXXXX") {}
  void SetUp() override {
    TRouteEnProcessus::SetUp();
    if (HasFatalFailure()) return;
    const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
        webserver::IGestionPublicationServeurHttp::IID);
    auto* admin = dynamic_cast<linkmanager::IGestionPublicationServeurHttp*>(gestion.Get());
    ASSERT_NE(admin, nullptr);
    admin->SetPublierEspace(E::Espace_Entreprise, true);
    const auto eleves = XiServeur().XiEleve()->NumerosArticles();
    ASSERT_FALSE(eleves.empty());
    IdentEleve = XiServeur().XiEleve()->Get(eleves[0]).Ident;
    std::string erreur;
    ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient([&] { Fixture(); }, erreur)) << erreur;
    ASSERT_TRUE(FBanc->Pomper([&] { return XiWeb()->XiMaitreDeStage()->NombreArticles() == 2; }, 30s));
  }

  // Two companies, each with a tutor; the first tutor logs in.
  void Fixture() {
    auto& b = XiServeur();
    const auto entreprise = [&](const String& ANom) {
      sl::TypeEntreprise e;
      b.XiEntreprise()->InitialiserArticle(e);
      e.Ident = b.XiEntreprise()->GetIdentValide();
      e.RaisonSociale = ANom;
      return b.XiEntreprise()->CreerCS(e);
    };
    const auto tuteur = [&](Cardinal AEntreprise, const String& ANom, const String& ALogin) {
      sl::TypeMaitreDeStage m;
      b.XiMaitreDeStage()->InitialiserArticle(m);
      m.Ident = b.XiMaitreDeStage()->GetIdentValide();
      m.NumeroEntreprise = AEntreprise;
      m.Nom = ANom;
      m.Login = core::ChaineVersLoginCrypte(ALogin);
      m.MotDePasse = core::ChaineVersMotDePasseCrypte(kMotDePasse);
      return b.XiMaitreDeStage()->CreerCS(m);
    };
    tuteur(entreprise(u"Garage de la route"), u"ROUTIER", kLogin);
    tuteur(entreprise(u"Caf\u00E9 de la route"), u"CAFETIER", u"AUTRETUTEUR");
  }

  // The space's parameters, asked once logged in, naming a student when AIdent is not 0.
  static String Parametres(Cardinal AIdent) {
    const String eleve = AIdent ? u"<Eleve N=\"" + Texte(AIdent) + u"\"/>" : String();
    return u"<FonctionParametres><Espace G=\"4\"/>" + eleve + u"</FonctionParametres>";
  }
  // The answer's elements other than the timing: none when the request was refused.
  static size_t Contenu(const TAppel& A) {
    const auto d = Document(A.Xml);
    size_t n = 0;
    for (const auto& e : d.Racine().Enfants())
      if (e.Nom() != u"Chrono") ++n;
    return n;
  }

  Cardinal IdentEleve = 0;
};

TEST_F(RouteEntreprise, TheTutorLogsInAndMayNameNoStudentButHisInterns) {
  const TAppel faux = Connecter(kEspaceEntreprise, kLogin, u"MAUVAIS");
  EXPECT_EQ(Acces(faux), u"1") << "refused as a wrong password: " << platform::U8(faux.Xml);

  TAppel bon, sansEleve, autre;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceEntreprise);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"4\"/></FonctionParametres>");
    n.Identifier(u"tuteurz", challenge);
    bon = n.Authentifier(challenge, u"qw7er9ty");
    sansEleve = n.Appeler(u"FonctionParametres", Parametres(0));
    autre = n.Appeler(u"FonctionParametres", Parametres(IdentEleve));
  }));
  ASSERT_EQ(Acces(bon), u"aucun") << platform::U8(bon.Xml);
  const auto d = Document(bon.Xml);
  const auto tuteur = d.Racine().Enfant(u"Ressource");
  ASSERT_FALSE(tuteur.EstNul()) << platform::U8(bon.Xml);
  EXPECT_EQ(tuteur.AttributOu(u"L", u""), u"ROUTIER");
  EXPECT_TRUE(tuteur.Enfants(u"Ressource").empty()) << "a tutor without interns is let in";
  EXPECT_NE(bon.Xml.find(u"Garage de la route"), String::npos) << "the company's name";

  EXPECT_GT(Contenu(sansEleve), 0u) << platform::U8(sansEleve.Xml);
  EXPECT_EQ(Contenu(autre), 0u) << "a student who is not his intern: " << platform::U8(autre.Xml);

  const std::string sortie = Sortie() + FBanc->Trace();
  for (const char* secret : {"QW7ER9TY", "qw7er9ty", "TUTEURZ", "tuteurz"})
    EXPECT_EQ(sortie.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace tests::route::route_entreprise_test
