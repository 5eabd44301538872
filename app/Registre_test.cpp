#include "app/Registre.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <tuple>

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

// A 1920 x 1080 desktop of two screens side by side, a 200 x 100 window.
TEST_F(RegistreTest, RestoringAPlacementAppliesItOrMovesTheWindowByPosition) {
  TypeCadrePlacement cadre;
  cadre.Bureau = {0, 0, 1920, 1080};
  cadre.Ecran = {0, 0, 961, 1081};  // odd spare sizes: halves go toward zero
  const TypeRectangleFenetre fenetre{500, 500, 700, 600};
  auto restaurer = [&](TypePositionFenetre pos, TypeRectangleFenetre& f, bool& max) {
    return RestaurerPlacementFenetre(u"TFiche", pos, {}, u"", cadre, f, max);
  };
  struct Cas {
    TypePositionFenetre Position;
    TypeRectangleFenetre Attendu;
  };
  cadre.FichePrincipale = TypeRectangleFenetre{1000, 100, 1401, 301};
  for (const Cas& c : std::vector<Cas>{
           {TypePositionFenetre::Concue, fenetre},
           {TypePositionFenetre::ParDefaut, {0, 0, 200, 100}},
           {TypePositionFenetre::TailleParDefaut, {0, 0, 200, 100}},
           {TypePositionFenetre::CentreEcran, {380, 490, 580, 590}},
           {TypePositionFenetre::CentreBureau, {860, 490, 1060, 590}},
           {TypePositionFenetre::CentreFichePrincipale, {1100, 150, 1300, 250}},
           {TypePositionFenetre::CentreProprietaire, {1100, 150, 1300, 250}},  // no owner form: the main form
       }) {
    // Without a registry nothing is applied; the window still moves.
    TypeRectangleFenetre f = fenetre;
    bool max = false;
    EXPECT_FALSE(restaurer(c.Position, f, max));
    EXPECT_EQ(std::tie(f.Gauche, f.Haut, f.Droite, f.Bas), std::tie(c.Attendu.Gauche, c.Attendu.Haut, c.Attendu.Droite, c.Attendu.Bas))
        << static_cast<int>(c.Position);
  }
  // Centred on an owner larger than the desktop: never left of or above it.
  cadre.Proprietaire = TypeRectangleFenetre{-1000, -1000, 100, 100};
  TypeRectangleFenetre f = fenetre;
  bool max = false;
  restaurer(TypePositionFenetre::CentreProprietaire, f, max);
  EXPECT_EQ(f.Gauche, 0);
  EXPECT_EQ(f.Haut, 0);
  EXPECT_EQ(f.Largeur(), 200);

  TRegistre::OuvrirRegistre(FDossier / "registre", FDossier / "machine");
  TRegistre& r = *TRegistre::Instance();
  // Within the desktop: applied as stored.
  ASSERT_TRUE(r.SauverPlacementFenetre(u"TFiche", {}, u"", {false, 10, 20, 300, 400}));
  f = fenetre;
  EXPECT_TRUE(restaurer(TypePositionFenetre::CentreEcran, f, max));
  EXPECT_EQ(std::tie(f.Gauche, f.Haut, f.Droite, f.Bas, max), std::make_tuple(20, 10, 400, 300, false));
  // Partly off the desktop: refused, moved instead.
  ASSERT_TRUE(r.SauverPlacementFenetre(u"TFiche", {}, u"", {false, 10, 1800, 300, 2000}));
  f = fenetre;
  EXPECT_FALSE(restaurer(TypePositionFenetre::ParDefaut, f, max));
  EXPECT_EQ(f.Gauche, 0);
  // Maximised: applied wherever its normal rectangle lies.
  ASSERT_TRUE(r.SauverPlacementFenetre(u"TFiche", {}, u"", {true, 10, 1800, 300, 2000}));
  EXPECT_TRUE(restaurer(TypePositionFenetre::Concue, f, max));
  EXPECT_TRUE(max);
  // A damaged value: refused.
  ASSERT_TRUE(r.EcrireUtilisateur(u"Windows", u"TFiche", u"0;1;2;3"));
  f = fenetre;
  EXPECT_FALSE(restaurer(TypePositionFenetre::Concue, f, max));
  EXPECT_EQ(f.Gauche, 500);
}

}  // namespace
}  // namespace app
