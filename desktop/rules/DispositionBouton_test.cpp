#include "desktop/rules/DispositionBouton.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace desktop::rules::disposition_bouton_test {

using platform::TPoint;
using platform::TRect;

TEST(DispositionBouton, TheNotchedShapeLosesTwoPixelStepsLeftAndThreePixelStepsRight) {
  const int32_t w = 20, h = 10;
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {w - 1, 2}, {w - 3, 0}, {w - 1, h - 3}, {1, h - 1}})
    EXPECT_FALSE(DansRegionEncochee(w, h, x, y)) << x << "," << y;
  for (auto [x, y] : {std::pair{1, 1}, {w - 2, 2}, {2, 0}, {w - 4, 0}, {0, 2}, {w - 2, h - 3}, {2, h - 1}})
    EXPECT_TRUE(DansRegionEncochee(w, h, x, y)) << x << "," << y;
  EXPECT_FALSE(DansRegionEncochee(w, h, w, 5));
  // Exactly ten distinct corner pixels are cut.
  int dehors = 0;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) dehors += !DansRegionEncochee(w, h, x, y);
  EXPECT_EQ(dehors, 3 + 3 + 6 + 6);
}

TEST(DispositionBouton, GlyphAndCaptionPlacesForEveryLayoutWithAndWithoutMargin) {
  // Rectangle (10, 20)-(110, 60): centre (60, 40). Glyph 16 x 12, caption 30 x 9, spacing 4.
  const TRect r{10, 20, 110, 60};
  struct Cas {
    TButtonLayout l;
    int32_t marge;
    TDispositionBouton attendu;
  };
  using L = TButtonLayout;
  // Centred: HW = (16 + 30 + 4) / 2 = 25, VH = (12 + 9 + 4) / 2 = 12.
  const Cas cas[] = {
      {L::blGlyphLeft, -1, {{35, 34}, {55, 36}}},
      {L::blGlyphRight, -1, {{69, 34}, {35, 36}}},
      {L::blGlyphTop, -1, {{52, 28}, {45, 43}}},
      {L::blGlyphBottom, -1, {{52, 40}, {45, 28}}},
      {L::blGlyphLeft, 3, {{13, 34}, {33, 36}}},
      {L::blGlyphRight, 3, {{91, 34}, {57, 36}}},
      {L::blGlyphTop, 3, {{52, 23}, {45, 39}}},
      {L::blGlyphBottom, 3, {{52, 45}, {45, 32}}},
  };
  for (const Cas& c : cas) {
    const auto d = CalculerDispositionBouton(c.l, r, 16, 12, 30, 9, c.marge, 4);
    EXPECT_EQ(d, c.attendu) << static_cast<int>(c.l) << " margin " << c.marge << ": glyph " << d.Glyphe.X << ","
                            << d.Glyphe.Y << " text " << d.Texte.X << "," << d.Texte.Y;
  }
  // Halves truncate toward zero: an odd negative sum rounds up.
  EXPECT_EQ(CalculerDispositionBouton(L::blGlyphLeft, {0, 0, 0, 0}, 0, 0, 0, 0, -1, -3).Glyphe.X, 1);
}

TEST(DispositionBouton, TheDottedOutlineWalksClockwiseSettingEverySecondPixel) {
  const TRect r{2, 3, 5, 5};  // a 4 x 3 outline: 10 pixels
  const auto tous_pairs = PointsCadrePointille(r, true), tous_impairs = PointsCadrePointille(r, false);
  EXPECT_EQ(tous_pairs, (std::vector<TPoint>{{2, 3}, {4, 3}, {5, 4}, {4, 5}, {2, 5}}));
  EXPECT_EQ(tous_impairs, (std::vector<TPoint>{{3, 3}, {5, 3}, {5, 5}, {3, 5}, {2, 4}}));
  std::set<std::pair<int32_t, int32_t>> union_;
  for (const auto& v : {tous_pairs, tous_impairs})
    for (const TPoint& p : v) union_.insert({p.X, p.Y});
  EXPECT_EQ(union_.size(), 10u);
  EXPECT_TRUE(PointsCadrePointille({4, 4, 4, 9}, true).empty());
  EXPECT_TRUE(PointsCadrePointille({4, 4, 9, 4}, true).empty());
}

TEST(DispositionBouton, GlyphNumberFromDownHotEnabledAndStripSize) {
  struct Cas {
    bool down, hot, enabled;
    int32_t n, attendu;
  };
  const Cas cas[] = {{true, true, true, 3, 3},  {true, true, true, 2, 1},    {false, true, true, 4, 4},
                     {false, true, true, 3, 1}, {false, false, false, 2, 2}, {false, false, false, 1, 1},
                     {true, false, true, 4, 1}, {true, true, false, 4, 3}};
  for (const Cas& c : cas)
    EXPECT_EQ(NumeroGlyphe(c.down, c.hot, c.enabled, c.n), c.attendu)
        << c.down << c.hot << c.enabled << " of " << c.n;
}

TEST(DispositionBouton, CaptionsFrom26CharactersAdd60InsteadOf30AndShortOnesGive75) {
  EXPECT_EQ(LargeurBoutonCharte(150, 25), 180);
  EXPECT_EQ(LargeurBoutonCharte(156, 26), 216);
  EXPECT_EQ(LargeurBoutonCharte(20, 3), 75);
  EXPECT_EQ(LargeurBoutonCharte(44, 8), 75);
  EXPECT_EQ(LargeurBoutonCharte(46, 8), 76);
}

TEST(DispositionBouton, CheckBoxStatesCycleThroughGrayedOnlyWhenAllowed) {
  using E = TCheckBoxState;
  E e = E::cbUnchecked;
  std::vector<E> suite;
  for (int i = 0; i < 3; ++i) suite.push_back(e = EtatSuivantCaseACocher(e, true));
  EXPECT_EQ(suite, (std::vector<E>{E::cbGrayed, E::cbChecked, E::cbUnchecked}));
  EXPECT_EQ(EtatSuivantCaseACocher(E::cbUnchecked, false), E::cbChecked);
  EXPECT_EQ(EtatSuivantCaseACocher(E::cbGrayed, false), E::cbChecked);
}

TEST(DispositionBouton, CheckBoxSizesAndBoxDimensionsStayConsistent) {
  EXPECT_EQ(TailleCaseACocher(0, 13, 11, 11, true), (TTailleCaseACocher{13, 19}));
  EXPECT_EQ(TailleCaseACocher(40, 13, 11, 20, false), (TTailleCaseACocher{65, 24}));
  EXPECT_EQ(TailleBoutonRadio(40, 13, 11), (TTailleCaseACocher{63, 19}));
  TDimensionsCoche d;
  d.SetLargeurCadre(3);
  EXPECT_EQ(d.LargeurCadre, 5);
  EXPECT_EQ(d.LargeurCoche, 3);
  d.SetLargeurCoche(20);
  EXPECT_EQ(d.LargeurCadre, 22);
  d.SetHauteurCoche(1);
  EXPECT_EQ(d.HauteurCoche, 2);
  EXPECT_EQ(d.HauteurCadre, 11);
  d.SetHauteurCadre(0);
  EXPECT_EQ(d.HauteurCadre, 4);
  EXPECT_EQ(d.HauteurCoche, 2);
  d.SetHauteurCadre(1);
  d.SetHauteurCoche(9);
  EXPECT_EQ(d.HauteurCadre, 11);
}

}  // namespace desktop::rules::disposition_bouton_test
