#include "desktop/widgets/CurseursNommes.h"

#include <gtest/gtest.h>

#include <set>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/Langue.h"

namespace desktop::widgets::curseurs_nommes_test {

using tests::ApplicationTest;

TEST(CurseursNommes, ThirtyOneNamesWithDistinctNumbersFromOneTo31) {
  std::set<int> numeros;
  std::set<std::string_view> noms;
  for (const auto& c : kCurseursNommes) {
    numeros.insert(c.Numero);
    noms.insert(c.Nom);
  }
  EXPECT_EQ(numeros.size(), 31u);
  EXPECT_EQ(*numeros.begin(), 1);
  EXPECT_EQ(*numeros.rbegin(), 31);
  EXPECT_EQ(noms.size(), 31u);
  EXPECT_EQ(kCurseursNommes[0].Nom, "CurseurClicDroit");
  EXPECT_EQ(kCurseursNommes[0].Numero, kCurseurClicDroit);
}

TEST(CurseursNommes, TheTableIsRegisteredOnceWhileUsedAndStaysAfterwards) {
  ApplicationTest();
  const core::Integer avant = NombreInscriptionsCurseurs();
  ASSERT_EQ(NombreUtilisationsCurseurs(), 0);
  ChargerCurseurs();
  ChargerCurseurs();
  EXPECT_EQ(NombreInscriptionsCurseurs(), avant + 1);
  EXPECT_EQ(NombreUtilisationsCurseurs(), 2);
  ASSERT_TRUE(CurseurEnregistre(kCurseurClicDroit));
  const QCursor c = CurseurProgramme(kCurseurClicDroit);
  EXPECT_EQ(c.shape(), Qt::BitmapCursor);
  EXPECT_EQ(c.hotSpot(), QPoint(1, 1));
  EXPECT_EQ(c.pixmap().size(), QSize(32, 32));
  // Fuchsia shows through.
  EXPECT_EQ(qAlpha(c.pixmap().toImage().pixel(31, 0)), 0);
  LibererCurseurs();
  LibererCurseurs();
  EXPECT_EQ(NombreUtilisationsCurseurs(), 0);
  EXPECT_TRUE(CurseurEnregistre(kCurseurClicDroit));
  EXPECT_EQ(CurseurProgramme(kCurseurClicDroit).shape(), Qt::BitmapCursor);
  ChargerCurseurs();
  EXPECT_EQ(NombreInscriptionsCurseurs(), avant + 2);
  LibererCurseurs();
  EXPECT_EQ(CurseurProgramme(99).shape(), Qt::ArrowCursor);
}

TEST(CurseursNommes, AnUnreadablePictureLeavesItsNumberOnTheDefaultCursor) {
  ApplicationTest();
  core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "CurseurClic", std::string("pas une image"));
  ChargerCurseurs();
  EXPECT_FALSE(CurseurEnregistre(28));
  EXPECT_EQ(CurseurProgramme(28).shape(), Qt::ArrowCursor);
  EXPECT_TRUE(CurseurEnregistre(27));
  LibererCurseurs();
  core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "CurseurClic", std::nullopt);
  ChargerCurseurs();
  EXPECT_TRUE(CurseurEnregistre(28));
  LibererCurseurs();
}

}  // namespace desktop::widgets::curseurs_nommes_test
