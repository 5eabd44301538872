#include "linkmanager/BureauWindows.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FichiersParametres.h"

namespace linkmanager::bureau_windows_test {
namespace {

namespace fs = std::filesystem;

// HOME and the XDG folders under a fresh folder for each test.
class Raccourcis : public ::testing::Test {
 protected:
  void SetUp() override {
    Home = fs::temp_directory_path() / ("raccourcis_" + std::to_string(::getpid()));
    fs::remove_all(Home);
    fs::create_directories(Home / ".config");
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      const char* a = std::getenv(v);
      Anciennes.emplace_back(v, a ? std::optional<std::string>(a) : std::nullopt);
    }
    ::setenv("HOME", Home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    for (const auto& [nom, valeur] : Anciennes) {
      if (valeur)
        ::setenv(nom.c_str(), valeur->c_str(), 1);
      else
        ::unsetenv(nom.c_str());
    }
    fs::remove_all(Home);
  }
  fs::path Home;
  std::vector<std::pair<std::string, std::optional<std::string>>> Anciennes;
};

// The Exec key's value read back as the desktop reads it: the string
// escapes undone, then the words split with the quoting rules.
std::vector<std::string> LireExec(const std::string& AFichier) {
  std::ifstream f(AFichier);
  std::string ligne, valeur;
  while (std::getline(f, ligne))
    if (ligne.rfind("Exec=", 0) == 0) valeur = ligne.substr(5);
  std::string brut;
  for (size_t i = 0; i < valeur.size(); ++i) {
    if (valeur[i] == '\\' && i + 1 < valeur.size()) {
      const char c = valeur[++i];
      brut += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      brut += valeur[i];
    }
  }
  std::vector<std::string> mots;
  std::string mot;
  bool dedans = false, commence = false;
  for (size_t i = 0; i < brut.size(); ++i) {
    const char c = brut[i];
    if (dedans && c == '\\' && i + 1 < brut.size()) {
      mot += brut[++i];
    } else if (c == '"') {
      dedans = !dedans;
      commence = true;
    } else if (!dedans && c == ' ') {
      if (commence) mots.push_back(mot);
      mot.clear();
      commence = false;
    } else if (c == '%' && i + 1 < brut.size() && brut[i + 1] == '%') {
      mot += '%';
      ++i;
      commence = true;
    } else {
      mot += c;
      commence = true;
    }
  }
  if (commence) mots.push_back(mot);
  return mots;
}

TEST_F(Raccourcis, OneShortcutTwiceIsCreatedThenLeftAsItWas) {
  const auto creer = [] {
    return CreerRaccourci(u"Serveur HTTP", u"/opt/quorvel/serveurhttp", u"serveur 49200", u"/opt/quorvel/icone.png",
                          u"Le serveur", u"/opt/quorvel", 0);
  };
  EXPECT_EQ(creer(), TypeResultatRaccourci::Cree);
  const fs::path f = Home / "Desktop" / "Serveur HTTP.desktop";
  ASSERT_TRUE(fs::exists(f));
  std::string avant;
  ASSERT_TRUE(platform::LireFichier(f, avant));
  EXPECT_EQ(avant.rfind("[Desktop Entry]\n", 0), 0u);
  EXPECT_NE(avant.find("\nType=Application\n"), std::string::npos);
  EXPECT_NE(avant.find("\nName=Serveur HTTP\n"), std::string::npos);
  EXPECT_NE(avant.find("\nIcon=/opt/quorvel/icone.png\n"), std::string::npos);
  EXPECT_NE(avant.find("\nPath=/opt/quorvel\n"), std::string::npos);
  EXPECT_EQ(creer(), TypeResultatRaccourci::Existant);
  std::string apres;
  ASSERT_TRUE(platform::LireFichier(f, apres));
  EXPECT_EQ(apres, avant);
}

TEST_F(Raccourcis, KindsWithoutACounterpartFindNoFolderAndCreateNothing) {
  for (core::Integer genre : {1, 2, 7}) {
    EXPECT_EQ(CreerRaccourci(u"x", u"/bin/true", u"", u"", u"", u"", genre), TypeResultatRaccourci::Cree) << genre;
    EXPECT_FALSE(DossierRaccourcis(genre)) << genre;
  }
  EXPECT_TRUE(fs::is_empty(Home / ".config"));
  EXPECT_EQ(std::distance(fs::directory_iterator(Home), fs::directory_iterator()), 1);
}

TEST_F(Raccourcis, TheDesktopFolderIsTheUsersOneAndTheApplicationsFolderTheDataOne) {
  std::ofstream(Home / ".config" / "user-dirs.dirs") << "# made by xdg-user-dirs\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n";
  EXPECT_EQ(DossierRaccourcis(0), Home / "Bureau");
  EXPECT_EQ(DossierRaccourcis(3), Home / ".local" / "share" / "applications");
  ::setenv("XDG_DATA_HOME", (Home / "donnees").c_str(), 1);
  EXPECT_EQ(CreerRaccourci(u"C:\\Raccourcis\\Lien", u"/bin/true", u"", u"", u"", u"", 3, u"Quorvel"),
            TypeResultatRaccourci::Cree);
  EXPECT_TRUE(fs::exists(Home / "donnees" / "applications" / "Quorvel" / "Lien.desktop"));
  EXPECT_EQ(CreerRaccourci(u"Lien", u"/bin/true", u"", u"", u"", u"", 3, u"..\\..\\ailleurs"),
            TypeResultatRaccourci::NonProduit);
  EXPECT_FALSE(fs::exists(Home / "ailleurs"));
}

TEST_F(Raccourcis, ATargetWithABlankStartsTheProgramWithItsArguments) {
  ASSERT_EQ(CreerRaccourci(u"Lien", u"/opt/mon programme/serveur\\http", u"-adresse \"mon serveur\" 100% $HOME", u"",
                           u"", u"", 0),
            TypeResultatRaccourci::Cree);
  EXPECT_EQ(LireExec((Home / "Desktop" / "Lien.desktop").string()),
            (std::vector<std::string>{"/opt/mon programme/serveur\\http", "-adresse", "mon serveur", "100%", "$HOME"}));
  EXPECT_EQ(ArgumentExec("simple"), "simple");
  EXPECT_EQ(ArgumentExec("a b"), "\"a b\"");
  EXPECT_EQ(ArgumentExec("a\"b"), "\"a\\\"b\"");
}

}  // namespace
}  // namespace linkmanager::bureau_windows_test
