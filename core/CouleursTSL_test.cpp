#include "core/CouleursTSL.h"

#include <gtest/gtest.h>

namespace core::couleurs_tsl_test {

TEST(CouleursTSL, TheTextColourIsWhiteOnDarkOrBlueBackgroundsAndBlackOnLightOrWarmOnes) {
  const struct {
    Cardinal Fond, Texte;
  } cas[] = {
      {0x000000, kTexteBlanc}, {0x800000, kTexteBlanc},  // black, navy
      {0xFFFFFF, kTexteNoir},  {0x00FFFF, kTexteNoir},   // white, yellow
      {0x0000FF, kTexteNoir},                            // pure red: lightness 120, hue 0
      {0xFF0000, kTexteBlanc},                           // pure blue: lightness 120, hue 160
      {0x5A5A5A, kTexteBlanc},                           // grey at lightness 85
      {0xB3B3B3, kTexteNoir},                            // neutral grey, lightness 168
      {0x80000000u | 0x0000FF, kTexteNoir},              // the high byte is not read
  };
  for (const auto& c : cas) EXPECT_EQ(CouleurTexteContrastee(c.Fond), c.Texte) << std::hex << c.Fond;
}

TEST(CouleursTSL, GreysHaveNoSaturationAndHue160AndTheExtremesComeBack) {
  for (Cardinal v = 0; v < 256; v += 15) {
    TypeCouleurTSL t;
    CouleurVersTSL(v | (v << 8) | (v << 16), t);
    EXPECT_EQ(t.Saturation, 0) << v;
    EXPECT_EQ(t.Teinte, 160) << v;
  }
  EXPECT_EQ(TSLVersCouleur({0, 240, 0}), 0xFFFFFFu);
  EXPECT_EQ(TSLVersCouleur({0, 0, 0}), 0u);
  TypeCouleurTSL rouge;
  CouleurVersTSL(0x0000FF, rouge);
  EXPECT_EQ(rouge, (TypeCouleurTSL{0, 120, 240}));
  EXPECT_EQ(TSLVersCouleur(rouge), 0x0000FFu);
}

TEST(CouleursTSL, TheHueComponentFollowsItsFourStretches) {
  // lower 40, upper 200: rising below 40, flat to 120, falling to 160, then low.
  const struct {
    Integer Teinte, Valeur;
  } cas[] = {{0, 40}, {20, 120}, {39, 196}, {40, 200}, {119, 200}, {120, 200},
             {140, 120}, {160, 40}, {239, 40}, {-20, 40}, {260, 120}};
  for (const auto& c : cas) EXPECT_EQ(ComposanteTeinte(40, 200, c.Teinte), c.Valeur) << c.Teinte;
}

}  // namespace core::couleurs_tsl_test
