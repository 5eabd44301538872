#include "core/Arithmetique.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace core {
namespace {

using M = TMethodesMathematique;

TEST(Arithmetique, IncrementWithoutOverflow16) {
  struct Cas {
    SmallInt depart, increment, attendu;
    bool resultat;
  } cas[] = {
      {32760, 10, 32767, false},  {-32760, -10, -32766, true}, {100, 32767, 32767, false},
      {32767, -5, 32767, false},  {-32767, 5, -32767, true},   {10, -32767, -32767, true},
      {-10, 5, -5, false},        {-32000, -767, -32766, true}, {-32000, -766, -32766, false},
      {0, 0, 0, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.depart) + " + " + std::to_string(c.increment));
    SmallInt r = c.depart;
    EXPECT_EQ(M::IncrementerSansDebordement(r, c.increment), c.resultat);
    EXPECT_EQ(r, c.attendu);
  }
}

TEST(Arithmetique, IncrementWithoutOverflow32) {
  Integer r = 2147483640;
  EXPECT_FALSE(M::IncrementerSansDebordement(r, 100));
  EXPECT_EQ(r, 2147483647);
  r = -2147483640;
  EXPECT_TRUE(M::IncrementerSansDebordement(r, -100));
  EXPECT_EQ(r, -2147483646);
  r = 5;
  EXPECT_FALSE(M::IncrementerSansDebordement(r, -7));
  EXPECT_EQ(r, -2);
}

TEST(Arithmetique, OverflowOnAddPrefersAnEndlessIncrement) {
  SmallInt r = 32767;
  EXPECT_TRUE(M::DebordeSurAjout(r, -32767));
  EXPECT_EQ(r, -32767);
  r = 32767;
  SmallInt r2 = 32767;
  EXPECT_FALSE(M::IncrementerSansDebordement(r2, -32767));
  EXPECT_EQ(r2, 32767);  // the plain addition keeps the infinite left side
  r = 12;
  EXPECT_FALSE(M::DebordeSurAjout(r, 5));
  EXPECT_EQ(r, 17);
}

TEST(Arithmetique, ProduitSansDebordementSaturatesAtTheIntegerBounds) {
  EXPECT_EQ(M::ProduitSansDebordement(65536, 65536), 2147483647);
  EXPECT_EQ(M::ProduitSansDebordement(-65536, 65536), -2147483647);
  EXPECT_EQ(M::ProduitSansDebordement(-65536, -65536), 2147483647);
  EXPECT_EQ(M::ProduitSansDebordement(0, 123456), 0);
  EXPECT_EQ(M::ProduitSansDebordement(-300, 7), -2100);
  EXPECT_EQ(M::ProduitSansDebordement(46340, 46340), 2147395600);
}

TEST(Arithmetique, PercentagesAndPrimes) {
  EXPECT_EQ(M::PourcentageValeur(2000000000, 3, 4), 1500000000);  // no 32-bit overflow
  EXPECT_EQ(M::PourcentageValeur(-7, 1, 2), -3);
  EXPECT_THROW(M::PourcentageValeur(1, 1, 0), EDivByZero);
  for (Cardinal p : {2u, 3u, 5u, 7u, 97u, 65537u, 4294967291u}) EXPECT_TRUE(M::EstNombrePremier(p)) << p;
  for (Cardinal n : {0u, 1u, 4u, 9u, 25u, 49u, 65535u, 4294967295u}) EXPECT_FALSE(M::EstNombrePremier(n)) << n;
}

TEST(Arithmetique, IntegerPartAndRounding) {
  EXPECT_EQ(M::PartieEntiere(2.9999999999999996), 3);
  EXPECT_EQ(M::PartieEntiere(2.99), 2);
  EXPECT_EQ(M::PartieEntiere(-0.5), -1);
  EXPECT_EQ(M::PartieEntiere(1e20), 2147483647);
  EXPECT_EQ(M::PartieEntiere(-1e20), -2147483647);
  struct Cas {
    double reel;
    TypeArrondi arrondi;
    Integer attendu;
  } cas[] = {
      {2.5, TypeArrondi::ArrondiAuPlusProche, 3}, {-2.5, TypeArrondi::ArrondiAuPlusProche, -2},
      {2.1, TypeArrondi::ArrondiParExces, 3},     {-2.1, TypeArrondi::ArrondiParDefaut, -3},
      {-2.1, TypeArrondi::ArrondiParExces, -2},   {2.0, TypeArrondi::ArrondiParExces, 2},
      {2.4, TypeArrondi::ArrondiAuPlusProche, 2},
  };
  for (const auto& c : cas) EXPECT_EQ(M::ReelEnEntier(c.reel, c.arrondi), c.attendu) << c.reel;
}

