#include "core/CouleursTLS.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace core::couleurs_tls_test {

struct TCasTLS {
  Cardinal Couleur;
  TypeTLS TLS;
  Cardinal Retour;  // the colour made back from the three values
};

// The primaries, white, black, greys and two mixed colours, red in the low
// byte. A mid grey comes back one unit darker: the channel is truncated.
TEST(CouleursTLS, KnownColoursGiveTheirHueLuminanceAndSaturation) {
  const TCasTLS cas[] = {
      {0x0000FF, {0, 120, 240}, 0x0000FF},   {0x00FF00, {80, 120, 240}, 0x00FF00},
      {0xFF0000, {160, 120, 240}, 0xFF0000}, {0xFFFFFF, {160, 240, 0}, 0xFFFFFF},
      {0x000000, {160, 0, 0}, 0x000000},     {0x808080, {160, 120, 0}, 0x7F7F7F},
      {0x00FFFF, {40, 120, 240}, 0x00FFFF},  {0x8080FF, {0, 180, 240}, 0x8080FF},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(CouleurVersTLS(c.Couleur), c.TLS) << std::hex << c.Couleur;
    EXPECT_EQ(TLSVersCouleur(c.TLS), c.Retour) << std::hex << c.Couleur;
  }
}

TEST(CouleursTLS, TheHighByteIsIgnoredAndOutOfRangeValuesAreBounded) {
  EXPECT_EQ(CouleurVersTLS(0xFF0000FFu), CouleurVersTLS(0x0000FFu));
  EXPECT_EQ(TLSVersCouleur(-5, 300, 0), 0xFFFFFFu);
  EXPECT_EQ(TLSVersCouleur(0, 120, 999), 0x0000FFu);
}

TEST(CouleursTLS, ARoundTripKeepsEveryChannelWithinTwoUnits) {
  for (Cardinal r = 0; r < 256; r += 17)
    for (Cardinal g = 0; g < 256; g += 17)
      for (Cardinal b = 0; b < 256; b += 17) {
        const Cardinal c = r | (g << 8) | (b << 16);
        const Cardinal d = TLSVersCouleur(CouleurVersTLS(c));
        for (int dec : {0, 8, 16})
          ASSERT_LE(std::abs(int((c >> dec) & 0xFF) - int((d >> dec) & 0xFF)), 2) << std::hex << c << " " << d;
      }
}

}  // namespace core::couleurs_tls_test
