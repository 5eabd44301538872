// The teacher's competence and internship tabs end to end on the demo school
// that the simulated server generates at its first start (its own size: the
// route tests' smaller school has no third year). The demo teacher's
// third-year class follows the invented framework's "MATH" pillar at the
// college stage: once his profile lets him assess that pillar, his login
// answer offers the class in the assessments tab and, under the pillar, in
// the competence tab; the competence chooser lists the pillar, then each of
// its elements followed by its competences, as the invented file orders
// them; the competence pages name the stage with its label. Once the class
// takes part in an internship session, created through the web server's
// proxies, the end-of-internship appraisal tab lists it.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/EssaiResultat_test.h"
#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/ReferentielCompetences.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_piliers_test {
namespace {

namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using core::essai::SansErreur;
using namespace std::chrono_literals;

constexpr int kEspaceProfesseur = 1;

class RoutePiliers : public TRouteEnProcessus {
 protected:
  RoutePiliers() : TRouteEnProcessus("/tmp/route-piliers-XXXXXX") {}

  void PreparerDossierServeur(const std::filesystem::path& ADossier) override { EcrireEcoleDuServeur(ADossier); }

  void SetUp() override {
    TRouteEnProcessus::SetUp();
    if (HasFatalFailure()) return;
    Compte = CompteDemo("professeur");
    ASSERT_FALSE(Compte.Login.empty());
    auto& b = *XiWeb();
    core::TypeMotDePasseCrypte inutile;
    Professeur =
        b.RequetesAuthentifiant()->NumeroProfesseurDeLogin(core::ChaineVersLoginCrypte(Compte.Login), false, inutile);
    ASSERT_NE(Professeur, 0u);
    for (const Cardinal s : b.XiService()->NumerosArticlesDeProfesseurNumero(Professeur)) {
      const Cardinal c = b.XiService()->Get(s).NumeroClasse;
      if (!Classe && c && String(b.XiNiveau()->Get(b.XiClasse()->Get(c).NumeroNiveau).Libelle) == u"3EME") Classe = c;
    }
    ASSERT_NE(Classe, 0u) << "the demo teacher teaches a third-year class";
    Palier = b.XiPalier()->GetNumeroPalierCollege();
    Maths = b.XiPilierDeCompetence()->GetNumeroParCode(u"MATH", false);
    ASSERT_NE(Palier, 0u);
    ASSERT_NE(Maths, 0u);
    ASSERT_TRUE(b.XiRelationClassePilierDeCompetence()->ExisteArticlesDeClasseEtPilier(Classe, Maths));
    // The teacher's web right to assess the pillar, as a school would give it.
    const Cardinal profil = b.XiProfesseur()->Get(Professeur).NumeroAutorisation;
    ASSERT_NE(b.XiAutorisationProfesseur()->Lire(profil), nullptr) << "the demo teacher has a profile";
    auto droits = b.XiAutorisationProfesseur()->Get(profil);
    droits.AutInternet.AutCompetence.SaisirCompetences = true;
    droits.AutInternet.AutCompetence.SaisirPilier3 = true;
    b.XiAutorisationProfesseur()->ModifierArticle(profil, droits);
  }

  // Logs in, then calls each (function, request) in turn: the login's answer first.
  std::vector<TAppel> Appels(const std::vector<std::pair<String, String>>& AAppels) {
    std::vector<TAppel> r;
    EXPECT_TRUE(Client([&] {
      String challenge;
      TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
      n.Identifier(Compte.Login, challenge);
      r.push_back(n.Authentifier(challenge, Compte.MotDePasse));
      for (const auto& [fonction, requete] : AAppels) r.push_back(n.Appeler(fonction, requete));
    }));
    return r;
  }
  // The idents of the classes ("G" 1) a tab of the login answer offers, under APilier when not empty.
  static std::vector<String> ClassesDeLOnglet(const platform::DocumentXml& AConnexion, int AOnglet,
                                              const String& APilier = u"") {
    const String onglet = u"Ressource/Ressource/Onglet[@G='" + Texte(static_cast<Cardinal>(AOnglet)) + u"']";
    const String chemin = APilier.empty() ? onglet : onglet + u"/Pilier[@N='" + APilier + u"']";
    std::vector<String> r;
    for (const auto& c : AConnexion.Racine().SelectionnerNoeuds(chemin + u"/Classe[@G='1']"))
      r.push_back(c.AttributOu(u"N", u""));
    return r;
  }
  String Ident(Cardinal AClasse) const { return Texte(XiWeb()->XiClasse()->NumeroEnIdent(AClasse)); }

