// The first end-to-end road: the web server program, fed by the simulated
// database server with the demo school, serves a scripted browser that
// opens the parents' space, logs in and reads the holidays page.
#include <gtest/gtest.h>

#include <cmath>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "services/product/ServicesServeurWeb.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace tests::route::route_test {
namespace {

namespace fs = std::filesystem;
using core::Cardinal;
using core::String;
using web::protocol::TXmlDonneesProduit;
using namespace std::chrono_literals;

constexpr char16_t kParametresParent[] = u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>";
constexpr char16_t kParametresEleve[] = u"<FonctionParametres><Espace G=\"3\"/></FonctionParametres>";

class Route : public TRouteProgramme {
 protected:
  void SetUp() override {
    TRouteProgramme::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Parent = FBanc->Compte("parent");
    ASSERT_FALSE(Parent.Login.empty());
  }
  model::queries::TBaseXiVlq& BaseServeur() const { return FBanc->Serveur().Base(); }
  const std::vector<services::product::TEnregistreurSaisiesNet::TSaisie>& Saisies() const {
    return FBanc->Serveur().Saisies().Saisies();
  }

  static platform::DocumentXml Document(const String& AXml) {
    platform::DocumentXml d;
    d.Charger(AXml);
    return d;
  }
  static std::vector<String> Noms(const platform::NoeudXml& ANoeud) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants()) r.push_back(n.Nom());
    return r;
  }

  // The parent of the demo account, on the server's base.
  Cardinal NumeroParent() const {
    return BaseServeur().RequetesAuthentifiant()->NumeroResponsableDeLogin(core::ChaineVersLoginCrypte(Parent.Login));
  }
  size_t NombreEnfantsVisibles(Cardinal AParent) const {
    size_t n = 0;
    auto* t = BaseServeur().XiRelationEleveResponsable();
    for (Cardinal r : t->NumerosArticles()) {
      const auto& l = *t->Lire(r);
      if (l.NumeroResponsable == AParent && l.AccesEspaceParents) ++n;
    }
    return n;
  }

  TCompteDemo Parent;
};

TEST_F(Route, AParentOpensHisSpaceLogsInAndReadsTheHolidays) {
  TReponseBrute page;
  TAppel parametres, identification, authentification, vacances;
  String challenge, cle;
  ASSERT_TRUE(FBanc->Client([&] {
    page = Get(Port(), "/parent.html");
    TNavigateur n(Port(), 2);
    parametres = n.Appeler(u"FonctionParametres", kParametresParent);
    identification = n.Identifier(Parent.Login, challenge);
    authentification = n.Authentifier(challenge, Parent.MotDePasse);
    cle = n.Cle();
    vacances = n.Appeler(u"PageVacances", u"<PageVacances/>");
  }));

  // The space page starts the scripts in space 2.
  EXPECT_EQ(page.Statut, 200);
  EXPECT_NE(page.Corps.find("Start (2,"), std::string::npos);

  // The session's slot is drawn among 2 to 9999; the answer names it.
  const uint64_t slot = std::stoull(platform::U8(parametres.Session));
  EXPECT_GE(slot, 2u);
  EXPECT_LE(slot, 9999u);
  EXPECT_TRUE(parametres.Brut.starts_with(parametres.Session + u"##")) << platform::U8(parametres.Brut.substr(0, 80));
  {
    const auto d = Document(parametres.Xml);
    const auto racine = d.Racine();
    ASSERT_EQ(racine.Nom(), u"FonctionParametresReponse") << platform::U8(parametres.Xml.substr(0, 200));
    for (const char16_t* nom : {u"AvecDebug", u"Espace", u"Traductions", u"General"})
      EXPECT_FALSE(racine.Enfant(nom).EstNul()) << platform::U8(nom);
    String ecole;
    TXmlDonneesProduit::GetString(ecole, racine.Enfant(u"General"), u"NomEtablissement");
    EXPECT_FALSE(ecole.empty());
    EXPECT_EQ(ecole, BaseServeur().XiEtablissement()->Lire(1)->Nom);
  }

  // One challenge, numbered 0.
  {
    const auto d = Document(identification.Xml);
    const auto challenges = d.Racine().Enfants(u"Challenge");
    ASSERT_EQ(challenges.size(), 1u) << platform::U8(identification.Xml);
    EXPECT_EQ(challenges[0].AttributOu(u"N", u""), u"0");
  }

  // The parent with one student per child he sees, and the session key.
  {
    const auto d = Document(authentification.Xml);
    const auto racine = d.Racine();
    EXPECT_TRUE(racine.Enfant(u"Acces").EstNul()) << platform::U8(authentification.Xml);
    const auto enfants = racine.Enfant(u"Ressource").Enfants(u"Ressource");
    EXPECT_EQ(enfants.size(), NombreEnfantsVisibles(NumeroParent()));
    EXPECT_FALSE(enfants.empty());
    for (const auto& e : enfants) EXPECT_EQ(e.AttributOu(u"G", u""), u"4");
    EXPECT_EQ(cle.size(), 16u);
  }

  // The holidays from the first date of the year, then "Chrono".
  {
    const auto d = Document(vacances.Xml);
    const auto racine = d.Racine();
    ASSERT_EQ(racine.Nom(), u"PageVacancesReponse") << platform::U8(vacances.Xml.substr(0, 200));
    std::vector<std::pair<String, String>> attendus;
    auto* feries = BaseServeur().XiJourFerie();
    const core::TDateTime premiere = BaseServeur().ParametresAnnee()->PremiereDate();
    for (Cardinal n : feries->IndexParDateDebut()->NumerosArticles()) {
      const auto& f = *feries->Lire(n);
      if (f.DateDebut >= premiere) attendus.emplace_back(Texte(f.Ident), String(f.Libelle));
    }
    ASSERT_FALSE(attendus.empty());
    std::vector<std::pair<String, String>> lus;
    for (const auto& v : racine.Enfants(u"Vacance")) lus.emplace_back(v.AttributOu(u"N", u""), v.AttributOu(u"L", u""));
    EXPECT_EQ(lus, attendus);
    const auto noms = Noms(racine);
    EXPECT_EQ(noms.back(), u"Chrono");
  }

  // The connection reaches the database server as one input.
  ASSERT_TRUE(FBanc->Attendre([&] { return !Saisies().empty(); }, 30s));
  FBanc->Attendre([] { return false; }, 500ms);
  ASSERT_EQ(Saisies().size(), 1u);
  const auto d = Document(Saisies()[0].XML);
  const auto racine = d.Racine();
  Cardinal ecriture = 99;
  EXPECT_FALSE(TXmlDonneesProduit::GetCardinal(ecriture, racine, u"EcritureSurServeur"));
  EXPECT_EQ(ecriture, 0u);
  const auto espaces = racine.Enfants(u"Espace");
  ASSERT_EQ(espaces.size(), 1u);
  EXPECT_EQ(espaces[0].AttributOu(u"G", u""), u"2");
  EXPECT_EQ(racine.Enfant(u"Ressource").AttributOu(u"G", u""), u"5");
  core::TDateTime derniere = 0;
  EXPECT_FALSE(TXmlDonneesProduit::GetDateTime(derniere, racine, u"DerniereConnexion", false));
  EXPECT_EQ(derniere, std::floor(platform::HorlogeCourante().Maintenant()));
  // Neither the password nor the clear challenge travels.
  EXPECT_EQ(Saisies()[0].XML.find(Parent.MotDePasse), String::npos);
}

