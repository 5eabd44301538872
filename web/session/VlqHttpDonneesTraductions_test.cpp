#include "web/session/VlqHttpDonneesTraductions.h"

#include <gtest/gtest.h>

#include "web/pages/THttpDonneesPageCommune.h"
#include "core/Traduction.h"
#include "web/session/VlqHttpDonneesPage.h"

namespace web::session::vlq_http_donnees_traductions_test {
namespace {

using core::String;
using E = TypeGenreEspace;

// The names of the children, each run of one name as (name, count).
std::vector<std::pair<String, size_t>> Suites(TNoeudXml ANoeud) {
  std::vector<std::pair<String, size_t>> r;
  for (const auto& n : ANoeud.Enfants()) {
    if (r.empty() || r.back().first != n.Nom()) r.emplace_back(n.Nom(), 0);
    ++r.back().second;
  }
  return r;
}

size_t Compter(TNoeudXml ANoeud) { return ANoeud.Enfants().size(); }

class Traductions : public ::testing::Test {
 protected:
  TNoeudXml Global(E AGenre) {
    Doc = platform::DocumentXml();
    TNoeudXml racine = Doc.CreerRacine(u"R");
    TypeGenreEspace g = AGenre;
    THttpTraductions::Global(racine, TNoeudXml(), g);
    return racine;
  }
  // How many nodes each part writes on its own.
  template <class F>
  size_t Partie(F AProducteur) {
    platform::DocumentXml d;
    const TNoeudXml r = d.CreerRacine(u"T");
    TypeGenreEspace g = E::Espace_Eleve;
    AProducteur(r, TNoeudXml(), g);
    return Compter(r);
  }
  platform::DocumentXml Doc;
};

TEST_F(Traductions, EachPartWritesItsCountAndTheEvaluationValuesOnlyForThreeSpaces) {
  EXPECT_EQ(Partie(THttpTraductions::Onglets), 128u);
  EXPECT_EQ(Partie(THttpTraductions::General), 136u);
  EXPECT_EQ(Partie(THttpTraductions::Actualites), 5u);
  EXPECT_EQ(Partie(THttpTraductions::FicheScolaire), 12u);
  EXPECT_EQ(Partie(THttpTraductions::Menus), 1u);
  EXPECT_EQ(Partie(THttpTraductions::Competences), 27u);
  EXPECT_EQ(Partie(THttpTraductions::Stage), 17u);
  EXPECT_EQ(Partie(THttpTraductions::ICal), 7u);
  EXPECT_EQ(Partie(THttpTraductions::TypeEvaluation), 9u);
  constexpr size_t kSansEvaluation = 128 + 136 + 5 + 12 + 1 + 27 + 17 + 7;
  for (int k = 0; k <= 13; ++k) {
    const E e = static_cast<E>(k);
    const TNoeudXml r = Global(e);
    ASSERT_EQ(r.Enfants().size(), 1u);
    const TNoeudXml t = r.Enfant(u"Traductions");
    EXPECT_TRUE(t.Attributs().empty());
    const bool avec = e == E::Espace_Professeur || e == E::Espace_Parent || e == E::Espace_Eleve;
    ASSERT_EQ(Compter(t), kSansEvaluation + (avec ? 9 : 0)) << k;
    const auto suites = Suites(t);
    EXPECT_EQ(suites.front(), (std::pair<String, size_t>{u"Onglet.Libelle", 64}));
    EXPECT_EQ(suites[1], (std::pair<String, size_t>{u"Onglet.LibelleImpression", 64}));
    EXPECT_EQ(suites[2].first, u"TraitementEnCours") << "the general texts follow the tabs";
    EXPECT_EQ(suites.back().first, avec ? u"TypeEvaluation" : u"iCal.fenetre.sansFuseauHoraire");
  }
}

TEST_F(Traductions, TabCaptionsAreIndexedByGenreAndFollowTheSpace) {
  const TNoeudXml t = Global(E::Espace_Parent).Enfant(u"Traductions");
  const auto libelles = t.Enfants(u"Onglet.Libelle");
  const auto impressions = t.Enfants(u"Onglet.LibelleImpression");
  ASSERT_EQ(libelles.size(), 64u);
  ASSERT_EQ(impressions.size(), 64u);
  EXPECT_EQ(libelles[21].Texte(), u"Compte parent");
  EXPECT_EQ(libelles[2].Texte(), u"Vie de l'établissement");
  for (size_t g = 0; g < 64; ++g)
    EXPECT_EQ(impressions[g].Texte(), g == 16 || g == 60 ? u"Emploi du temps" : u"") << g;
  EXPECT_EQ(impressions[0].AttributOu(u"T", u""), u"3") << "string nodes";
}

TEST_F(Traductions, GlobalAppendsToAnExistingBlockTheBrevetBlocksMakeTheirOwn) {
  TNoeudXml racine = Doc.CreerRacine(u"R");
  TNoeudXml existant = racine.AjouterEnfant(u"Traductions");
  existant.AjouterEnfant(u"Avant");
  TypeGenreEspace g = E::Espace_Entreprise;
  THttpTraductions::Global(racine, TNoeudXml(), g);
  ASSERT_EQ(racine.Enfants(u"Traductions").size(), 1u);
  EXPECT_EQ(racine.Enfant(u"Traductions").Enfants().front().Nom(), u"Avant");
  THttpTraductions::FicheBrevet(racine, TNoeudXml(), g);
  THttpTraductions::AppreciationsBrevetParDiscipline(racine, TNoeudXml(), g);
  const auto blocs = racine.Enfants(u"Traductions");
  ASSERT_EQ(blocs.size(), 3u);
  EXPECT_EQ(Compter(blocs[1]), 9u);
  EXPECT_EQ(blocs[2].Enfant(u"Titre_Eleve").Texte(), u"Élève");
}

TEST_F(Traductions, ShortMonthsShareTheLongKeysFromMarchToJuneAndAugust) {
  const TNoeudXml t = Global(E::Espace_Eleve).Enfant(u"Traductions");
  const auto longs = t.Enfants(u"Mois"), courts = t.Enfants(u"MoisCourt");
  ASSERT_EQ(longs.size(), 12u);
  ASSERT_EQ(courts.size(), 12u);
  for (size_t m : {2u, 3u, 4u, 5u, 7u}) EXPECT_EQ(courts[m].Texte(), longs[m].Texte()) << m;
  EXPECT_EQ(t.Enfants(u"Message").size(), 27u);
  EXPECT_EQ(t.Enfant(u"Feriee").Texte(), u"Fériee");
  const String aide = t.Enfant(u"competences.message.validationB2IAuto").Texte();
  EXPECT_NE(aide.find(u"domaine.\r\nConfirmez-vous"), String::npos) << "joined by CR LF";
}

// A language module holding these keys, installed for the test's length.
class ModuleLangue {
 public:
  explicit ModuleLangue(const std::string& AChaines) {
    const std::string chaines = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n" + AChaines + "</chaines>\r\n";
    const core::THandleModule m = core::TModulesProcessus::AjouterModule(u"essai.lng", {{"CHAINES", chaines}});
    core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, m);
    core::TDictionnaire::Reinitialiser();
  }
  ~ModuleLangue() {
    core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, core::kModuleProgramme);
    core::TDictionnaire::Reinitialiser();
  }
};

