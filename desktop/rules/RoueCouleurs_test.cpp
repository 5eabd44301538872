#include "desktop/rules/RoueCouleurs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace desktop::rules::roue_couleurs_test {

TEST(RoueCouleurs, AnglesTurnClockwiseOnTheScreenAndComeBackFromTheEllipse) {
  struct Cas {
    double X, Y, Angle;
  };
  // Around (100, 100), y downwards.
  for (const Cas& c : {Cas{110, 100, 0}, Cas{100, 110, 90}, Cas{90, 100, 180}, Cas{100, 90, 270},
                       Cas{110, 110, 45}, Cas{90, 90, 225}, Cas{100, 100, 0}}) {
    EXPECT_NEAR(AnglePoint(100, 100, c.X, c.Y), c.Angle, 1e-9) << c.X << "," << c.Y;
    if (c.X == 100 && c.Y == 100) continue;
    const TPointReel p = PointSurEllipse(100, 100, 10, 10, c.Angle);
    EXPECT_NEAR(std::hypot(p.X - 100, p.Y - 100), 10, 1e-9);
    EXPECT_NEAR(AnglePoint(100, 100, p.X, p.Y), c.Angle, 1e-9);
  }
  // An ellipse wider than high keeps its radii on its axes, the vertical ones exactly.
  EXPECT_NEAR(PointSurEllipse(0, 0, 20, 5, 0).X, 20, 1e-12);
  EXPECT_EQ(PointSurEllipse(0, 0, 20, 5, 90).Y, 5);
  EXPECT_EQ(PointSurEllipse(0, 0, 20, 5, -90).Y, -5);
  EXPECT_NEAR(PointSurEllipse(0, 0, 20, 5, 180).X, -20, 1e-12);
  EXPECT_EQ(NormaliserAngle(-90), 270);
  EXPECT_EQ(NormaliserAngle(720), 0);
  EXPECT_NEAR(AngleEntre(0, 0, 0, -1, 1, 0), 90, 1e-9);  // from the top to the right: a quarter clockwise
  EXPECT_NEAR(AngleEntre(0, 0, 0, -1, -1, 0), 270, 1e-9);
}

TEST(RoueCouleurs, APressFindsItsZoneAndTheRingGivesTheHueByte) {
  EXPECT_EQ(ZoneClic(97, 1), TClickZonePSP::czpspPCircle);
  EXPECT_EQ(ZoneClic(193, 97), TClickZonePSP::czpspPCircle);
  EXPECT_EQ(ZoneClic(44, 44), TClickZonePSP::czpspPCar);
  EXPECT_EQ(ZoneClic(149, 149), TClickZonePSP::czpspPCar);
  for (auto [x, y] : {std::pair{150, 150}, std::pair{97, 97 - 60}, std::pair{2, 2}, std::pair{194, 194}})
    EXPECT_EQ(ZoneClic(x, y), TClickZonePSP::czpspPnone) << x << "," << y;
  EXPECT_EQ(TeinteDuPointAnneau(97, 1), 255);
  EXPECT_EQ(TeinteDuPointAnneau(193, 97), 191);  // Round(269 / 359 * 255)
  EXPECT_EQ(TeinteDuPointAnneau(97, 193), static_cast<int>(std::nearbyint(179.0 / 359 * 255)));
}

TEST(RoueCouleurs, ASquarePointOutsideIsBroughtOntoItsEdge) {
  struct Cas {
    int X, Y, S, L;
  };
  for (const Cas& c : {Cas{44, 44, 0, 0}, Cas{150, 150, 255, 255}, Cas{97, 97, 128, 128}, Cas{-30, 400, 0, 255},
                       Cas{300, 60, 255, 38}}) {
    core::Byte s, l;
    SaturationLuminanceDuPoint(c.X, c.Y, s, l);
    EXPECT_EQ(s, c.S) << c.X << "," << c.Y;
    EXPECT_EQ(l, c.L) << c.X << "," << c.Y;
  }
}

TEST(RoueCouleurs, TheWheelColourKeepsItsBytesAndPlacesItsMarkers) {
  TPSPColor c;
  c.SetCouleur(0x0000FF);  // red
  EXPECT_EQ(c.HByte, 0);
  EXPECT_EQ(c.SByte, 255);
  EXPECT_EQ(c.LByte, 128);
  EXPECT_EQ(c.Couleur(), 0x0000FF);
  const TPointReel anneau = MarqueurAnneau(c);
  EXPECT_EQ(anneau.X, 97);
  EXPECT_EQ(anneau.Y, 10);
  const TPointReel carre = MarqueurCarre(c);
  EXPECT_EQ(carre.X, 150);
  EXPECT_EQ(carre.Y, 97);
  // Green is a third of a turn anticlockwise from the top: down and to the left.
  c.SetCouleur(0x00FF00);
  EXPECT_EQ(c.HByte, 85);
  const TPointReel vert = MarqueurAnneau(c);
  EXPECT_LT(vert.X, 97);
  EXPECT_GT(vert.Y, 97);
  c.SetHSLBytes(0, 255, 128);
  EXPECT_EQ(c.R, 255);
  EXPECT_LE(c.G, 1);
  EXPECT_LE(c.B, 1);
}

TEST(RoueCouleurs, ThePictureHoldsTheRingHuesAroundTheSquareOfTheHue) {
  const core::Integer fond = 0x123456;
  const std::vector<core::Integer> p = PixelsRoue(0.0, fond);
  ASSERT_EQ(p.size(), 195u * 195u);
  const auto pixel = [&](int x, int y) { return p[static_cast<size_t>(y * 195 + x)]; };
  EXPECT_EQ(pixel(0, 0), fond);
  EXPECT_EQ(pixel(97, 97 - 60), fond);
  // Just right of the top the ring is at hue 359/359: red.
  EXPECT_EQ(pixel(98, 5), CouleurHSL(1.0, 1.0, 0.47));
  EXPECT_EQ(pixel(190, 98), CouleurHSL(269 / 359.0, 1.0, 0.47));
  // The square: black along its top (luminance 0), grey on its left, the pure hue in the middle of its right.
  EXPECT_EQ(pixel(100, 44), 0);
  EXPECT_EQ(pixel(44, 97), CouleurHSL(0, 0, 53 / 106.0));
  EXPECT_EQ(pixel(150, 97), CouleurHSL(0, 1, 53 / 106.0));
  std::vector<core::Integer> q = p;
  DessinerCarre(q, 0.5);
  EXPECT_EQ(q[static_cast<size_t>(97 * 195 + 150)], CouleurHSL(0.5, 1, 53 / 106.0));
  EXPECT_EQ(q[0], fond);
}

}  // namespace desktop::rules::roue_couleurs_test