// The program reads the language modules installed beside it: the news
// tab's built-in category has no built-in text, only the French module's.
TEST_F(Route, TheProgramShowsTheTextsOfTheLanguageModuleBesideIt) {
  Cardinal enfant = 0;
  auto* relations = BaseServeur().XiRelationEleveResponsable();
  for (Cardinal r : relations->NumerosArticles()) {
    const auto& l = *relations->Lire(r);
    if (l.NumeroResponsable == NumeroParent() && l.AccesEspaceParents) enfant = l.NumeroEleve;
  }
  ASSERT_NE(enfant, 0u);
  const String lecteur = u"<Utilisateur N=\"" + Texte(BaseServeur().XiResponsable()->NumeroEnIdent(NumeroParent())) +
                         u"\"/><Membre N=\"" + Texte(BaseServeur().XiEleve()->NumeroEnIdent(enfant)) + u"\"/>";
  TAppel liste;
  ASSERT_TRUE(FBanc->Client([&] {
    String challenge;
    TNavigateur n(Port(), 2);
    n.Appeler(u"FonctionParametres", kParametresParent);
    n.Identifier(Parent.Login, challenge);
    n.Authentifier(challenge, Parent.MotDePasse);
    liste = n.Appeler(u"PageActualites_Categories",
                      u"<PageActualites_Categories>" + lecteur + u"</PageActualites_Categories>");
  }));
  const auto d = Document(liste.Xml);
  const auto categories = d.Racine().Enfant(u"ListeCategories").Enfants(u"Categorie");
  ASSERT_FALSE(categories.empty()) << platform::U8(liste.Xml.substr(0, 400));
  EXPECT_EQ(categories[0].AttributOu(u"N", u""), u"0");
  EXPECT_EQ(categories[0].AttributOu(u"L", u""), u"En bref");
}

