#include "desktop/rules/ZonesFormArrondie.h"

#include <gtest/gtest.h>

namespace desktop::rules::zones_form_arrondie_test {

TGeometrieForme FormeDeTest(bool ARedimensionnable, bool ATitre) {
  TGeometrieForme f;
  f.Largeur = 424;
  f.Hauteur = 211;
  f.TitreVisible = ATitre;
  f.HauteurTitre = 20;
  f.RectTitre = {4, -20, 420, 0};
  const int32_t bas = f.Hauteur - (ATitre ? f.HauteurTitre + 4 : 0);
  f.RectPoignee = {f.Largeur - 17, bas - 17, f.Largeur, bas};
  f.Redimensionnable = ARedimensionnable;
  return f;
}

TEST(ZonesFormArrondie, EdgesResizeOnlyWhenAllowedAndWithinSevenPixels) {
  const TGeometrieForme fixe = FormeDeTest(false, true), libre = FormeDeTest(true, true);
  EXPECT_EQ(ZoneForme(fixe, 424 - 7, 50, false), TZoneForme::Client);
  EXPECT_EQ(ZoneForme(libre, 424 - 7, 50, false), TZoneForme::Droite);
  EXPECT_EQ(ZoneForme(libre, 424 - 8, 50, false), TZoneForme::Client);
  struct Cas {
    int32_t x, y;
    TZoneForme attendu;
  };
  // Client bottom is 211 - 24 = 187: the bottom zone is y in (179, 195).
  for (const Cas& c : {Cas{100, 180, TZoneForme::Bas}, Cas{100, 179, TZoneForme::Client}, Cas{3, 50, TZoneForme::Gauche},
                       Cas{8, 50, TZoneForme::Client}, Cas{420, 186, TZoneForme::BasDroite}})
    EXPECT_EQ(ZoneForme(libre, c.x, c.y, false), c.attendu) << c.x << "," << c.y;
}

TEST(ZonesFormArrondie, TheTitleDragsExceptOnItsButtons) {
  const TGeometrieForme f = FormeDeTest(true, true);
  EXPECT_EQ(ZoneForme(f, 100, -10, false), TZoneForme::Titre);
  EXPECT_EQ(ZoneForme(f, 100, -10, true), TZoneForme::BoutonTitre);
  // Without the title the band is gone: the top zone then starts at the client top.
  const TGeometrieForme sans = FormeDeTest(true, false);
  EXPECT_EQ(ZoneForme(sans, 100, 5, false), TZoneForme::Haut);
  EXPECT_EQ(ZoneForme(sans, 100, 8, false), TZoneForme::Client);
}

TEST(ZonesFormArrondie, BorderWidthTakesTheOutlinesShare) {
  struct Cas {
    int32_t valeur, bordure, rayon;
    bool contour;
    int32_t attendu;
  };
  for (const Cas& c : {Cas{1, 2, 8, true, 4}, Cas{1, 1, 10, true, 4}, Cas{6, 2, 8, true, 6}, Cas{1, 2, 8, false, 1},
                       Cas{0, 0, 5, true, 2}, Cas{0, 0, 15, true, 4}})
    EXPECT_EQ(LargeurBordureForme(c.valeur, c.contour, c.bordure, c.rayon), c.attendu)
        << c.valeur << " " << c.bordure << " " << c.rayon;
}

TEST(ZonesFormArrondie, TheScaleFitsTheWorkArea) {
  EXPECT_EQ(EchelleAjustement(1920, 800, 424, 1000), 80);
  EXPECT_GE(EchelleAjustement(1920, 1080, 424, 211), 100);
  EXPECT_EQ(EchelleAjustement(300, 1080, 600, 100), 50);
}

}  // namespace desktop::rules::zones_form_arrondie_test
