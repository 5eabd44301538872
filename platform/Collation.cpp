#include "platform/Collation.h"

#include <unicode/coll.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/usetiter.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

const icu::Locale& LocaleFixe() {
  static const icu::Locale locale("fr", "FR");
  return locale;
}

std::unique_ptr<icu::Collator> CreerCollateur(icu::Collator::ECollationStrength force) {
  UErrorCode err = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(LocaleFixe(), err));
  if (U_FAILURE(err) || !c) throw std::runtime_error("collateur ICU indisponible");
  c->setStrength(force);
  // Canonically equivalent forms (precomposed or combining accents) compare equal.
  c->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, err);
  return c;
}

icu::Collator& Collateur(icu::Collator::ECollationStrength force) {
  thread_local std::unique_ptr<icu::Collator> primaire, secondaire, tertiaire;
  auto& slot = force == icu::Collator::PRIMARY ? primaire
               : force == icu::Collator::SECONDARY ? secondaire
                                                   : tertiaire;
  if (!slot) slot = CreerCollateur(force);
  return *slot;
}

int Comparer(icu::Collator::ECollationStrength force, std::u16string_view a, std::u16string_view b) {
  UErrorCode err = U_ZERO_ERROR;
  const UCollationResult r = Collateur(force).compare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                      static_cast<int32_t>(b.size()), err);
  if (U_FAILURE(err)) return a < b ? -1 : (a == b ? 0 : 1);
  return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

std::string Cle(icu::Collator::ECollationStrength force, std::u16string_view s) {
  icu::Collator& c = Collateur(force);
  const icu::UnicodeString u(false, s.data(), static_cast<int32_t>(s.size()));
  std::string cle(s.size() * 2 + 16, '\0');
  int32_t n = c.getSortKey(u, reinterpret_cast<uint8_t*>(cle.data()), static_cast<int32_t>(cle.size()));
  if (n > static_cast<int32_t>(cle.size())) {
    cle.resize(static_cast<size_t>(n));
    n = c.getSortKey(u, reinterpret_cast<uint8_t*>(cle.data()), n);
  }
  // The key ends with a terminating zero that is not part of the order.
  cle.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
  return cle;
}

// The secondary-strength order of texts of ASCII only, as a rank per
// character. It holds when each character the table represents maps to one
// collation element of its own (no expansion, no contraction among ASCII
// characters) and characters of equal primary weight have equal secondary
// weights: ICU then compares the primary weights in turn, skipping the
// completely ignorable characters (control characters), the shorter sequence
// first, and the secondary level adds nothing. The ranks are read from the
// collator itself at first use, and any character that breaks these
// conditions is left to the collator (the contractions "L·" and "l·" of the
// locale hold a non-ASCII character, so texts that could meet them already
// go to it).
constexpr uint8_t kIgnorable = 0;
constexpr uint8_t kHorsTable = 0xFF;
struct TableAscii {
  std::array<uint8_t, 128> Rangs;
  bool Complete;  // every ASCII character represented
};

bool ToutAscii(const icu::UnicodeString& s) {
  for (int32_t i = 0; i < s.length(); ++i)
    if (s.charAt(i) >= 0x80) return false;
  return true;
}

// ASCII characters that take part in an expansion or in a contraction (or a
// prefix context) made only of ASCII characters.
std::array<bool, 128> HorsTableParLesRegles(icu::Collator& c, bool& echec) {
  std::array<bool, 128> exclus{};
  UErrorCode err = U_ZERO_ERROR;
  icu::UnicodeSet contractions, expansions;
  ucol_getContractionsAndExpansions(c.toUCollator(), contractions.toUSet(), expansions.toUSet(), true, &err);
  if (U_FAILURE(err)) {
    echec = true;
    return exclus;
  }
  for (char16_t ch = 0; ch < 0x80; ++ch) exclus[ch] = expansions.contains(ch) || contractions.contains(ch);
  icu::UnicodeSetIterator it(contractions);
  while (it.next()) {
    if (!it.isString() || !ToutAscii(it.getString())) continue;
    const icu::UnicodeString& s = it.getString();
    for (int32_t i = 0; i < s.length(); ++i) exclus[s.charAt(i)] = true;
  }
  return exclus;
}