TEST(Arithmetique, EntierEnReelMapsTheExtremesToInfinity) {
  EXPECT_EQ(M::EntierEnReel(2147483647), std::numeric_limits<double>::infinity());
  EXPECT_EQ(M::EntierEnReel(-2147483647), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(M::EntierEnReel(-2147483646), -2147483646.0);
}

TEST(Arithmetique, Sums) {
  const uint8_t abc[] = {0x61, 0x62, 0x63};
  EXPECT_EQ(M::Crc16(abc, 3), 0x9738);
  EXPECT_EQ(M::Crc32(abc, 3), 0xCA6598D0u);
  EXPECT_EQ(M::Crc32(abc, 0), 0u);
  EXPECT_EQ(M::Crc16(abc, 0), 0);
  // The string form hashes UTF-16 little-endian bytes.
  const uint8_t abc16[] = {0x61, 0, 0x62, 0, 0x63, 0};
  EXPECT_EQ(M::Crc32(u"abc"), M::Crc32(abc16, 6));
  const uint8_t e16[] = {0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
  EXPECT_EQ(M::Crc32(u"é\U0001F600"), M::Crc32(e16, 6));
  EXPECT_NE(M::Crc32(u"abc"), M::Crc32(abc, 3));
}

TEST(Arithmetique, CompterElementsCountsTheSetBits) {
  const uint8_t e[] = {0xFF, 0x01, 0x80};
  EXPECT_EQ(M::CompterElements(e, 2), 9);
  EXPECT_EQ(M::CompterElements(e, 3), 10);
  EXPECT_EQ(M::CompterElements(e, 1), 8);
}

TEST(Arithmetique, PermuterSwapsTheTwoValues) {
  Cardinal a = 1, b = 2;
  M::Permuter(a, b);
  EXPECT_EQ(a, 2u);
  EXPECT_EQ(b, 1u);
}

TEST(Arithmetique, ExactDivisions) {
  struct Cas {
    Integer num, denom, div, mod;
  } cas[] = {
      {-7, 2, -4, 1}, {7, 2, 3, 1}, {-8, 2, -4, 0}, {0, 5, 0, 0}, {-1, 3, -1, 2}, {7, -2, -3, 1},
      {-2147483647 - 1, -1, -2147483647 - 1, 0},  // wraps as 32-bit arithmetic does, without trapping
  };
  for (const auto& c : cas) {
    Integer d = 99, m = 99;
    M::DivModExact(c.num, c.denom, d, m);
    EXPECT_EQ(d, c.div) << c.num << "/" << c.denom;
    EXPECT_EQ(m, c.mod) << c.num << "/" << c.denom;
    EXPECT_EQ(M::DivExact(c.num, c.denom), c.div);
  }
  Integer d, m;
  EXPECT_THROW(M::DivModExact(1, 0, d, m), EDivByZero);
  EXPECT_THROW(M::DivExact(1, 0), EDivByZero);
}

TEST(Arithmetique, ExactNarrowings) {
  EXPECT_EQ(M::ExtendedEnSingle(1.5L), 1.5f);
  EXPECT_EQ(M::ExtendedEnDouble(0.25L), 0.25);
  EXPECT_THROW(M::ExtendedEnSingle(1e300L), EErreurVirguleFlottante);
  EXPECT_THROW(M::ExtendedEnSingle(0.1L), EErreurVirguleFlottante);  // inexact
  EXPECT_THROW(M::ExtendedEnDouble(1e4000L), EErreurVirguleFlottante);
  EXPECT_THROW(M::ExtendedEnDouble(1e-4000L), EErreurVirguleFlottante);
  // The caller's floating-point flags survive a failed narrowing.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_THROW(M::ExtendedEnSingle(1e300L), EErreurVirguleFlottante);
  EXPECT_EQ(std::fetestexcept(FE_OVERFLOW), 0);
}

}  // namespace
}  // namespace core
