#include <gtest/gtest.h>

#include <set>

#include "platform/Aleatoire.h"
#include "platform/Guid.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/GardeSortie.h"

namespace platform {
namespace {

TEST(Texte, RoundTripsAndReplacesInvalidSequences) {
  struct Cas { std::string utf8; std::u16string utf16; };
  const Cas cas[] = {
      {"", u""},
      {"abc", u"abc"},
      {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Utf8VersUtf16(c.utf8), c.utf16);
    EXPECT_EQ(Utf16VersUtf8(c.utf16), c.utf8);
  }
  EXPECT_EQ(Utf8VersUtf16("a\xC3"), u"a\uFFFD");          // truncated sequence
  EXPECT_EQ(Utf8VersUtf16("\xC0\xAF"), u"\uFFFD");        // overlong '/'
  EXPECT_EQ(Utf8VersUtf16("\xED\xA0\x80x"), u"\uFFFDx");  // encoded surrogate
  EXPECT_EQ(Utf8VersUtf16("\xFFz"), u"\uFFFDz");
  EXPECT_EQ(Utf16VersUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Guid, TextAndBinaryLayout) {
  const Guid g = Guid::De("{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}");
  EXPECT_EQ(g.D1, 0x3EFE287Eu);
  EXPECT_EQ(g.D2, 0xA0DB);
  EXPECT_EQ(g.EnTexte(), "{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}");
  const auto o = g.Octets();
  EXPECT_EQ(o[0], 0x7E);
  EXPECT_EQ(o[3], 0x3E);
  EXPECT_EQ(o[8], 0xAC);
  EXPECT_EQ(Guid::DepuisOctets(o.data()), g);
  EXPECT_EQ(Guid::DepuisTexte("3efe287e-a0db-49b0-ac54-f5ad6af3d4c0"), g);
  EXPECT_FALSE(Guid::DepuisTexte("{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C}"));
  EXPECT_FALSE(Guid::DepuisTexte("{3EFE287E+A0DB-49B0-AC54-F5AD6AF3D4C0}"));
  EXPECT_FALSE(Guid::DepuisTexte("{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4CG}"));
}

TEST(Guid, NewGuidsAreDistinctUpperCaseWithBraces) {
  std::set<Guid> vus;
  for (int i = 0; i < 100; ++i) {
    const Guid g = Guid::Nouveau();
    const std::string t = g.EnTexte();
    ASSERT_EQ(t.size(), 38u);
    EXPECT_EQ(t.front(), '{');
    EXPECT_EQ(t.back(), '}');
    for (char c : t) EXPECT_FALSE(c >= 'a' && c <= 'z') << t;
    EXPECT_EQ(g.D3 >> 12, 4);
    vus.insert(g);
  }
  EXPECT_EQ(vus.size(), 100u);
}

TEST(Horloge, CalendarConversions) {
  EXPECT_EQ(EncoderDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncoderDate(2011, 9, 5), 40791.0);
  int a, m, j;
  DecoderDate(40791.75, a, m, j);
  EXPECT_EQ(a * 10000 + m * 100 + j, 20110905);
  EXPECT_EQ(JourDeLaSemaine(EncoderDate(2011, 9, 5)), 2);  // a Monday
  int h, mi, s, ms;
  DecoderHeure(EncoderDate(2012, 3, 15) + EncoderHeure(8, 5, 0), h, mi, s, ms);
  EXPECT_EQ(h * 10000 + mi * 100 + s, 80500);
}

TEST(Horloge, InstalledClockReplacesTheSystemOne) {
  auto manuelle = std::make_unique<HorlogeManuelle>(40000.5, 10);
  HorlogeManuelle* h = manuelle.get();
  const GardeSortie retablir([] { InstallerHorloge(nullptr); });
  InstallerHorloge(std::move(manuelle));
  EXPECT_EQ(HorlogeCourante().Maintenant(), 40000.5);
  h->Avancer(1000);
  EXPECT_EQ(HorlogeCourante().TicksMs(), 1010u);
  InstallerHorloge(nullptr);
  EXPECT_GT(HorlogeCourante().Maintenant(), 40000.0);
}

TEST(Aleatoire, CryptoIntegersStayInRange) {
  for (int i = 0; i < 1000; ++i) EXPECT_LT(EntierAleatoireCrypto(7), 7u);
  EXPECT_EQ(EntierAleatoireCrypto(0), 0u);
}

}  // namespace
}  // namespace platform