std::array<uint8_t, 128> ConstruireRangs() {
  std::array<uint8_t, 128> table;
  table.fill(kHorsTable);
  bool echec = false;
  const std::array<bool, 128> exclus = HorsTableParLesRegles(Collateur(icu::Collator::SECONDARY), echec);
  if (echec) return table;
  auto secondaire = [](std::u16string_view a, std::u16string_view b) {
    return Comparer(icu::Collator::SECONDARY, a, b);
  };
  auto primaire = [](std::u16string_view a, std::u16string_view b) {
    return Comparer(icu::Collator::PRIMARY, a, b);
  };
  std::vector<std::u16string> pesants;
  for (char16_t ch = 0; ch < 0x80; ++ch) {
    if (exclus[ch]) continue;
    const std::u16string s(1, ch);
    if (secondaire(s, u"") == 0) {
      table[ch] = kIgnorable;
    } else if (primaire(s, u"") != 0) {
      pesants.push_back(s);
    }
    // Otherwise a secondary weight alone: left to the collator.
  }
  std::stable_sort(pesants.begin(), pesants.end(),
                   [&](const std::u16string& a, const std::u16string& b) { return secondaire(a, b) < 0; });
  uint8_t rang = 1;
  for (size_t i = 0; i < pesants.size(); ++i) {
    if (i > 0 && secondaire(pesants[i - 1], pesants[i]) != 0) {
      // Equal primaries told apart by their secondaries: the table cannot
      // say it, so it is not used at all.
      if (primaire(pesants[i - 1], pesants[i]) == 0) {
        std::array<uint8_t, 128> vide;
        vide.fill(kHorsTable);
        return vide;
      }
      ++rang;
    }
    table[pesants[i][0]] = rang;
  }
  return table;
}

// Out of line: the comparisons that use the table stay small.
[[gnu::noinline, gnu::cold]] TableAscii ConstruireTableAscii() {
  TableAscii t{ConstruireRangs(), false};
  t.Complete = std::find(t.Rangs.begin(), t.Rangs.end(), kHorsTable) == t.Rangs.end();
  return t;
}

const TableAscii& TableSansCasse() {
  static const TableAscii table = ConstruireTableAscii();
  return table;
}

inline bool DansLaTable(const TableAscii& table, std::u16string_view s) {
  char16_t bits = 0;
  for (char16_t c : s) bits |= c;
  if (bits >= 0x80) return false;
  return table.Complete ||
         std::none_of(s.begin(), s.end(), [&](char16_t c) { return table.Rangs[c] == kHorsTable; });
}


// -1, 0 or 1, or kIndecis when the table cannot say (an int rather than an
// optional, which the compiler returns through memory).
constexpr int kIndecis = 2;

int ComparerParTable(std::u16string_view a, std::u16string_view b) {
  const TableAscii& t = TableSansCasse();
  if (!DansLaTable(t, a) || !DansLaTable(t, b)) return kIndecis;
  const std::array<uint8_t, 128>& table = t.Rangs;
  // An identical beginning weighs the same on both sides.
  const size_t commun = static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
  size_t i = commun, j = commun;
  for (;;) {
    while (i < a.size() && table[a[i]] == kIgnorable) ++i;
    while (j < b.size() && table[b[j]] == kIgnorable) ++j;
    if (i == a.size() || j == b.size()) return (i == a.size() ? 0 : 1) - (j == b.size() ? 0 : 1);
    const uint8_t ra = table[a[i++]], rb = table[b[j++]];
    if (ra != rb) return ra < rb ? -1 : 1;
  }
}

}  // namespace

