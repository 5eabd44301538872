#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

void Ecrire32(std::string& s, size_t p, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[p + i] = static_cast<char>(v >> (8 * i));
}
void Ecrire16(std::string& s, size_t p, uint16_t v) {
  s[p] = static_cast<char>(v);
  s[p + 1] = static_cast<char>(v >> 8);
}

// A BMP file with an information header, no palette above 8 bits.
std::string Bmp(int32_t ALargeur, int32_t AHauteur, uint16_t ABits = 24) {
  const uint32_t palette = ABits <= 8 ? (1u << ABits) * 4 : 0;
  const uint32_t debut = 14 + 40 + palette;
  const uint32_t ligne = ((static_cast<uint32_t>(ALargeur) * ABits + 31) / 32) * 4;
  const uint32_t taille = debut + ligne * static_cast<uint32_t>(std::abs(AHauteur));
  std::string s(taille, '\0');
  s[0] = 'B';
  s[1] = 'M';
  Ecrire32(s, 2, taille);
  Ecrire32(s, 10, debut);
  Ecrire32(s, 14, 40);
  Ecrire32(s, 18, static_cast<uint32_t>(ALargeur));
  Ecrire32(s, 22, static_cast<uint32_t>(AHauteur));
  Ecrire16(s, 26, 1);
  Ecrire16(s, 28, ABits);
  return s;
}

TEST(Bitmap, SoundFilesAreKeptWithTheirSize) {
  for (auto [l, h, bits] : {std::tuple{2, 2, 24}, {3, -5, 32}, {17, 1, 1}, {5, 3, 8}, {1, 1, 4}, {7, 2, 16}}) {
    TBitmap b;
    const std::string octets = Bmp(l, h, static_cast<uint16_t>(bits));
    EXPECT_EQ(b.Charger(octets), "") << l << "x" << h << "x" << bits;
    EXPECT_EQ(b.Octets(), octets);
    EXPECT_EQ(b.Largeur(), l);
    EXPECT_EQ(b.Hauteur(), h);
  }
  TBitmap vide;
  EXPECT_EQ(vide.Charger({}), "");
  EXPECT_TRUE(vide.Vide());
  EXPECT_EQ(vide.Largeur(), 0);
}

TEST(Bitmap, DamagedFilesLeaveAnEmptyPicture) {
  const std::string bon = Bmp(4, 4);
  struct TCas {
    const char* Nom;
    std::string Octets;
  };
  std::vector<TCas> cas;
  cas.push_back({"truncated pixels", bon.substr(0, bon.size() - 1)});
  cas.push_back({"truncated header", bon.substr(0, 30)});
  cas.push_back({"file header only", bon.substr(0, 14)});
  std::string s = bon;
  s[0] = 'X';
  cas.push_back({"no signature", s});
  s = bon;
  Ecrire32(s, 14, 400);
  cas.push_back({"unknown header size", s});
  s = bon;
  Ecrire32(s, 10, 0x7FFFFFF0);
  cas.push_back({"pixels past the end", s});
  s = bon;
  Ecrire32(s, 10, 20);
  cas.push_back({"pixels inside the header", s});
  s = bon;
  Ecrire32(s, 18, 0x7FFFFFFF);
  Ecrire32(s, 22, 0x80000000);
  cas.push_back({"huge sizes", s});
  s = bon;
  Ecrire16(s, 28, 7);
  cas.push_back({"odd bit depth", s});
  s = bon;
  Ecrire32(s, 30, 1);  // run-length coded, no image size
  cas.push_back({"compressed without size", s});
  s = bon;
  Ecrire32(s, 30, 1);
  Ecrire32(s, 34, 1000);
  cas.push_back({"compressed past the end", s});
  s = Bmp(4, 4, 8);
  Ecrire32(s, 46, 300);
  cas.push_back({"palette larger than the depth allows", s});
  for (const auto& c : cas) {
    TBitmap b;
    ASSERT_EQ(b.Charger(bon), "");
    EXPECT_NE(b.Charger(c.Octets), "") << c.Nom;
    EXPECT_TRUE(b.Vide()) << c.Nom;
    EXPECT_EQ(b.Hauteur(), 0) << c.Nom;
  }
}

}  // namespace
}  // namespace platform
