#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "desktop/rules/BitmapChangeColor.h"
#include "desktop/rules/FormesArrondies.h"

namespace desktop::rules::recoloriage_test {

using core::CouleurDepuisRRGGBB;
using U = core::TUtilitairesCouleur;

TEST(Geometrie2D, DistanceOfAPointToAHorizontalLineAndItsFoot) {
  const TDroite2D d(TPoint2D(1, 0), TPoint2D(0, 0), true);
  double distance = -1;
  TPoint2D pied(9, 9);
  ASSERT_TRUE(d.DistancePoint(TPoint2D(3, 4), distance, &pied));
  EXPECT_DOUBLE_EQ(distance, 4);
  EXPECT_TRUE(pied.EstEgalA(TPoint2D(3, 0)));
  EXPECT_FALSE(TDroite2D().DistancePoint(TPoint2D(3, 4), distance));
}

TEST(Geometrie2D, VerticalLineHasNoYForXAndItsOrdinateIsItsX) {
  const TDroite2D d(TPoint2D(0, 0), TPoint2D(0, 10), false);
  double y = 0, x = -1, o = -1;
  EXPECT_FALSE(d.CalcYFromX(5, y));
  EXPECT_TRUE(d.GetOrd0(o));
  EXPECT_EQ(o, 0);
  EXPECT_TRUE(d.CalcXFromY(3, x));
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_TRUE(d.IsPointBelongTo(TPoint2D(0, -7)));
  EXPECT_FALSE(d.IsPointBelongTo(TPoint2D(0.001, 0)));
}

TEST(Geometrie2D, ParallelOnlyWithTheSameOrientationAndOppositeLinesDoNotMeet) {
  const TDroite2D a(TPoint2D(1, 1), TPoint2D(0, 0), true);
  const TDroite2D b(TPoint2D(2, 2), TPoint2D(0, 1), true);
  const TDroite2D c(TPoint2D(-1, -1), TPoint2D(0, 1), true);
  const TDroite2D e(TPoint2D(1, -1), TPoint2D(0, 2), true);
  TPoint2D p;
  EXPECT_TRUE(a.EstParallele(b));
  EXPECT_FALSE(a.EstParallele(c));
  EXPECT_FALSE(a.GetPointIntersection(b, p));
  EXPECT_FALSE(a.GetPointIntersection(c, p));  // opposite: the determinant is 0
  ASSERT_TRUE(a.GetPointIntersection(e, p));
  EXPECT_TRUE(p.EstEgalA(TPoint2D(1, 1)));
}

TEST(Geometrie2D, PointArithmeticAndDegenerateVectors) {
  TPoint2D p(3, 4);
  EXPECT_DOUBLE_EQ(p.Norme(), 5);
  EXPECT_TRUE(p.Divise(0).EstEgalA(p));
  EXPECT_TRUE(p.Moins(TPoint2D(1, 1)).EstEgalA(TPoint2D(2, 3)));
  EXPECT_DOUBLE_EQ(p.ProduitScalaire(TPoint2D(2, -1)), 2);
  EXPECT_DOUBLE_EQ(TPoint2D::Determinant(p, TPoint2D(1, 2)), 2);
  TPoint2D n;
  ASSERT_TRUE(p.GetVecteurNormal(&n, false));
  EXPECT_TRUE(n.EstEgalA(TPoint2D(4, -3)));
  EXPECT_FALSE(TPoint2D().GetVecteurNormal(&n, true));
  EXPECT_FALSE(p.GetVecteurNormal(nullptr, true));
  TPoint2D r;
  ASSERT_TRUE(TPoint2D(1, 0).GetVecteurRotated(&r, M_PI / 2));
  EXPECT_TRUE(r.EstEgalA(TPoint2D(0, 1)));
  TPoint2D nul;
  EXPECT_FALSE(nul.Normalise());
}

TEST(DroitesParMorceaux, InterpolatesExtrapolatesAndNeedsTwoPoints) {
  TDroitesParMorceaux f;
  double y = -1;
  f.AjoutePoint(50, 10);
  EXPECT_FALSE(f.CalculeYFromX(50, y));
  f.AjoutePoint(0, 0);
  f.AjoutePoint(100, 100);
  f.AjoutePoint(50, 99);  // same X: ignored
  EXPECT_EQ(f.NombrePoints(), 3);
  const struct {
    double x, y;
  } cas[] = {{25, 5}, {50, 10}, {75, 55}, {-10, -2}, {110, 118}, {100, 100}};
  for (const auto& c : cas) {
    ASSERT_TRUE(f.CalculeYFromX(c.x, y)) << c.x;
    EXPECT_NEAR(y, c.y, 1e-9) << c.x;
  }
}

// A picture of the given pixels (0xRRGGBB), one line.
TBitmap32 Ligne(std::initializer_list<uint32_t> pixels) {
  TBitmap32 b(static_cast<int32_t>(pixels.size()), 1);
  int32_t x = 0;
  for (uint32_t p : pixels) b.FixerPixel(x++, 0, p);
  return b;
}

TEST(BitmapChangeColor, GreysStayUnlessAskedThenMapExactly) {
  for (bool ignore : {true, false}) {
    TBitmapChangeColor c;
    c.SetIgnoreNiveauxGris(ignore);
    c.AjouterCouleursEnCorrespondance(CouleurDepuisRRGGBB(0x999999), CouleurDepuisRRGGBB(0x123456));
    TBitmap32 b = Ligne({0x999999, 0x444444});
    ASSERT_TRUE(c.ChangeImage(b));
    EXPECT_EQ(b.Pixel(0, 0), ignore ? 0x999999u : 0x123456u) << ignore;
    if (ignore) {
      EXPECT_EQ(b.Pixel(1, 0), 0x444444u);
    }
  }
}

TEST(BitmapChangeColor, WhiteBlackAndTransparentNeverChange) {
  TBitmapChangeColor c;
  c.SetIgnoreNiveauxGris(false);
  c.AjouterCouleursEnCorrespondance(CouleurDepuisRRGGBB(0xFFFFFF), CouleurDepuisRRGGBB(0x112233));
  c.AjouterCouleursEnCorrespondance(CouleurDepuisRRGGBB(0xFF00FF), CouleurDepuisRRGGBB(0x112233));
  c.AjouterCouleursEnCorrespondance(CouleurDepuisRRGGBB(0x808080), CouleurDepuisRRGGBB(0x112233));
  TBitmap32 b = Ligne({0xFFFFFF, 0x000000, 0xFF00FF, 0x808080});
  ASSERT_TRUE(c.ChangeImage(b));
  EXPECT_EQ(b.Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(b.Pixel(1, 0), 0x000000u);
  EXPECT_EQ(b.Pixel(2, 0), 0xFF00FFu);
  EXPECT_EQ(b.Pixel(3, 0), 0x112233u);
  c.SetTransparent(false);
  TBitmap32 f = Ligne({0xFF00FF});
  ASSERT_TRUE(c.ChangeImage(f));
  EXPECT_EQ(f.Pixel(0, 0), 0x112233u);
  TBitmap32 vide;
  EXPECT_FALSE(c.ChangeImage(vide));
}

TEST(BitmapChangeColor, ACorrespondenceToBlackIsDroppedAndItsSourceGoesThroughTheCurves) {
  TBitmapChangeColor c;
  const core::Integer source = CouleurDepuisRRGGBB(0x336699);
  c.AjouterCouleursEnCorrespondance(source, CouleurDepuisRRGGBB(0x654321));
  c.AjouterCouleursEnCorrespondance(source, 0);
  EXPECT_EQ(c.NombreCorrespondances(), 0u);
  c.AjouterCouleursEnCorrespondance(CouleurDepuisRRGGBB(0xCC0000), CouleurDepuisRRGGBB(0x00CC00));
  TBitmap32 b = Ligne({0x336699});
  ASSERT_TRUE(c.ChangeImage(b));
  // Through the curves: the target hue (green, 120) with value and
  // saturation mapped on identity curves (red to green keeps both).
  double h, s, v, h0, s0, v0;
  U::RGBtoHSV(U::SetRGB(b.Pixel(0, 0)), h, s, v);
  U::RGBtoHSV(source, h0, s0, v0);
  EXPECT_EQ(h, 120);
  EXPECT_NEAR(s, s0, 1);
  EXPECT_NEAR(v, v0, 1);
  // The answer was kept as a correspondence.
  EXPECT_EQ(c.NombreCorrespondances(), 2u);
}

TEST(BitmapChangeColor, ASourceOfValueZeroTakesThePointAtXZero) {
  // 010000 has value 0 %: its point (0, 40) stands where (0, 0) would, so a
  // colour of value 10 % goes to 40 + 10 * 60 / 100 (10 with (0, 0) kept).
  TBitmapChangeColor c;
  c.SetIgnoreNiveauxGris(false);
  c.AjouterCouleursEnCorrespondance(CouleurDepuisRRGGBB(0x010000), CouleurDepuisRRGGBB(0x666666));
  TBitmap32 b = Ligne({0x000019});  // value 10 %
  ASSERT_TRUE(c.ChangeImage(b));
  double h, s, v;
  U::RGBtoHSV(U::SetRGB(b.Pixel(0, 0)), h, s, v);
  EXPECT_NEAR(v, 46, 1);
}

TEST(BitmapChangeColor, TargetsOfHueZeroGiveEveryOtherColourHueZero) {
  TBitmapChangeColor c;
  c.SetIgnoreNiveauxGris(false);
  c.AjouterCouleursEnCorrespondance(CouleurDepuisRRGGBB(0x3366CC), CouleurDepuisRRGGBB(0x777777));
  c.AjouterCouleursEnCorrespondance(CouleurDepuisRRGGBB(0x99CC33), CouleurDepuisRRGGBB(0xCC0000));
  TBitmap32 b = Ligne({0x22AA55, 0x5522AA, 0xAA8811});
  ASSERT_TRUE(c.ChangeImage(b));
  for (int x = 0; x < 3; ++x) {
    double h, s, v;
    U::RGBtoHSV(U::SetRGB(b.Pixel(x, 0)), h, s, v);
    EXPECT_EQ(h, 0) << x;
  }
}

TEST(BitmapChangeColor, OnlyListedColoursWhenAskedAndTheReservedByteAsSet) {
  TBitmapChangeColor c;
  c.SetChangeSeulementCouleursDuJeuDeCouleur(true);
  c.SetOctetReserve(0xFF);
  c.AjouterCouleursEnCorrespondance(CouleurDepuisRRGGBB(0x3366CC), CouleurDepuisRRGGBB(0xCC6633));
  TBitmap32 b = Ligne({0x3366CC, 0x3366CD});
  ASSERT_TRUE(c.ChangeImage(b));
  EXPECT_EQ(b.Pixel(0, 0), 0xFFCC6633u);
  EXPECT_EQ(b.Pixel(1, 0), 0x3366CDu);
}

TEST(Bitmap32, WrapsForeignPixelsWithoutCopying) {
  uint32_t pixels[2 * 3] = {1, 2, 0, 3, 4, 0};  // two lines of two, padded to three
  TBitmap32 b = TBitmap32::Envelopper(pixels, 2, 2, 12);
  ASSERT_EQ(b.Hauteur(), 2);
  EXPECT_FALSE(b.Contigu());
  EXPECT_EQ(b.Pixel(0, 1), 3u);
  b.FixerPixel(1, 1, 9);
  EXPECT_EQ(pixels[4], 9u);
  EXPECT_TRUE(TBitmap32::Envelopper(pixels, 4, 1, 12).Vide());
  // The memory order of a pixel is TypeCouleurRGB's.
  pixels[0] = 0x00112233;
  core::TypeCouleurRGB p;
  std::memcpy(&p, &pixels[0], sizeof p);
  EXPECT_EQ(p.Bleu, 0x33);
  EXPECT_EQ(p.Rouge, 0x11);
}

TEST(Bitmap32, DominantColourOnATieIsTheOneMetFirst) {
  for (uint32_t premier : {0xFFFFFFu, 0x000000u}) {
    const uint32_t second = premier ^ 0xFFFFFF;
    EXPECT_EQ(CouleurDominante(Ligne({premier, second, premier, second})), U::SetRGB(premier));
    // The one that reached the highest count first.
    EXPECT_EQ(CouleurDominante(Ligne({premier, second, second, premier})), U::SetRGB(second));
  }
  EXPECT_EQ(CouleurDominante(Ligne({0x0000FF, 0x00FF00, 0x00FF00})), CouleurDepuisRRGGBB(0x00FF00));
}

TEST(KxArrondi, RadiusFallsToTheShorterSideAndSquareCornersAreFilled) {
  const auto f = TKxArrondiValeurs::CalculerRegion({0, 0, 10, 30}, kCoinsArrondisDefaut, 8);
  ASSERT_TRUE(f.Valide);
  EXPECT_EQ(f.Ellipse, 21);  // radius 10, not 5
  EXPECT_EQ(f.Rect, (platform::TRect{0, 0, 11, 31}));
  ASSERT_EQ(f.Carres.size(), 1u);  // the top-left corner only
  EXPECT_EQ(f.Carres[0], (platform::TRect{0, 0, 10, 10}));
  const auto g = TKxArrondiValeurs::CalculerRegion({0, 0, 100, 50}, kCoinsArrondisDefaut, 8);
  EXPECT_EQ(g.Ellipse, 17);
  EXPECT_TRUE(g.Contient(0, 0));     // square corner
  EXPECT_FALSE(g.Contient(100, 0));  // rounded corner
  EXPECT_FALSE(g.Contient(0, 50));
  EXPECT_TRUE(g.Contient(50, 25));
  EXPECT_TRUE(g.Contient(8, 49));
  EXPECT_FALSE(TKxArrondiValeurs::CalculerRegion({5, 5, 0, 0}, 0, 8).Valide);
}

TEST(KxArrondi, DefaultValues) {
  const TKxArrondiValeurs v;
  EXPECT_EQ(v.RayonCourbure, 8);
  EXPECT_FALSE(v.CoinsArrondis & Coin(TCoinsArrondisKind::akHautGauche));
  EXPECT_TRUE(v.CoinsArrondis & Coin(TCoinsArrondisKind::akBasDroit));
  EXPECT_EQ(v.LargeurBordure, 2u);
  EXPECT_EQ(v.CouleurBordureActive, CouleurDepuisRRGGBB(0xB3B3B3));
  EXPECT_TRUE(v.ParentRayonCourbure && v.ParentCoinsArrondis && v.MAJRegion);
}

}  // namespace desktop::rules::recoloriage_test
