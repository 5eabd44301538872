#include "web/protocol/TXmlDonneesOutilDeTest.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "web/protocol/CaptureDebug.h"
#include "webserver/TestsHttpOutils_test.h"

namespace web::protocol {
namespace {

namespace fs = std::filesystem;
using O = TXmlDonneesOutilDeTest;

std::string Lire(const fs::path& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class OutilDeTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallerCaptureDebug(FDossier.Chemin(), [] { return false; }); }
  void TearDown() override { ReinitialiserCaptureDebug(); }
  fs::path Racine() const { return FDossier.Chemin() / "Journaux" / "requetes"; }
  webserver::test::DossierTemporaire FDossier;
};

TEST_F(OutilDeTest, RequestsAndAnswersGoUnderTheCapturesRootMaskedAndPrivate) {
  EXPECT_TRUE(O::Sauver(u"<R><Cle>abc</Cle><N>1</N></R>", 3, 7, u"test/", false));
  EXPECT_FALSE(fs::exists(Racine() / "test" / "test.txt")) << "the list is written only once the tool made it";
  std::ofstream(Racine() / "test" / "test.txt") << "1_1\r\n";
  EXPECT_TRUE(O::Sauver(u"<R><MotDePasseNouveau>x</MotDePasseNouveau></R>", 3, 8, u"test/", false));
  EXPECT_TRUE(O::Sauver(u"<Reponse/>", 3, 8, u"test/", true));

  const fs::path requete = Racine() / "test" / "3_7__test.xml";
  ASSERT_TRUE(fs::exists(requete));
  EXPECT_NE(Lire(requete).find("<Cle>***</Cle>"), std::string::npos);
  EXPECT_EQ(Lire(requete).find("abc"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(requete.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(fs::exists(Racine() / "test" / "3_8__test_Reponse.xml"));
  EXPECT_EQ(Lire(Racine() / "test" / "test.txt"), "1_1\r\n3_8\r\n") << "answers add no line";
  EXPECT_NE(platform::U8(O::LireFichier(3, 7, u"test/")).find("<N>1</N>"), std::string::npos)
      << "the reader takes the name the writer gives";
  EXPECT_EQ(O::LireFichier(3, 9, u"test/"), u"");
}

TEST_F(OutilDeTest, NothingIsWrittenForBadInputOrOutsideTheRoot) {
  EXPECT_FALSE(O::Sauver(u"pas du XML", 1, 1, u"test/", false));
  EXPECT_FALSE(O::Sauver(u"", 1, 2, u"test/", false));
  EXPECT_FALSE(O::Sauver(u"<R/>", 1, 3, u"../test/", false));
  EXPECT_FALSE(O::Sauver(u"<R/>", 1, 4, u"a/../../", false));
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "Journaux" / "1_3__test.xml"));
  EXPECT_EQ(O::LireFichier(1, 3, u"../test/"), u"");
  ReinitialiserCaptureDebug();
  EXPECT_FALSE(O::Sauver(u"<R/>", 1, 5, u"test/", false)) << "no captures' root installed";
  EXPECT_FALSE(fs::exists(fs::path("test") / "1_5__test.xml"));
}

}  // namespace
}  // namespace web::protocol
