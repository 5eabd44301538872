#include "core/KxGraphicType.h"

#include <gtest/gtest.h>

#include <string>

namespace core::kxgraphictype_test {

using U = TUtilitairesCouleur;

TEST(JeuxCouleurs, OliveRunsItsSevenColoursInWindowsOrder) {
  Integer c[7];
  CouleursDuJeu(kJeuxCouleursOlive, c);
  const uint32_t rrggbb[7] = {0xFEFFE5, 0xF1F2C2, 0xD6D98D, 0xC9CC66, 0xAFB33E, 0x898C1C, 0x63660A};
  for (int i = 0; i < 7; ++i) {
    // Red in the low byte.
    EXPECT_EQ(c[i] & 0xFF, static_cast<Integer>(rrggbb[i] >> 16)) << i;
    EXPECT_EQ(U::GetRGB(c[i]), static_cast<Integer>(rrggbb[i])) << i;
  }
}

TEST(JeuxCouleurs, TheTableIsSortedByNameAndHoldsTheRolesSets) {
  EXPECT_EQ(std::u16string(kJeuxCouleurs[0].Nom), u"Amande");
  EXPECT_EQ(std::u16string(kJeuxCouleurs[9].Nom), u"Fraise");
  EXPECT_EQ(std::u16string(kJeuxCouleurs[16].Nom), u"Olive");
  EXPECT_EQ(std::u16string(kJeuxCouleurs[18].Nom), u"Souris");
  EXPECT_EQ(std::u16string(kJeuxCouleurs[20].Nom), u"Violette");
  EXPECT_EQ(U::GetRGB(kJeuxCouleurs[4].CouleurSombre), 0x003B99);  // Bleuet
}

TEST(JeuxCouleurs, KeyListsTheColoursDarkestFirstWithoutLeadingZeros) {
  EXPECT_EQ(CleJeuxCouleurs(kJeuxCouleursSouris), u"4D4D4D737373999999B3B3B3CCCCCCD9D9D9F2F2F2");
  TJeuxCouleurs j{0x0A, 0, 0x100, 0, 0, 0, 0xABCDEF, u"x"};
  EXPECT_EQ(CleJeuxCouleurs(j), u"ABCDEF0001000A");
}

TEST(UtilitairesCouleur, HslOfRedAndNeutralGreyAndTheLossyRoundTrip) {
  double h, s, l;
  U::RGBtoHSL(U::SetRGB(255, 0, 0), h, s, l);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(s, 100);
  EXPECT_EQ(l, 50);
  U::RGBtoHSL(CouleurDepuisRRGGBB(0xB3B3B3), h, s, l);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(l, 70);
  EXPECT_EQ(U::HSLtoRGB(0, 0, 70), CouleurDepuisRRGGBB(0xB2B2B2));
}

TEST(UtilitairesCouleur, HslAndHsvOfPrimaryHues) {
  const struct {
    uint32_t rrggbb;
    double h;
  } cas[] = {{0x00FF00, 120}, {0x0000FF, 240}, {0xFFFF00, 60}, {0xFF00FF, 300}};
  for (const auto& c : cas) {
    double h, s, x;
    U::RGBtoHSL(CouleurDepuisRRGGBB(c.rrggbb), h, s, x);
    EXPECT_EQ(h, c.h) << std::hex << c.rrggbb;
    EXPECT_EQ(U::HSLtoRGB(h, s, x), CouleurDepuisRRGGBB(c.rrggbb)) << std::hex << c.rrggbb;
    U::RGBtoHSV(CouleurDepuisRRGGBB(c.rrggbb), h, s, x);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(s, 100);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(U::HSVtoRGB(h, s, x), CouleurDepuisRRGGBB(c.rrggbb)) << std::hex << c.rrggbb;
  }
}

TEST(UtilitairesCouleur, HsvHue360TakesTheLastBranch) {
  // (V, p, q) with f - i = 0: q is V, so red and blue are full.
  EXPECT_EQ(U::HSVtoRGB(360, 100, 100), CouleurDepuisRRGGBB(0xFF00FF));
  // Hue 0 takes the first branch (V, t, p): pure red.
  EXPECT_EQ(U::HSVtoRGB(0, 100, 100), CouleurDepuisRRGGBB(0xFF0000));
  EXPECT_EQ(U::HSVtoRGB(123, 0, 50), U::SetRGB(128, 128, 128));
}

TEST(UtilitairesCouleur, ByteOrderGreyTestAndIdentity) {
  EXPECT_EQ(U::GetRGB(0x12345678), 0x785634);
  EXPECT_EQ(U::SetRGB(0x11, 0x22, 0x33), 0x332211);
  EXPECT_EQ(U::SetRGB(uint32_t{0xFF112233}), 0x332211);
  EXPECT_TRUE(U::EstUnNiveauDeGris(0x7F7F7F));
  EXPECT_FALSE(U::EstUnNiveauDeGris(0x7F7F7E));
  EXPECT_TRUE(U::EstUnNiveauDeGris(TypeCouleurRGB{9, 9, 9, 1}));
  EXPECT_FALSE(U::EstUnNiveauDeGris(TypeCouleurRGB{9, 9, 8, 9}));
  EXPECT_TRUE(U::CouleursIdentique(0x01123456, 0x7F123456));
  EXPECT_FALSE(U::CouleursIdentique(0x123456, 0x123457));
}

}  // namespace core::kxgraphictype_test
