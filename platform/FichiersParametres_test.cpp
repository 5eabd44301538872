#include "platform/FichiersParametres.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/Guid.h"
#include "platform/Texte.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class ParametresFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("parametres-" + Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
  }
  void TearDown() override {
    InstallerPointInterruptionEcriture(nullptr);
    fs::remove_all(FDossier);
  }
  static std::string Lire(const fs::path& p) {
    std::string s;
    EXPECT_TRUE(LireFichier(p, s));
    return s;
  }
  static unsigned Mode(const fs::path& p) {
    struct stat st{};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
  }
  size_t NombreEntrees() const { return static_cast<size_t>(std::distance(fs::directory_iterator(FDossier), {})); }
  fs::path FDossier;
};

TEST_F(ParametresFichiers, AtomicWriteReplacesAndKeepsModes) {
  const fs::path f = FDossier / "a.xcfg";
  std::string err;
  ASSERT_TRUE(EcrireFichierAtomique(f, "un", false, err)) << err;
  EXPECT_EQ(Lire(f), "un");
  ASSERT_TRUE(EcrireFichierAtomique(f, "deux", true, err)) << err;
  EXPECT_EQ(Lire(f), "deux");
  EXPECT_EQ(Mode(f), 0600u);
  // A later non-secret save never widens a file that was kept private.
  ASSERT_TRUE(EcrireFichierAtomique(f, "trois", false, err)) << err;
  EXPECT_EQ(Mode(f), 0600u);
  EXPECT_EQ(NombreEntrees(), 1u);  // no temporary file left behind
  EXPECT_FALSE(EcrireFichierAtomique(FDossier / "absent" / "b", "x", false, err));
  EXPECT_NE(err.find("cannot create"), std::string::npos);
}

TEST_F(ParametresFichiers, SaveInterruptedByACrashLeavesTheOldFile) {
  const fs::path f = FDossier / "a.xcfg";
  std::string err;
  ASSERT_TRUE(EcrireFichierAtomique(f, "ancien", true, err));
  EXPECT_EXIT(
      {
        InstallerPointInterruptionEcriture([] { ::_exit(3); });
        std::string e;
        EcrireFichierAtomique(f, "nouveau contenu", true, e);
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(Lire(f), "ancien");
  EXPECT_EQ(Mode(f), 0600u);
}

TEST_F(ParametresFichiers, MalformedFileIsPutAsideUnderANewName) {
  const fs::path f = FDossier / "r.reg";
  std::ofstream(f) << "pas de tabulation\n";
  FichierRegistre r(f);
  std::string message;
  EXPECT_FALSE(r.Charger(message));
  EXPECT_NE(message.find("malformed line 1"), std::string::npos) << message;
  EXPECT_FALSE(fs::exists(f));
  std::vector<fs::path> cote;
  for (auto& e : fs::directory_iterator(FDossier)) cote.push_back(e.path());
  ASSERT_EQ(cote.size(), 1u);
  EXPECT_NE(cote[0].filename().string().find("r.reg.invalide-"), std::string::npos);
  EXPECT_EQ(Lire(cote[0]), "pas de tabulation\n");
  // A second bad file the same second gets its own name.
  std::ofstream(f) << "encore\n";
  EXPECT_FALSE(r.Charger(message));
  EXPECT_EQ(NombreEntrees(), 2u);
  EXPECT_FALSE(r.Lire(u"a", u"b"));
}

TEST_F(ParametresFichiers, RegistryStoreRoundTripsAwkwardValues) {
  const fs::path f = FDossier / "sous" / "registre";
  FichierRegistre r(f, true);
  std::string m;
  EXPECT_TRUE(r.Charger(m));  // missing: empty store
  r.Ecrire(u"Software\\Quorvel\\Session", u"Nom", u"a\tb\nc\\d\u00E9");
  r.Ecrire(u"Software\\Quorvel\\Session\\Sous", u"X", u"1");
  r.Ecrire(u"Software\\Quorvel\\", u"Autre", u"");
  ASSERT_TRUE(r.Enregistrer(m)) << m;
  EXPECT_EQ(Mode(f), 0600u);

  FichierRegistre l(f);
  ASSERT_TRUE(l.Charger(m)) << m;
  EXPECT_EQ(l.Lire(u"software\\QUORVEL\\session", u"nom"), u"a\tb\nc\\d\u00E9");
  EXPECT_EQ(l.Lire(u"Software\\Quorvel", u"Autre"), u"");
  EXPECT_FALSE(l.Lire(u"Software\\Quorvel", u"Absente"));
  EXPECT_EQ(l.NomsValeurs(u"Software\\Quorvel\\Session"), std::vector<std::u16string>{u"Nom"});
  EXPECT_TRUE(l.CleExiste(u"Software\\Quorvel"));
  l.SupprimerCle(u"Software\\Quorvel\\Session");
  EXPECT_FALSE(l.CleExiste(u"Software\\Quorvel\\Session\\Sous"));
  EXPECT_TRUE(l.Lire(u"Software\\Quorvel", u"Autre"));
  EXPECT_TRUE(l.Supprimer(u"Software\\Quorvel", u"Autre"));
  EXPECT_FALSE(l.Supprimer(u"Software\\Quorvel", u"Autre"));
}

TEST(Parametres, XdgFoldersFollowTheEnvironment) {
  const char* ancien = std::getenv("XDG_CONFIG_HOME");
  const std::string garde = ancien ? ancien : "";
  ::setenv("XDG_CONFIG_HOME", "/x/conf", 1);
  EXPECT_EQ(RepertoireConfiguration(), fs::path("/x/conf/quorvel"));
  ::setenv("XDG_CONFIG_HOME", "relatif", 1);  // not absolute: ignored, as XDG says
  EXPECT_NE(RepertoireConfiguration(), fs::path("relatif/quorvel"));
  if (ancien)
    ::setenv("XDG_CONFIG_HOME", garde.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_TRUE(fs::exists(RepertoireExecutable() / "platform_tests"));
}

}  // namespace
}  // namespace platform