TEST(AjouterVersion, EachVersionMarkIsReplacedAndAMissingKeyGivesAnEmptyNode) {
  web::pages::THttpDonneesPageCommune::VersionProgramme() = [] { return String(u"12.0.0.17"); };
  const auto version = [] {
    platform::DocumentXml d;
    const TNoeudXml r = d.CreerRacine(u"R");
    THttpParametresDePublication::AjouterVersion(r);
    const auto enfants = r.Enfants();
    EXPECT_EQ(enfants.size(), 2u);
    EXPECT_EQ(enfants[0].Nom(), u"LienSiteQuorvel");
    EXPECT_EQ(enfants[1].Nom(), u"Version");
    return std::pair{enfants[0].Texte(), enfants[1].Texte()};
  };
  {
    ModuleLangue m(
        "<chaine cle=\"VlqHttpDonnees.TitrePourLien\">Velmare %version (%version)</chaine>\r\n"
        "<chaine cle=\"VlqHttpDonnees.LienSiteQuorvel\">Site</chaine>\r\n");
    EXPECT_EQ(version(), (std::pair<String, String>{u"Site", u"Velmare 12.0.0.17 (12.0.0.17)"}));
  }
  {
    ModuleLangue m("<chaine cle=\"Autre\">x</chaine>\r\n");
    EXPECT_EQ(version(), (std::pair<String, String>{u"", u""}));
  }
  web::pages::THttpDonneesPageCommune::VersionProgramme() = nullptr;
}

}  // namespace
}  // namespace web::session::vlq_http_donnees_traductions_test