TEST_F(Route, RefusalsOnTheSameRoad) {
  const TCompteDemo eleve = FBanc->Compte("eleve");
  ASSERT_FALSE(eleve.Login.empty());
  TAppel faux, bon, inconnuId, inconnuAuth, stagesEleve, rejoue, clair, aucun, autreSession;
  String challengeConnu, challengeInconnu;
  uint64_t sessionParent = 0;
  ASSERT_TRUE(FBanc->Client([&] {
    TNavigateur parent(Port(), 2);
    parent.Appeler(u"FonctionParametres", kParametresParent);
    parent.Identifier(Parent.Login, challengeConnu);
    faux = parent.Authentifier(challengeConnu, Parent.MotDePasse + u"x");
    bon = parent.Authentifier(challengeConnu, Parent.MotDePasse);
    sessionParent = parent.Session();
    TOptionsAppel o;
    o.OrdreBloc = parent.Ordre();  // already used
    rejoue = parent.Appeler(u"PageVacances", u"<PageVacances/>", o);
    o = {};
    o.OrdreChamp = Texte(parent.Ordre() + 1);  // not enciphered
    clair = parent.Appeler(u"PageVacances", u"<PageVacances/>", o);
    o = {};
    o.Cryptage = u"Aucun";
    aucun = parent.Appeler(u"PageVacances", u"<PageVacances/>", o);
    o = {};
    o.SessionChamp = parent.Session() + 1;
    autreSession = parent.Appeler(u"PageVacances", u"<PageVacances/>", o);

    TNavigateur inconnu(Port(), 2);
    inconnu.Appeler(u"FonctionParametres", kParametresParent);
    inconnuId = inconnu.Identifier(u"personne.inconnue", challengeInconnu);
    inconnuAuth = inconnu.Authentifier(challengeInconnu, u"");

    TNavigateur etudiant(Port(), 3);
    etudiant.Appeler(u"FonctionParametres", kParametresEleve);
    String c;
    etudiant.Identifier(eleve.Login, c);
    etudiant.Authentifier(c, eleve.MotDePasse);
    stagesEleve = etudiant.Appeler(u"PageStage.General", u"<PageStage.General/>");

    parent.Appeler(u"SaisieDeconnexion", u"<SaisieDeconnexion/>");
    parent.Appeler(u"PageVacances", u"<PageVacances/>");
  }));

  // A wrong password, then the right one in the same session.
  EXPECT_EQ(Document(faux.Xml).Racine().Enfant(u"Acces").AttributOu(u"G", u""), u"1") << platform::U8(faux.Xml);
  EXPECT_TRUE(Document(bon.Xml).Racine().Enfant(u"Acces").EstNul()) << platform::U8(bon.Xml);
  EXPECT_FALSE(Document(bon.Xml).Racine().Enfant(u"Cle").EstNul());
  EXPECT_GE(sessionParent, 2u);  // a slot drawn among 2 to 9999
  EXPECT_LE(sessionParent, 9999u);

  // An unknown login: a challenge of the same form, then the refusal.
  const auto documentInconnu = Document(inconnuId.Xml);
  const auto ci = documentInconnu.Racine().Enfants(u"Challenge");
  ASSERT_EQ(ci.size(), 1u);
  EXPECT_EQ(ci[0].AttributOu(u"N", u""), u"0");
  EXPECT_EQ(challengeInconnu.size(), challengeConnu.size());
  EXPECT_NE(challengeInconnu, challengeConnu);
  EXPECT_EQ(Document(inconnuAuth.Xml).Racine().Enfant(u"Acces").AttributOu(u"G", u""), u"1");

  // The demo school does not publish the internships tab to its students.
  EXPECT_EQ(Noms(Document(stagesEleve.Xml).Racine()), (std::vector<String>{u"Chrono"}))
      << platform::U8(stagesEleve.Xml);

  // The POST hook turns away a used order number, and a form whose order
  // or session is not the block's: a plain order number never reaches the slot.
  EXPECT_EQ(rejoue.Erreur, 11);
  EXPECT_EQ(clair.Erreur, 11);
  EXPECT_EQ(aucun.Erreur, 14);
  EXPECT_EQ(autreSession.Erreur, 11);

  // The journals, once the program has written them.
  ASSERT_TRUE(FBanc->ArreterServeurWeb());
  EXPECT_NE(FBanc->Journal("").find("HttpErreurRequete_Authentification"), std::string::npos);
  const std::string connexions = FBanc->Journal("Connexions");
  size_t lignes = 0;
  for (size_t p = connexions.find("<Connexion "); p != std::string::npos; p = connexions.find("<Connexion ", p + 1)) {
    const std::string ligne = connexions.substr(p, connexions.find('>', p) - p);
    if (ligne.find(" S=\"" + std::to_string(sessionParent) + "\"") == std::string::npos) continue;
    ++lignes;
    EXPECT_NE(ligne.find(" E=\"2\""), std::string::npos) << ligne;
    EXPECT_NE(ligne.find(" P=\"1\""), std::string::npos) << ligne;
  }
  EXPECT_EQ(lignes, 1u) << connexions;
  // No journal holds the password.
  EXPECT_EQ(FBanc->Journal("").find(platform::U8(Parent.MotDePasse)), std::string::npos);
}

}  // namespace
}  // namespace tests::route::route_test
