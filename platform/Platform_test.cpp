#include <gtest/gtest.h>

#include <iterator>
#include <random>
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

// The decoder one byte at a time, as the rules read: the conversion, which
// takes ASCII eight bytes at a time and accented letters in line, must give
// the same units on any bytes.
std::u16string DecoderOctetParOctet(const std::string& s) {
  std::u16string r;
  const auto* o = reinterpret_cast<const unsigned char*>(s.data());
  for (size_t i = 0; i < s.size();) {
    const unsigned char b = o[i];
    const int suite = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (suite < 0) {
      r += u'\uFFFD';
      ++i;
      continue;
    }
    char32_t c = suite == 0 ? b : b & (0x3F >> suite);
    size_t j = i + 1;
    bool valide = true;
    for (int m = 0; m < suite; ++m, ++j) {
      if (j >= s.size() || (o[j] & 0xC0) != 0x80) {
        valide = false;
        break;
      }
      c = (c << 6) | (o[j] & 0x3F);
    }
    const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (!valide || c < minimum[suite] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      r += u'\uFFFD';
    } else if (c >= 0x10000) {
      r += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      r += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      r += static_cast<char16_t>(c);
    }
    i = j;
  }
  return r;
}

TEST(Texte, BlockDecodingMatchesTheByteByByteDecoding) {
  // Pieces that land anywhere in a block: ASCII runs, each form, broken and
  // overlong sequences, surrogates, truncations.
  const std::string pieces[] = {"a", "Libell", " 123456", "\xC3\xA9", "\xC2\x80", "\xDF\xBF", "\xE2\x82\xAC",
                                "\xF0\x9F\x98\x80", "\xC3", "\xE2\x82", "\xC0\xAF", "\xC1\xBF", "\xED\xA0\x80",
                                "\xF4\x90\x80\x80", "\xFF", "\x80", "\xF0\x80\x80\x80", "\xE0\x9F\xBF"};
  std::mt19937 alea(8);
  std::u16string dans = u"ancien contenu plus long que tout";
  for (int essai = 0; essai < 20000; ++essai) {
    std::string s;
    for (unsigned m = alea() % 12; m > 0; --m) s += pieces[alea() % std::size(pieces)];
    ASSERT_EQ(Utf8VersUtf16(s), DecoderOctetParOctet(s)) << essai;
    Utf8VersUtf16Dans(s, dans);
    ASSERT_EQ(dans, DecoderOctetParOctet(s)) << essai;
    // Random bytes too, for what the pieces do not reach.
    std::string b(alea() % 40, '\0');
    for (char& c : b) c = static_cast<char>(alea() % 4 ? alea() % 0x80 : alea() % 0x100);
    ASSERT_EQ(Utf8VersUtf16(b), DecoderOctetParOctet(b)) << essai;
  }
}

// The encoder one unit at a time, as the rules read.
std::string EncoderUnitParUnit(const std::u16string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    else if (c >= 0xD800 && c <= 0xDFFF)
      c = 0xFFFD;
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else if (c < 0x800) {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      r += static_cast<char>(0xE0 | (c >> 12));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      r += static_cast<char>(0xF0 | (c >> 18));
      r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

TEST(Texte, BlockEncodingMatchesTheUnitByUnitEncoding) {
  // ASCII runs of every length around a block, the units next to the ASCII
  // bound, each form, pairs and lone surrogates.
  const std::u16string pieces[] = {u"a", u"Libell", u" 1234567", u"<Date T=\"7\">", u"\u007F", u"\u0080",
                                   u"\u00E9", u"\u07FF", u"\u0800", u"\u20AC", u"\uFF80", u"\uFFFF",
                                   u"\U0001F600", std::u16string(1, char16_t(0xD800)),
                                   std::u16string(1, char16_t(0xDC00))};
  std::mt19937 alea(11);
  for (int essai = 0; essai < 20000; ++essai) {
    std::u16string s;
    for (unsigned m = alea() % 14; m > 0; --m) s += pieces[alea() % std::size(pieces)];
    const std::string attendu = EncoderUnitParUnit(s);
    ASSERT_EQ(Utf16VersUtf8(s), attendu) << essai;
    std::string apres = "avant";
    AjouterUtf16VersUtf8(s, apres);
    ASSERT_EQ(apres, "avant" + attendu) << essai;
  }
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