  TCompteDemo Compte;
  Cardinal Professeur = 0, Classe = 0, Palier = 0, Maths = 0;
};

TEST_F(RoutePiliers, TheTeachersPillarTabsOfferHisClassAndTheChooserListsThePillarsItems) {
  auto& b = *XiWeb();
  const String pilier = Texte(b.XiPilierDeCompetence()->NumeroEnIdent(Maths));
  const String etape = u"<Palier N=\"" + Texte(b.XiPalier()->NumeroEnIdent(Palier)) + u"\"/>";
  const String prof = u"<Professeur N=\"" + Texte(b.XiProfesseur()->NumeroEnIdent(Professeur)) + u"\"/>";
  const String ressource = u"<Ressource G=\"1\" N=\"" + Ident(Classe) + u"\"/>";
  // A student of the class assessed on the pillar.
  Cardinal eleve = 0;
  for (const Cardinal e : b.RequetesEleve()->ListeDesElevesDontLaDerniereClasseEst(
           Classe, b.ParametresAnnee()->PremiereDate(), b.ParametresAnnee()->DerniereDate()))
    if (!eleve && b.XiRelationElevePilierDeCompetence()->NumeroArticleDElevePilierPalierEtService(e, Maths, Palier, 0))
      eleve = e;
  ASSERT_NE(eleve, 0u);
  const String unEleve = u"<Eleve N=\"" + Texte(b.XiEleve()->NumeroEnIdent(eleve)) + u"\"/>";
  const auto r = Appels({
      {u"ListeCompetences", u"<ListeCompetences><Pilier N=\"" + pilier + u"\"/>" + etape + u"</ListeCompetences>"},
      {u"PageCompetences", u"<PageCompetences>" + prof + ressource + u"<Pilier N=\"" + pilier + u"\"/>" + etape +
                               unEleve + u"</PageCompetences>"},
      {u"PageCompetencesB2IParEleve",
       u"<PageCompetencesB2IParEleve>" + prof + ressource + etape + unEleve + u"</PageCompetencesB2IParEleve>"},
      {u"PageCompetencesB2IParCompetence",
       u"<PageCompetencesB2IParCompetence>" + prof + ressource + etape + u"</PageCompetencesB2IParCompetence>"},
  });
  ASSERT_EQ(r.size(), 5u);
  const auto connexion = Document(r[0].Xml);
  ASSERT_EQ(Acces(r[0]), u"aucun") << platform::U8(r[0].Xml);
  using V = std::vector<String>;
  EXPECT_EQ(ClassesDeLOnglet(connexion, 45, pilier), V{Ident(Classe)}) << platform::U8(r[0].Xml);
  const V evaluations = ClassesDeLOnglet(connexion, 56);
  EXPECT_NE(std::find(evaluations.begin(), evaluations.end(), Ident(Classe)), evaluations.end())
      << platform::U8(r[0].Xml);

  // The chooser: the pillar itself, then its elements each followed by its items.
  const auto liste = Document(r[1].Xml);
  const auto entrees = liste.Racine().Enfant(u"Liste").Enfants(u"Competence");
  ASSERT_FALSE(entrees.empty()) << platform::U8(r[1].Xml);
  EXPECT_EQ(entrees[0].AttributOu(u"G", u""), u"23");
  EXPECT_EQ(entrees[0].AttributOu(u"N", u""), pilier);
  EXPECT_EQ(entrees[0].AttributOu(u"L", u""), u"< Tous les items >");
  std::vector<TItem> lus;
  for (size_t i = 1; i < entrees.size(); ++i)
    lus.push_back({entrees[i].AttributOu(u"G", u""), entrees[i].AttributOu(u"L", u"")});
  if (b.XiRelationPalierPilierDeCompetence()->EstAvecSousItems(Palier, Maths)) {
    ASSERT_FALSE(lus.empty());
    EXPECT_EQ(lus[0].Genre, u"24");
  } else {
    EXPECT_EQ(lus, ItemsDuFichier(u"MATH", u"P3")) << platform::U8(r[1].Xml);
  }

  // The three competence pages name the stage with its label.
  const String libelle = b.XiPalier()->Get(Palier).Libelle;
  ASSERT_FALSE(libelle.empty());
  for (size_t i = 2; i < r.size(); ++i) {
    const auto page = Document(r[i].Xml);
    SCOPED_TRACE(platform::U8(page.Racine().Nom()));
    const auto palier = page.Racine().Enfant(u"Palier");
    ASSERT_FALSE(palier.EstNul()) << platform::U8(r[i].Xml.substr(0, 400));
    EXPECT_EQ(palier.AttributOu(u"L", u""), libelle);
  }
}

TEST_F(RoutePiliers, AClassInAnInternshipSessionIsOfferedInTheEndOfInternshipAppraisalTab) {
  auto& b = *XiWeb();
  auto* liste = b.ListeProxies();
  ASSERT_TRUE(liste && liste != &FBanc->Serveur().ServicesBase());
  const auto sessions = mc::Acceder<mc::IServiceSessionDeStage>(*liste);
  const auto classes = mc::Acceder<mc::IServiceRelationSessionDeStageClasse>(*liste);
  ASSERT_TRUE(sessions && classes);
  // The classes the tab offers before: those already in a session.
  const auto avant = Appels({});
  ASSERT_EQ(avant.size(), 1u);
  const std::vector<String> offertes = ClassesDeLOnglet(Document(avant[0].Xml), 42);
  for (const String& c : offertes)
    EXPECT_TRUE(b.XiRelationSessionDeStageClasse()->ExisteSessionDeClasseNumero(
        b.XiClasse()->IdentEnNumero(static_cast<Cardinal>(std::stoul(platform::U8(c))))))
        << platform::U8(c);
  if (b.XiRelationSessionDeStageClasse()->ExisteSessionDeClasseNumero(Classe)) {
    EXPECT_NE(std::find(offertes.begin(), offertes.end(), Ident(Classe)), offertes.end());
    return;
  }
  EXPECT_EQ(std::find(offertes.begin(), offertes.end(), Ident(Classe)), offertes.end());
  Cardinal session = 0, lien = 0;
  ASSERT_TRUE(SansErreur(sessions->Creer(u"Stage d'observation", session)));
  ASSERT_TRUE(FBanc->Pomper([&] { return session && b.XiSessionDeStage()->Existe(session); }, 30s));
  ASSERT_TRUE(SansErreur(classes->Creer(session, Classe, lien)));
  ASSERT_TRUE(FBanc->Pomper([&] { return lien && b.XiRelationSessionDeStageClasse()->Existe(lien); }, 30s));
  const auto apres = Appels({});
  ASSERT_EQ(apres.size(), 1u);
  const std::vector<String> ensuite = ClassesDeLOnglet(Document(apres[0].Xml), 42);
  EXPECT_NE(std::find(ensuite.begin(), ensuite.end(), Ident(Classe)), ensuite.end()) << platform::U8(apres[0].Xml);
}

}  // namespace
}  // namespace tests::route::route_piliers_test
