// The shipped language modules (langues/), loaded as the program loads them:
// Config.lng in the program's folder names the module of the locale, and the
// dictionary answers the pages' keys from it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/ChainesRessources.h"
#include "core/Langue.h"
#include "core/Traduction.h"
#include "platform/Texte.h"

namespace core {
namespace {

namespace fs = std::filesystem;

fs::path DossierLangues() {
  const char* source = std::getenv("QUORVEL_SOURCE");
  return source ? fs::path(source) / "langues" : fs::path();
}

std::string Lire(const fs::path& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

// A program folder laid out as installed: Config.lng at its top, the modules
// under langues/.
class TextesLangues : public ::testing::Test {
 protected:
  void SetUp() override {
    if (DossierLangues().empty()) GTEST_SKIP() << "QUORVEL_SOURCE is not set";
    Dossier = fs::temp_directory_path() / ("textes_langues_" + std::to_string(::getpid()));
    fs::create_directories(Dossier / "langues");
    for (const char* f : {"francais.lng", "anglais.lng"})
      fs::copy_file(DossierLangues() / f, Dossier / "langues" / f, fs::copy_options::overwrite_existing);
    fs::copy_file(DossierLangues() / "Config.lng", Dossier / "Config.lng", fs::copy_options::overwrite_existing);
    TChangementDeLangue::DefinirDossierProgramme(Dossier);
    TDictionnaire::Reinitialiser();
    AssurerModulesRessources();
  }
  void TearDown() override {
    TModulesProcessus::Reinitialiser();
    TDictionnaire::Reinitialiser();
    ReinitialiserRessources();
    TChangementDeLangue::ReinitialiserConfiguration();
    std::error_code e;
    if (!Dossier.empty()) fs::remove_all(Dossier, e);
  }
  fs::path Dossier;
};

TEST_F(TextesLangues, TheFrenchModuleAnswersThePagesKeysWithTheirTexts) {
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessourcesPourLocale(u"fr-FR"));
  const struct {
    const char16_t* Cle;
    const char16_t* Texte;
  } kCas[] = {
      {u"VlqConstAvisBrevetFavorable", u"Avis favorable"},
      {u"VlqExamenScolaireSerie", u"S\u00E9rie"},
      {u"VlqHttpFicheBrevet_Message_PasDeNiveauTroisieme",
       u"La fiche brevet ne concerne que les \u00E9l\u00E8ves de troisi\u00E8me"},
      {u"VlqHttpComposeOrientationsSaisiesMessageSaisie", u"La saisie des orientations ouvrira le"},
      {u"VlqModeleTravailAFaireLeconDuJour", u"Le\u00E7on du jour"},
      {u"VlqCategorieCahierDeTexteInterro", u"Interrogation"},
      {u"VlqConstMS", u"MS"},
      {u"VlqHttpDonneesTraductions.Message.EleveSansPilier",
       u"Cet \u00E9l\u00E8ve n'a aucun pilier de comp\u00E9tences"},
      {u"EcnImpBulletinReleveCherMonsieur", u"Madame, Monsieur,"},
      {u"VlqHttp.Erreur.NonPublie.Titre", u"Espace non accessible"},
      // Keys are found ignoring case, as the pages' lookups expect.
      {u"vlqmodeleorientationcsp", u"CSP"},
  };
  for (const auto& c : kCas) EXPECT_EQ(Traduire(c.Cle), c.Texte) << platform::Utf16VersUtf8(c.Cle);
  EXPECT_EQ(Traduire(u"VlqCleQuiNExistePas"), u"");
}

TEST_F(TextesLangues, EveryEntryOfEachModuleIsReadWithANonEmptyTextAndNoKeyIsRepeated) {
  const std::regex entree("<chaine cle=\"([^\"]*)\">");
  for (const char* fichier : {"francais.lng", "anglais.lng"}) {
    SCOPED_TRACE(fichier);
    const std::string octets = Lire(Dossier / "langues" / fichier);
    std::set<std::string> cles;
    for (auto it = std::sregex_iterator(octets.begin(), octets.end(), entree); it != std::sregex_iterator(); ++it) {
      std::string cle = (*it)[1];
      // A key repeated ignoring case would be dropped silently by the loader.
      std::string pliee = cle;
      for (char& ch : pliee) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      EXPECT_TRUE(cles.insert(pliee).second) << cle << " appears twice";
    }
    ASSERT_FALSE(cles.empty());
    TTableTraductions table;
    table.ChargerChaines(octets);
    for (const std::string& cle : cles) {
      const TypeTraduction* t = table.ChercherTraduction(platform::Utf8VersUtf16(cle));
      ASSERT_NE(t, nullptr) << cle;
      EXPECT_FALSE(t->Valeur.empty()) << cle;
      const size_t e = t->Valeur.find(u"&#");
      EXPECT_FALSE(e != String::npos && e + 2 < t->Valeur.size() && t->Valeur[e + 2] >= u'0' && t->Valeur[e + 2] <= u'9')
          << cle << ": an entity left undecoded";
    }
  }
}

}  // namespace
}  // namespace core