namespace detail {

int ComparerSansCasseParIcu(std::u16string_view a, std::u16string_view b) {
  return Comparer(icu::Collator::SECONDARY, a, b);
}

std::optional<int> ComparerSansCasseParTable(std::u16string_view a, std::u16string_view b) {
  const int r = ComparerParTable(a, b);
  if (r == kIndecis) return std::nullopt;
  return r;
}

}  // namespace detail

int ComparerSansCasse(std::u16string_view a, std::u16string_view b) {
  const int r = ComparerParTable(a, b);
  return r != kIndecis ? r : detail::ComparerSansCasseParIcu(a, b);
}

bool PoidsSansCasseParTable(std::u16string_view ATexte, uint8_t* ADestination, size_t& ANombre) {
  const TableAscii& t = TableSansCasse();
  if (!DansLaTable(t, ATexte)) return false;
  ANombre = 0;
  for (const char16_t c : ATexte)
    if (t.Rangs[c] != kIgnorable) ADestination[ANombre++] = t.Rangs[c];
  return true;
}

int ComparerSansCasseNiAccents(std::u16string_view a, std::u16string_view b) {
  return Comparer(icu::Collator::PRIMARY, a, b);
}

int ComparerAvecCasse(std::u16string_view a, std::u16string_view b) {
  return Comparer(icu::Collator::TERTIARY, a, b);
}

std::string CleSansCasse(std::u16string_view s) { return Cle(icu::Collator::SECONDARY, s); }

std::string CleSansCasseNiAccents(std::u16string_view s) { return Cle(icu::Collator::PRIMARY, s); }

std::u16string VersAscii(std::u16string_view s) {
  thread_local std::unique_ptr<icu::Transliterator> translit;
  if (!translit) {
    UErrorCode err = U_ZERO_ERROR;
    translit.reset(icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, err));
    if (U_FAILURE(err) || !translit) throw std::runtime_error("translittération ICU indisponible");
  }
  icu::UnicodeString u(s.data(), static_cast<int32_t>(s.size()));
  translit->transliterate(u);
  std::u16string r;
  r.reserve(static_cast<size_t>(u.length()));
  for (int32_t i = 0; i < u.length(); ++i) {
    const char16_t c = u.charAt(i);
    if (c < 0x80) {
      r.push_back(c);
    } else {
      // A surrogate pair is one character: one "?".
      if (U16_IS_LEAD(c) && i + 1 < u.length() && U16_IS_TRAIL(u.charAt(i + 1))) ++i;
      r.push_back(u'?');
    }
  }
  return r;
}

std::u16string EnMajuscules(std::u16string_view s) {
  // ASCII text, most logins, needs no locale.
  if (std::all_of(s.begin(), s.end(), [](char16_t c) { return c < 0x80; })) {
    std::u16string r(s);
    for (char16_t& c : r)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    return r;
  }
  icu::UnicodeString u(s.data(), static_cast<int32_t>(s.size()));
  u.toUpper(LocaleFixe());
  if (u.isEmpty()) return {};
  return std::u16string(u.getBuffer(), static_cast<size_t>(u.length()));
}

std::u16string EnMinuscules(std::u16string_view s) {
  std::u16string r(s);
  for (size_t i = 0; i < r.size(); ++i) {
    const char16_t c = r[i];
    if (c < 0x80) {
      if (c >= u'A' && c <= u'Z') r[i] = static_cast<char16_t>(c + 32);
      continue;
    }
    // A surrogate pair folds as one character, and keeps its two units only
    // when its lower case needs two as well.
    if (U16_IS_LEAD(c) && i + 1 < r.size() && U16_IS_TRAIL(r[i + 1])) {
      const UChar32 m = u_tolower(U16_GET_SUPPLEMENTARY(c, r[i + 1]));
      if (U16_LENGTH(m) == 2) {
        r[i] = U16_LEAD(m);
        r[i + 1] = U16_TRAIL(m);
      }
      ++i;
      continue;
    }
    const UChar32 m = u_tolower(c);
    if (U16_LENGTH(m) == 1) r[i] = static_cast<char16_t>(m);
  }
  return r;
}

}  // namespace platform
