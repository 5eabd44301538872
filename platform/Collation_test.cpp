#include "platform/Collation.h"

#include "platform/Texte.h"

#include <gtest/gtest.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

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

// Should the collator report an error, a comparison still agrees with the
// sort keys that indexes already hold, at either strength.
TEST(Collation, TheFallbackOnACollatorErrorFollowsTheKeys) {
  const std::u16string mots[] = {u"\u00e9cole", u"Ecole", u"fable", u"6EME", u"6\u00e8me", u"abc", u"ABD", u"", u"z"};
  auto signe = [](const std::string& x, const std::string& y) { return x < y ? -1 : (x == y ? 0 : 1); };
  for (const auto& a : mots)
    for (const auto& b : mots) {
      EXPECT_EQ(detail::ComparerSansCasseEnRepli(a, b), signe(CleSansCasse(a), CleSansCasse(b)))
          << U8(a) << " / " << U8(b);
      EXPECT_EQ(detail::ComparerSansCasseNiAccentsEnRepli(a, b),
                signe(CleSansCasseNiAccents(a), CleSansCasseNiAccents(b)))
          << U8(a) << " / " << U8(b);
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

// Ignoring accents too, the table decides the texts without accented
// letters as the collator's primary strength does; the others go to it.
TEST(Collation, TableGivesThePrimaryStrengthsResultWhereItDecides) {
  Tirage t(20270101);
  for (int k = 0; k < 20000; ++k) {
    const std::u16string a = t.Texte(k % 3 == 0);
    const std::u16string b = k % 2 ? t.Texte(k % 5 == 0) : t.Voisin(a, k % 5 == 0);
    SCOPED_TRACE(testing::PrintToString(U8(a)) + " / " + testing::PrintToString(U8(b)));
    ASSERT_EQ(ComparerSansCasseNiAccents(a, b), detail::ComparerSansCasseNiAccentsParIcu(a, b));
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
    // The same weights, the ignorable units left out.
    std::vector<uint8_t> pa(a.size() + 1, 0xEE), pb(b.size() + 1, 0xEE);
    size_t na = 99, nb = 99;
    ASSERT_TRUE(PoidsSansCasseParTable(a, pa.data(), na));
    ASSERT_TRUE(PoidsSansCasseParTable(b, pb.data(), nb));
    EXPECT_EQ(std::vector<uint8_t>(pa.begin(), pa.begin() + na), std::vector<uint8_t>(pb.begin(), pb.begin() + nb));
    EXPECT_EQ(pa[a.size()], 0xEE);  // nothing written past the text's size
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
    // Of the characters drawn beyond ASCII, only the no-break space weighs simply.
    const auto simple = [](char16_t c) { return c < 0x80 || c == 0x00A0; };
    const bool tenus = std::all_of(a.begin(), a.end(), simple) && std::all_of(b.begin(), b.end(), simple);
    const std::optional<int> parTable = detail::ComparerSansCasseParTable(a, b);
    ASSERT_EQ(parTable.has_value(), tenus);
    lents += !tenus;
    ASSERT_EQ(ComparerSansCasse(a, b), detail::ComparerSansCasseParIcu(a, b));
  }
  EXPECT_GT(lents, 10000);
  // The locale's contraction: "l·" is not "l" then "·".
  for (const std::u16string_view s : {u"l\u00B7a", u"L\u00B7A"}) {
    EXPECT_FALSE(detail::ComparerSansCasseParTable(s, u"la").has_value());
    EXPECT_EQ(ComparerSansCasse(s, u"la"), detail::ComparerSansCasseParIcu(s, u"la"));
  }
}

// Every Latin-1 character and its neighbours: combining accents, the
// contraction's other middle dot, ligatures, a quote, a letter beyond Latin-1,
// a noncharacter that starts contractions, the soft hyphen and controls.
std::u16string Alphabet() {
  std::u16string s;
  for (char16_t c = 0; c < 0x100; ++c) s += c;
  s += u"\u0300\u0301\u0327\u0387\u0152\u0153\uFB01\u2019\u4E2D\uFDD1";
  return s;
}

int Signe(const std::string& a, const std::string& b) { return a < b ? -1 : (a == b ? 0 : 1); }

// The table's key, where it holds the text, is the collator's byte for byte.
void VerifierCle(const std::u16string& s, int& tenus) {
  std::string parTable;
  if (!detail::CleSansCasseParTable(s, parTable)) {
    ASSERT_EQ(CleSansCasse(s), detail::CleSansCasseParIcu(s));
    return;
  }
  ++tenus;
  ASSERT_EQ(parTable, detail::CleSansCasseParIcu(s)) << testing::PrintToString(U8(s));
  ASSERT_EQ(CleSansCasse(s), parTable);
}

// Compares a and b both ways and through the keys, which order as the collator.
void VerifierOrdre(const std::u16string& a, const std::u16string& b, const std::string& cleA,
                   const std::string& cleB, int& parLaTable) {
  const int icu = detail::ComparerSansCasseParIcu(a, b);
  ASSERT_EQ(Signe(cleA, cleB), icu) << testing::PrintToString(U8(a)) << " / " << testing::PrintToString(U8(b));
  const std::optional<int> table = detail::ComparerSansCasseParTable(a, b);
  if (table) {
    ++parLaTable;
    ASSERT_EQ(*table, icu) << testing::PrintToString(U8(a)) << " / " << testing::PrintToString(U8(b));
  }
  ASSERT_EQ(ComparerSansCasse(a, b), icu);
  // The abbreviation an index takes, the keys' first four bytes, keeps the order.
  const auto abrege = [](const std::string& k) { return k.substr(0, 4); };
  if (abrege(cleA) < abrege(cleB)) ASSERT_LT(icu, 0);
}

TEST(Collation, TableGivesTheCollatorsOrderOverEveryShortText) {
  const std::u16string alphabet = Alphabet();
  std::vector<std::u16string> textes{u""};
  for (const char16_t c : alphabet) textes.emplace_back(1, c);
  for (const char16_t c : alphabet)
    for (const char16_t d : alphabet) textes.push_back(std::u16string{c, d});
  int tenus = 0;
  for (const auto& s : textes) ASSERT_NO_FATAL_FAILURE(VerifierCle(s, tenus));
  // Symbols and ASCII are held; the texts with an accented letter are not.
  EXPECT_TRUE(detail::ComparerSansCasseParTable(u"\u00B0", u"n").has_value());
  EXPECT_FALSE(detail::ComparerSansCasseParTable(u"\u00E9", u"e").has_value());
  EXPECT_GT(tenus, static_cast<int>(textes.size()) / 2);

  std::vector<std::string> cles;
  for (const auto& s : textes) cles.push_back(detail::CleSansCasseParIcu(s));
  int parLaTable = 0;
  // Every pair of texts of one character.
  for (size_t i = 0; i <= alphabet.size(); ++i)
    for (size_t j = 0; j <= alphabet.size(); ++j)
      ASSERT_NO_FATAL_FAILURE(VerifierOrdre(textes[i], textes[j], cles[i], cles[j], parLaTable));
  // All texts of up to two characters in the collator's order: each beside its
  // next ones, and random pairs.
  std::vector<size_t> ordre(textes.size());
  for (size_t k = 0; k < ordre.size(); ++k) ordre[k] = k;
  std::sort(ordre.begin(), ordre.end(), [&](size_t x, size_t y) { return cles[x] < cles[y]; });
  for (size_t k = 0; k + 1 < ordre.size(); ++k)
    for (size_t d = 1; d <= 2 && k + d < ordre.size(); ++d) {
      const size_t x = ordre[k], y = ordre[k + d];
      ASSERT_NO_FATAL_FAILURE(VerifierOrdre(textes[x], textes[y], cles[x], cles[y], parLaTable));
    }
  std::mt19937 gen(118);
  std::uniform_int_distribution<size_t> tirer(0, textes.size() - 1);
  for (int k = 0; k < 200000; ++k) {
    const size_t x = tirer(gen), y = tirer(gen);
    ASSERT_NO_FATAL_FAILURE(VerifierOrdre(textes[x], textes[y], cles[x], cles[y], parLaTable));
  }
  EXPECT_GT(parLaTable, 100000);
}

TEST(Collation, TableGivesTheCollatorsOrderAmongNeighbours) {
  // Letters of a contraction and their look-alikes, accents, digits, spaces,
  // punctuation, two-byte primaries that the keys compress, ignorables.
  const std::u16string voisins =
      u"aAeElL\u00B7\u0387\u00B0n\u00E9\u0301\u00C9\u00AA\u00BA09\u00B2\u00BC \u00A0\t-.'_@"
      u"\u00B5\u00FE\u00DF\u00E6\u0001\u00AD\u0085z";
  std::vector<std::u16string> textes{u""};
  for (const char16_t c : voisins) {
    textes.emplace_back(1, c);
    for (const char16_t d : voisins) {
      textes.push_back(std::u16string{c, d});
      for (const char16_t e : voisins) textes.push_back(std::u16string{c, d, e});
    }
  }
  int tenus = 0;
  for (const auto& s : textes) ASSERT_NO_FATAL_FAILURE(VerifierCle(s, tenus));
  EXPECT_GT(tenus, static_cast<int>(textes.size()) / 4);
  // Every pair of texts of up to two characters.
  const size_t courts = 1 + voisins.size() * (1 + voisins.size() + voisins.size() * voisins.size());
  ASSERT_EQ(courts, textes.size());
  std::vector<std::u16string> deux;
  for (const auto& s : textes)
    if (s.size() <= 2) deux.push_back(s);
  std::vector<std::string> cles;
  for (const auto& s : deux) cles.push_back(detail::CleSansCasseParIcu(s));
  int parLaTable = 0;
  for (size_t i = 0; i < deux.size(); ++i)
    for (size_t j = 0; j < deux.size(); ++j)
      ASSERT_NO_FATAL_FAILURE(VerifierOrdre(deux[i], deux[j], cles[i], cles[j], parLaTable));
  EXPECT_GT(parLaTable, static_cast<int>(deux.size()));
}

TEST(Collation, TableKeysOfLongTexts) {
  // Runs of common secondary weights and of compressed primaries over many
  // bytes, and labels like the letters' ones.
  Tirage t(42);
  int tenus = 0;
  for (const size_t n : {31u, 32u, 33u, 34u, 35u, 66u, 67u, 68u, 100u, 300u}) {
    ASSERT_NO_FATAL_FAILURE(VerifierCle(std::u16string(n, u'\u00B5'), tenus));
    ASSERT_NO_FATAL_FAILURE(VerifierCle(std::u16string(n, u'x') + u"\u00B0", tenus));
  }
  for (int k = 0; k < 5000; ++k) {
    std::u16string s = u"Relance n\u00B0 " + t.Texte(k % 2 == 0) + u" \u00B5\u00FE\u00B5 " + t.Texte(false);
    ASSERT_NO_FATAL_FAILURE(VerifierCle(s, tenus));
  }
  EXPECT_GT(tenus, 2000);
}

// Texts alike up to a point, with the first difference and characters the
// table does not hold (an accented letter, a contraction's second letter, a
// CJK ideograph) or ignores (a soft hyphen, a control) before it, at it or
// after it, at every position of texts up to three words of four units: the
// table decides exactly when it holds both texts, and then as the collator.
TEST(Collation, TableComparesTextsAlikeUpToAnyPoint) {
  const std::u16string base = u"SUJET 123456";
  const char16_t autres[] = {u'x', u'S', u'\u00E9', u'\u00B7', u'\u4E2D', u'\u00AD', u'\u0001', u' '};
  const auto tenu = [](const std::u16string& s) {
    std::vector<uint8_t> poids(s.size() + 1);
    size_t n = 0;
    return PoidsSansCasseParTable(s, poids.data(), n);
  };
  int decides = 0;
  for (size_t longueur = 0; longueur <= base.size(); ++longueur)
    for (size_t p = 0; p <= longueur; ++p)
      for (const char16_t c : autres)
        for (const char16_t d : autres)
          for (const size_t ou : {size_t{0}, p / 2, longueur}) {
            std::u16string a = base.substr(0, longueur);
            std::u16string b = a;
            if (p < longueur) b[p] = c;
            else b += c;
            if (ou < a.size()) {
              a[ou] = d;
              if (ou < p) b[ou] = d;
            }
            SCOPED_TRACE(testing::PrintToString(U8(a)) + " / " + testing::PrintToString(U8(b)));
            const std::optional<int> parTable = detail::ComparerSansCasseParTable(a, b);
            ASSERT_EQ(parTable.has_value(), tenu(a) && tenu(b));
            ASSERT_EQ(ComparerSansCasse(a, b), detail::ComparerSansCasseParIcu(a, b));
            ASSERT_EQ(ComparerSansCasse(b, a), detail::ComparerSansCasseParIcu(b, a));
            if (parTable) {
              ++decides;
              ASSERT_EQ(*parTable, detail::ComparerSansCasseParIcu(a, b));
            }
          }
  EXPECT_GT(decides, 1000);
}

// The table leaves out every Latin-1 character that follows another in one
// of the collator's contractions, or has a context of its own, as the
// collator's whole list of them names.
TEST(Collation, TableLeavesOutWhatFollowsInAContraction) {
  UErrorCode err = U_ZERO_ERROR;
  UCollator* c = ucol_open("fr_FR", &err);
  ASSERT_TRUE(U_SUCCESS(err));
  icu::UnicodeSet contractions;
  ucol_getContractionsAndExpansions(c, contractions.toUSet(), nullptr, true, &err);
  ucol_close(c);
  ASSERT_TRUE(U_SUCCESS(err));
  const auto tenu = [](char16_t ch) {
    uint8_t poids[1];
    size_t n = 0;
    return PoidsSansCasseParTable(std::u16string_view(&ch, 1), poids, n);
  };
  int suites = 0;
  icu::UnicodeSetIterator it(contractions);
  while (it.next()) {
    if (!it.isString()) {
      for (UChar32 ch = it.getCodepoint(); ch <= it.getCodepointEnd() && ch < 0x100; ++ch, ++suites)
        EXPECT_FALSE(tenu(static_cast<char16_t>(ch))) << ch;
      continue;
    }
    const icu::UnicodeString& s = it.getString();
    bool latin1 = true;
    for (int32_t i = 0; i < s.length(); ++i) latin1 = latin1 && s.charAt(i) < 0x100;
    if (!latin1) continue;
    for (int32_t i = 1; i < s.length(); ++i, ++suites) EXPECT_FALSE(tenu(s.charAt(i))) << static_cast<int>(s.charAt(i));
  }
  // The middle dot follows "l" in a contraction; the letters stay.
  EXPECT_GT(suites, 0);
  EXPECT_TRUE(tenu(u'l'));
  EXPECT_TRUE(tenu(u'L'));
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
