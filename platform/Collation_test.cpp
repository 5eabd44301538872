#include "platform/Collation.h"

#include "platform/Texte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <thread>

namespace platform {
namespace {

struct CasComparaison {
  const char16_t* a;
  const char16_t* b;
  int sansCasse;
  int sansCasseNiAccents;
};

TEST(Collation, ComparisonsByStrength) {
  const CasComparaison cas[] = {
      {u"abc", u"ABC", 0, 0},
      {u"Élève", u"eleve", 1, 0},
      {u"eleve", u"Élève", -1, 0},
      {u"a", u"b", -1, -1},
      {u"B", u"a", 1, 1},
      {u"", u"", 0, 0},
      {u"", u"a", -1, -1},
      {u"Ecole", u"École", -1, 0},
      {u"cote", u"côte", -1, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(U8(std::u16string(c.a) + u" / " + c.b));
    EXPECT_EQ(ComparerSansCasse(c.a, c.b), c.sansCasse);
    EXPECT_EQ(ComparerSansCasseNiAccents(c.a, c.b), c.sansCasseNiAccents);
  }
}

TEST(Collation, CaseSensitiveTellsCapitalsApart) {
  EXPECT_NE(ComparerAvecCasse(u"abc", u"ABC"), 0);
  EXPECT_EQ(ComparerAvecCasse(u"abc", u"abc"), 0);
  EXPECT_EQ(ComparerAvecCasse(u"abc", u"abd"), -1);
}

TEST(Collation, EqualCanonicalForms) {
  // "é" precomposed against "e" + combining acute.
  EXPECT_EQ(ComparerSansCasse(u"\u00e9", u"e\u0301"), 0);
}

TEST(Collation, KeysFollowTheComparison) {
  std::vector<std::u16string> mots = {u"zèbre", u"Zebre", u"école", u"Ecole", u"abc", u"ABD", u"", u"côte", u"cote"};
  for (const auto& a : mots)
    for (const auto& b : mots) {
      const int parCle = (CleSansCasse(a) < CleSansCasse(b)) ? -1 : (CleSansCasse(a) == CleSansCasse(b) ? 0 : 1);
      EXPECT_EQ(parCle, ComparerSansCasse(a, b));
      const int parCle2 = (CleSansCasseNiAccents(a) < CleSansCasseNiAccents(b))
                              ? -1
                              : (CleSansCasseNiAccents(a) == CleSansCasseNiAccents(b) ? 0 : 1);
      EXPECT_EQ(parCle2, ComparerSansCasseNiAccents(a, b));
    }
}

TEST(Collation, VersAsciiFoldsToSevenBits) {
  EXPECT_EQ(VersAscii(u"Élève à l'école"), u"Eleve a l'ecole");
  EXPECT_EQ(VersAscii(u"cœur"), u"coeur");
  EXPECT_EQ(VersAscii(u"plain"), u"plain");
  EXPECT_EQ(VersAscii(u""), u"");
  // No ASCII form: one "?" per character, surrogate pairs included.
  EXPECT_EQ(VersAscii(u"\u4e2d\U0001F600"), u"??");
  for (char16_t c : VersAscii(u"Ωµ€ñçÅß")) EXPECT_LT(c, 0x80);
}

TEST(Collation, EnMajusculesUpperCasesAndMayGrow) {
  EXPECT_EQ(EnMajuscules(u" dupont "), u" DUPONT ");
  EXPECT_EQ(EnMajuscules(u"élève"), u"ÉLÈVE");
  EXPECT_EQ(EnMajuscules(u"straße"), u"STRASSE");  // may grow
  EXPECT_EQ(EnMajuscules(u""), u"");
}

// Random texts for holding the ASCII table to the collator: mostly letters of
// both cases, digits, punctuation and spaces, with control characters (which
// the collator ignores) and, when asked, characters beyond ASCII, including
// the locale's contraction "l·", combining accents and a surrogate pair.
class Tirage {
 public:
  explicit Tirage(unsigned graine) : FGen(graine) {}

  std::u16string Texte(bool nonAscii) {
    std::u16string s;
    for (int n = Entier(0, 10); n > 0; --n) s += Caractere(nonAscii);
    return s;
  }
  // Texts equal to s ignoring case and control characters, or close to it.
  std::u16string Voisin(std::u16string s, bool nonAscii) {
    for (int n = Entier(1, 3); n > 0; --n) {
      const size_t p = s.empty() ? 0 : static_cast<size_t>(Entier(0, static_cast<int>(s.size()) - 1));
      switch (Entier(0, 5)) {
        case 0:
        case 1:
          if (!s.empty() && s[p] < 0x80 && std::isalpha(s[p])) s[p] ^= 0x20;
          break;
        case 2:
          s.insert(p, 1, static_cast<char16_t>(Entier(0, 2) == 0 ? 0x7F : Entier(1, 0x1F)));
          break;
        case 3:
          s.insert(p, 1, Caractere(nonAscii));
          break;
        case 4:
          if (!s.empty()) s.erase(p, 1);
          break;
        default:
          s += Caractere(nonAscii);
      }
    }
    return s;
  }

 private:
  int Entier(int min, int max) { return std::uniform_int_distribution<int>(min, max)(FGen); }
  char16_t Caractere(bool nonAscii) {
    static const std::u16string autres = u"éÉèàçôœÆß·\u0301\u00A0\u2019\u4E2D\uFB01";
    static const std::u16string communs = u"aAbBeEiIlLoOsSzZ09 .-_'@";
    switch (Entier(0, nonAscii ? 5 : 4)) {
      case 0:
        return communs[static_cast<size_t>(Entier(0, static_cast<int>(communs.size()) - 1))];
      case 1:
        return static_cast<char16_t>(Entier(0, 0x1F));
      case 5:
        return autres[static_cast<size_t>(Entier(0, static_cast<int>(autres.size()) - 1))];
      default:
        return static_cast<char16_t>(Entier(0x20, 0x7F));
    }
  }
  std::mt19937 FGen;
};

TEST(Collation, AsciiTableGivesTheCollatorsResult) {
  Tirage t(20240611);
  for (int k = 0; k < 20000; ++k) {
    const std::u16string a = t.Texte(false);
    const std::u16string b = k % 2 ? t.Texte(false) : t.Voisin(a, false);
    SCOPED_TRACE(testing::PrintToString(U8(a)) + " / " + testing::PrintToString(U8(b)));
    const std::optional<int> parTable = detail::ComparerSansCasseParTable(a, b);
    ASSERT_TRUE(parTable.has_value());
    ASSERT_EQ(*parTable, detail::ComparerSansCasseParIcu(a, b));
    ASSERT_EQ(ComparerSansCasse(a, b), *parTable);
  }
}

TEST(Collation, AsciiTableEqualIgnoringCaseAndControls) {
  const std::pair<std::u16string, std::u16string> egaux[] = {
      {u"prof.dupont", u"PROF.DUPONT"},
      {u"A\u0001b\u001Fc\u007F", u"abc"},
      {u"\u0008\u000E", u""},
      {u"x-y_z 0", u"X-Y_Z 0"},
      {std::u16string(u"a\0b", 3), u"AB"},
  };
  for (const auto& [a, b] : egaux) {
    SCOPED_TRACE(testing::PrintToString(U8(a)));
    EXPECT_EQ(detail::ComparerSansCasseParIcu(a, b), 0);
    EXPECT_EQ(detail::ComparerSansCasseParTable(a, b), 0);
  }
  // Spaces, tabs and punctuation weigh; the shorter text comes first.
  EXPECT_EQ(detail::ComparerSansCasseParTable(u"\t", u""), 1);
  EXPECT_EQ(detail::ComparerSansCasseParTable(u"ab", u"a b"), detail::ComparerSansCasseParIcu(u"ab", u"a b"));
  EXPECT_NE(detail::ComparerSansCasseParTable(u"ab", u"a b"), 0);
  EXPECT_EQ(detail::ComparerSansCasseParTable(u"ab", u"abc"), -1);
  EXPECT_EQ(detail::ComparerSansCasseParTable(u"b", u"a\u0001"), 1);
}

TEST(Collation, NonAsciiTextGoesThroughTheCollator) {
  Tirage t(7);
  int lents = 0;
  for (int k = 0; k < 20000; ++k) {
    const std::u16string a = t.Texte(true);
    const std::u16string b = k % 2 ? t.Texte(true) : t.Voisin(a, true);
    SCOPED_TRACE(testing::PrintToString(U8(a)) + " / " + testing::PrintToString(U8(b)));
    const bool ascii = std::all_of(a.begin(), a.end(), [](char16_t c) { return c < 0x80; }) &&
                       std::all_of(b.begin(), b.end(), [](char16_t c) { return c < 0x80; });
    const std::optional<int> parTable = detail::ComparerSansCasseParTable(a, b);
    ASSERT_EQ(parTable.has_value(), ascii);
    lents += !ascii;
    ASSERT_EQ(ComparerSansCasse(a, b), detail::ComparerSansCasseParIcu(a, b));
  }
  EXPECT_GT(lents, 10000);
  // The locale's contraction: "l·" is not "l" then "·".
  for (const std::u16string_view s : {u"l\u00B7a", u"L\u00B7A"}) {
    EXPECT_FALSE(detail::ComparerSansCasseParTable(s, u"la").has_value());
    EXPECT_EQ(ComparerSansCasse(s, u"la"), detail::ComparerSansCasseParIcu(s, u"la"));
  }
}

TEST(Collation, UsableFromSeveralThreads) {
  std::vector<std::thread> fils;
  std::vector<int> resultats(4, 99);
  for (int i = 0; i < 4; ++i)
    fils.emplace_back([&, i] { resultats[i] = ComparerSansCasseNiAccents(u"ÉLÈVE", u"eleve"); });
  for (auto& f : fils) f.join();
  EXPECT_TRUE(std::all_of(resultats.begin(), resultats.end(), [](int r) { return r == 0; }));
}

}  // namespace
}  // namespace platform
