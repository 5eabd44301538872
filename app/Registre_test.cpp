#include "app/Registre.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/Guid.h"
#include "platform/Texte.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using core::String;

class RegistreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("registre-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
  }
  void TearDown() override {
    TRegistre::FermerRegistre();
    fs::remove_all(FDossier);
  }
  fs::path FDossier;
};

TEST_F(RegistreTest, RecentBasesMoveDownAndStopAtTheOldPlace) {
  TRegistre r(FDossier / "registre", FDossier / "machine");
  for (const char16_t* b : {u"a.vlq", u"b.vlq", u"c.vlq", u"d.vlq"}) ASSERT_TRUE(r.MemoriserBaseRecente(b));
  EXPECT_EQ(r.BasesRecentes(), (std::vector<String>{u"d.vlq", u"c.vlq", u"b.vlq", u"a.vlq"}));
  ASSERT_TRUE(r.MemoriserBaseRecente(u"B.VLQ"));  // the same base, other case: moved up, not doubled
  EXPECT_EQ(r.BasesRecentes(), (std::vector<String>{u"B.VLQ", u"d.vlq", u"c.vlq", u"a.vlq"}));
  for (int i = 0; i < 30; ++i) r.MemoriserBaseRecente(u"base" + platform::U16(std::to_string(i)));
  const auto l = r.BasesRecentes();
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l.front(), u"base29");
  EXPECT_EQ(l.back(), u"base10");
  // Stored under the names the rest of the product reads, in a private file.
  TRegistre relu(FDossier / "registre", FDossier / "machine");
  EXPECT_EQ(relu.LireUtilisateur(u"BasesRecentes", u"Base 1"), u"base29");
  struct stat st{};
  ::stat((FDossier / "registre").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RegistreTest, SessionClientAndMachineValues) {
  std::ofstream(FDossier / "machine") << "Software\\\\Quorvel\\\\Traces\tReseau\t3\n"
                                         "Software\\\\Quorvel\\\\Traces\tMauvais\tx3\n"
                                         "Software\\\\Quorvel\\\\UsageInterne\tMenuQuorvel\t1\n";
  TRegistre::OuvrirRegistre(FDossier / "registre", FDossier / "machine");
  TRegistre& r = *TRegistre::Instance();
  EXPECT_EQ(LireValeurSession(u"Derniere"), u"");
  ASSERT_TRUE(r.EcrireUtilisateur(u"Session", u"Derniere", u"lyc\u00E9e"));
  EXPECT_EQ(LireValeurSession(u"Derniere"), u"lyc\u00E9e");
  ASSERT_TRUE(r.EcrireUtilisateur(u"Client", u"Serveur", u"srv"));
  EXPECT_EQ(r.LireUserClef(u"Serveur"), u"srv");
  EXPECT_EQ(r.LireUserClef(u"Absent"), u"");
  EXPECT_EQ(r.LireEntierMachine(u"Traces", u"Reseau", 0), 3);
  EXPECT_EQ(r.LireEntierMachine(u"Traces", u"Mauvais", 7), 7);
  EXPECT_EQ(r.LireEntierMachine(u"Traces", u"Absent", 5), 5);
  EXPECT_TRUE(MenuQuorvelEstVisible(true));
  EXPECT_TRUE(MemoriserBaseRecenteRegistre(u"x.vlq"));
  TRegistre::FermerRegistre();
  EXPECT_FALSE(MenuQuorvelEstVisible(true));
  EXPECT_TRUE(MenuQuorvelEstVisible(false));
  EXPECT_EQ(LireValeurSession(u"Derniere"), u"");
}

TEST_F(RegistreTest, WindowPlacementsNeedTheirFiveFields) {
  TRegistre r(FDossier / "registre", FDossier / "machine");
  ASSERT_TRUE(r.SauverPlacementFenetre(u"TFichePrincipale", {u"Serveur"}, u"_1", {true, 10, 20, 300, 400}));
  const auto p = r.LirePlacementFenetre(u"TFichePrincipale", {u"Serveur"}, u"_1");
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->Maximisee);
  EXPECT_EQ(p->Droite, 400);
  EXPECT_EQ(r.LireUtilisateur(u"Windows\\Serveur", u"TFichePrincipale_1"), u"1;10;20;300;400");
  for (const char16_t* mauvais : {u"1;2;3;4", u"1;2;3;4;5;6", u"1;2;x;4;5", u""}) {
    ASSERT_TRUE(r.EcrireUtilisateur(u"Windows", u"TFiche", mauvais));
    EXPECT_FALSE(r.LirePlacementFenetre(u"TFiche", {}, u"")) << platform::U8(mauvais);
  }
}

}  // namespace
}  // namespace app
