#include "platform/Collation.h"

#include <unicode/coll.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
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

std::string Cle(icu::Collator::ECollationStrength force, std::u16string_view s);

// On a collator error: the order of the sort keys, which indexes already
// hold, never that of the code units.
int ComparerEnRepli(icu::Collator::ECollationStrength force, std::u16string_view a, std::u16string_view b) {
  const int c = Cle(force, a).compare(Cle(force, b));
  return c < 0 ? -1 : (c == 0 ? 0 : 1);
}

int Comparer(icu::Collator::ECollationStrength force, std::u16string_view a, std::u16string_view b) {
  UErrorCode err = U_ZERO_ERROR;
  const UCollationResult r = Collateur(force).compare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                      static_cast<int32_t>(b.size()), err);
  if (U_FAILURE(err)) return ComparerEnRepli(force, a, b);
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

// The secondary-strength order and sort keys of texts of Latin-1, as a
// weight per character. It holds for the characters that map to one
// collation element with the common secondary weight (or to none at all, the
// completely ignorable ones) and that meet no contraction among the table's
// characters: ICU then compares the primary weights in turn, ignorable
// characters skipped, the shorter sequence first, and the secondary level
// adds nothing. Accented letters (a primary and an accent's secondary),
// ligatures (several elements) and the second character of a contraction
// ("·" after "l") are left to the collator, and so is any text that holds
// one. The weights are read from the collator's own single-character keys at
// first use, and checked against it.
constexpr uint8_t kIgnorable = 0;
constexpr uint8_t kHorsTable = 0xFF;
constexpr size_t kCaracteres = 0x100;
struct TableLatin1 {
  std::array<uint8_t, kCaracteres> Rangs;       // order of the primaries, from 1
  std::array<uint32_t, kCaracteres> Primaires;  // the key's bytes, big-endian, zero-padded
  // Primaries whose lead byte the keys write once for a run of them.
  std::array<bool, kCaracteres> Compressibles;
  bool AsciiComplet;  // every ASCII character represented
  bool Cles;          // the keys below are the collator's own
};

// Level separator and primary compression bytes of ICU's sort keys, and its
// run-length form of the common secondary weight.
constexpr uint8_t kSeparateurNiveau = 0x01;
constexpr uint8_t kFinCompressionBas = 0x03;
constexpr uint8_t kFinCompressionHaut = 0xFF;
constexpr uint8_t kSecondaireCommun = 0x05;
constexpr uint8_t kSecondaireMilieu = 0x25;
constexpr unsigned kSecondairesParOctet = 0x21;

// The text's key as ICU writes it at secondary strength, terminator left
// out, appended to `cle`; every character in the table.
void AjouterCleParTable(const TableLatin1& t, std::u16string_view s, std::string& cle) {
  uint32_t precedente = 0;  // last compressible primary, 0 after any other
  unsigned communs = 0;
  for (const char16_t c : s) {
    if (t.Rangs[c] == kIgnorable) continue;
    ++communs;
    const uint32_t p = t.Primaires[c];
    const uint8_t tete = static_cast<uint8_t>(p >> 24);
    if (!t.Compressibles[c] || tete != precedente >> 24) {
      if (precedente != 0) {
        if (p < precedente) {
          if (tete > 0x02) cle.push_back(static_cast<char>(kFinCompressionBas));
        } else {
          cle.push_back(static_cast<char>(kFinCompressionHaut));
        }
      }
      cle.push_back(static_cast<char>(tete));
      precedente = t.Compressibles[c] ? p : 0;
    }
    for (int decalage = 16; decalage >= 0; decalage -= 8) {
      const uint8_t octet = static_cast<uint8_t>(p >> decalage);
      if (octet == 0) break;
      cle.push_back(static_cast<char>(octet));
    }
  }
  cle.push_back(static_cast<char>(kSeparateurNiveau));
  if (communs == 0) return;
  --communs;
  for (; communs >= kSecondairesParOctet; communs -= kSecondairesParOctet)
    cle.push_back(static_cast<char>(kSecondaireMilieu));
  cle.push_back(static_cast<char>(kSecondaireCommun + communs));
}

void CleParTable(const TableLatin1& t, std::u16string_view s, std::string& cle) {
  cle.clear();
  AjouterCleParTable(t, s, cle);
}

std::string CleIcu(std::u16string_view s) { return Cle(icu::Collator::SECONDARY, s); }

// Leaves out of the table the characters that weigh otherwise after another
// of its characters than alone: those that follow it in a contraction or have
// a prefix context. A text of the table's characters without them never
// meets either. Every pair of them must have the collator's key: asked of
// one text of all the pairs of a first character, then pair by pair where
// that text's key differs. (Enumerating the collator's contractions walks the
// whole of Unicode, which cost more than the rest of a start.) False when a
// text's key differs and no character left out explains it.
bool ExclureSuitesDeContractions(TableLatin1& t) {
  std::vector<char16_t> tenus;
  for (char16_t ch = 0; ch < kCaracteres; ++ch)
    if (t.Rangs[ch] != kHorsTable) tenus.push_back(ch);
  std::array<bool, kCaracteres> exclus{}, inexpliques{};
  std::u16string paires;
  std::string calculee;
  for (const char16_t x : tenus) {
    paires.clear();
    for (const char16_t y : tenus) paires += {x, y};
    CleParTable(t, paires, calculee);
    if (calculee == CleIcu(paires)) continue;
    bool explique = false;
    for (const char16_t y : tenus) {
      const char16_t paire[] = {x, y};
      CleParTable(t, std::u16string_view(paire, 2), calculee);
      if (calculee != CleIcu(std::u16string_view(paire, 2))) explique = exclus[y] = true;
    }
    // Else it lies in a pair of another character followed by this one.
    inexpliques[x] = !explique;
  }
  for (const char16_t ch : tenus)
    if (inexpliques[ch] && !exclus[ch]) return false;
  for (const char16_t ch : tenus)
    if (exclus[ch]) t.Rangs[ch] = kHorsTable;
  // The ranks closed up, as if those characters had never been weighed.
  std::array<bool, kCaracteres> pris{};
  for (const uint8_t r : t.Rangs)
    if (r != kHorsTable) pris[r] = true;
  std::array<uint8_t, kCaracteres> serres{};
  uint8_t rang = 0;
  for (size_t r = 1; r < kHorsTable; ++r)
    if (pris[r]) serres[r] = ++rang;
  for (uint8_t& r : t.Rangs)
    if (r != kHorsTable && r != kIgnorable) r = serres[r];
  return true;
}

TableLatin1 ConstruireTable() {
  TableLatin1 t{};
  t.Rangs.fill(kHorsTable);
  t.Cles = false;
  std::vector<char16_t> pesants, ignorables;
  for (char16_t ch = 0; ch < kCaracteres; ++ch) {
    const std::string cle = CleIcu(std::u16string_view(&ch, 1));
    if (cle.size() == 1 && cle[0] == static_cast<char>(kSeparateurNiveau)) {
      ignorables.push_back(ch);
      continue;
    }
    // One primary of one to four bytes, then the common secondary alone.
    const size_t n = cle.size();
    if (n < 3 || n > 6 || cle[n - 2] != static_cast<char>(kSeparateurNiveau) ||
        cle[n - 1] != static_cast<char>(kSecondaireCommun))
      continue;
    uint32_t p = 0;
    for (size_t k = 0; k < 4; ++k) p = (p << 8) | (k < n - 2 ? static_cast<uint8_t>(cle[k]) : 0u);
    if ((p >> 24) <= kSeparateurNiveau || std::memchr(cle.data(), kSeparateurNiveau, n - 2)) continue;
    t.Primaires[ch] = p;
    pesants.push_back(ch);
  }
  for (const char16_t ch : ignorables) t.Rangs[ch] = kIgnorable;
  std::stable_sort(pesants.begin(), pesants.end(),
                   [&](char16_t a, char16_t b) { return t.Primaires[a] < t.Primaires[b]; });
  uint8_t rang = 0;
  for (size_t i = 0; i < pesants.size(); ++i) {
    const char16_t ch = pesants[i];
    const std::u16string_view s(&ch, 1);
    if (i == 0 || t.Primaires[pesants[i - 1]] != t.Primaires[ch]) ++rang;
    // The order of the weights must be the collator's.
    const int attendu = i == 0 || t.Primaires[pesants[i - 1]] != t.Primaires[ch] ? -1 : 0;
    if ((i > 0 && Comparer(icu::Collator::SECONDARY, std::u16string_view(&pesants[i - 1], 1), s) != attendu) ||
        rang == kHorsTable) {
      TableLatin1 vide{};
      vide.Rangs.fill(kHorsTable);
      return vide;
    }
    t.Rangs[ch] = rang;
    // Whether a run of the same lead byte writes it once, from the collator's
    // key of the character twice; a character neither way fits is left out.
    const std::u16string deux(2, ch);
    const std::string cle = CleIcu(deux);
    std::string calculee;
    bool trouve = false;
    for (const bool essai : {false, true}) {
      t.Compressibles[ch] = essai;
      CleParTable(t, deux, calculee);
      if (calculee == cle) {
        trouve = true;
        break;
      }
    }
    if (!trouve) t.Rangs[ch] = kHorsTable;
  }
  // Long runs of common secondaries, which the keys write in several bytes.
  t.Cles = true;
  for (const size_t longueur : {33u, 34u, 67u, 70u}) {
    const std::u16string s(longueur, u'a');
    std::string calculee;
    if (t.Rangs[u'a'] == kHorsTable || t.Rangs[u'a'] == kIgnorable) {
      t.Cles = false;
      break;
    }
    CleParTable(t, s, calculee);
    if (calculee != CleIcu(s)) t.Cles = false;
  }
  if (!t.Cles || !ExclureSuitesDeContractions(t)) {
    TableLatin1 vide{};
    vide.Rangs.fill(kHorsTable);
    return vide;
  }
  return t;
}

// Out of line: the comparisons that use the table stay small.
[[gnu::noinline, gnu::cold]] TableLatin1 ConstruireTableLatin1() {
  TableLatin1 t = ConstruireTable();
  t.AsciiComplet = std::none_of(t.Rangs.begin(), t.Rangs.begin() + 0x80, [](uint8_t r) { return r == kHorsTable; });
  return t;
}

[[gnu::always_inline]] inline const TableLatin1& TableSansCasse() {
  static const TableLatin1 table = ConstruireTableLatin1();
  return table;
}

// Four units read as one word: the comparisons below take texts four units
// at a time.
inline uint64_t Quatre(const char16_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
// Bits that no unit of ASCII, then of Latin-1, has, in each of a word's four units.
constexpr uint64_t kHorsAscii = 0xFF80FF80FF80FF80ull;
constexpr uint64_t kHorsLatin1 = 0xFF00FF00FF00FF00ull;

// The OR by lane of a text's units from `debut` on, maybe with some before
// it: a text of four units or more is read by words, the last one ending
// with the text.
inline uint64_t Bits(std::u16string_view s, size_t debut) {
  const char16_t* const p = s.data();
  const size_t n = s.size();
  uint64_t bits = 0;
  if (n < 4) {
    for (size_t i = debut; i < n; ++i) bits |= p[i];
    return bits;
  }
  for (size_t i = debut; i + 4 < n; i += 4) bits |= Quatre(p + i);
  return bits | Quatre(p + n - 4);
}

// Whether every unit of the texts is in the table, `bits` being their OR by lane.
inline bool DansLaTable(const TableLatin1& table, uint64_t bits, std::u16string_view a, std::u16string_view b = {}) {
  if ((bits & kHorsAscii) == 0 && table.AsciiComplet) return true;
  if (bits & kHorsLatin1) return false;
  const auto tenu = [&](char16_t c) { return table.Rangs[c] != kHorsTable; };
  return std::all_of(a.begin(), a.end(), tenu) && std::all_of(b.begin(), b.end(), tenu);
}

inline bool DansLaTable(const TableLatin1& table, std::u16string_view s) {
  return DansLaTable(table, Bits(s, 0), s);
}

// Index of the first unit in which two differing words differ.
inline size_t PremiereDifference(uint64_t x, uint64_t y) {
  if constexpr (std::endian::native == std::endian::little) return static_cast<size_t>(std::countr_zero(x ^ y)) / 16;
  else return static_cast<size_t>(std::countl_zero(x ^ y)) / 16;
}

// -1, 0 or 1, or kIndecis when the table cannot say (an int rather than an
// optional, which the compiler returns through memory).
constexpr int kIndecis = 2;

// Inlined in each comparison that takes it: the call cost about a tenth of a short one.
[[gnu::always_inline]] inline int ComparerParTable(std::u16string_view a, std::u16string_view b) {
  const TableLatin1& t = TableSansCasse();
  const char16_t* const pa = a.data();
  const char16_t* const pb = b.data();
  const size_t n = std::min(a.size(), b.size());
  // An identical beginning weighs the same on both sides: it is skipped four
  // units at a time, and its units are looked at once for both texts.
  size_t commun = 0;
  uint64_t bits = 0;
  if (n < 4) {
    while (commun < n && pa[commun] == pb[commun]) bits |= pa[commun++];
  } else {
    while (commun < n) {
      // The last word ends with the shorter text, over units already found alike.
      const size_t mot = std::min(commun, n - 4);
      const uint64_t x = Quatre(pa + mot), y = Quatre(pb + mot);
      bits |= x;
      if (x != y) {
        commun = mot + PremiereDifference(x, y);
        break;
      }
      commun = mot + 4;
    }
  }
  bits |= Bits(a, commun) | Bits(b, commun);
  if (!DansLaTable(t, bits, a, b)) return kIndecis;
  const std::array<uint8_t, kCaracteres>& table = t.Rangs;
  size_t i = commun, j = commun;
  for (;;) {
    while (i < a.size() && table[pa[i]] == kIgnorable) ++i;
    while (j < b.size() && table[pb[j]] == kIgnorable) ++j;
    if (i == a.size() || j == b.size()) return (i == a.size() ? 0 : 1) - (j == b.size() ? 0 : 1);
    const uint8_t ra = table[pa[i++]], rb = table[pb[j++]];
    if (ra != rb) return ra < rb ? -1 : 1;
  }
}

}  // namespace

namespace detail {

int ComparerSansCasseParIcu(std::u16string_view a, std::u16string_view b) {
  return Comparer(icu::Collator::SECONDARY, a, b);
}

int ComparerSansCasseNiAccentsParIcu(std::u16string_view a, std::u16string_view b) {
  return Comparer(icu::Collator::PRIMARY, a, b);
}

int ComparerSansCasseEnRepli(std::u16string_view a, std::u16string_view b) {
  return ComparerEnRepli(icu::Collator::SECONDARY, a, b);
}

int ComparerSansCasseNiAccentsEnRepli(std::u16string_view a, std::u16string_view b) {
  return ComparerEnRepli(icu::Collator::PRIMARY, a, b);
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
  const TableLatin1& t = TableSansCasse();
  if (!DansLaTable(t, ATexte)) return false;
  // Each weight written, then kept by counting it: no branch per unit (an
  // ignorable one is overwritten by the next, within the text's size).
  size_t n = 0;
  for (const char16_t c : ATexte) {
    const uint8_t r = t.Rangs[c];
    ADestination[n] = r;
    n += r != kIgnorable;
  }
  ANombre = n;
  return true;
}

// The table holds only characters of the common secondary weight, so
// wherever it decides, the secondary strength adds nothing to the primary.
int ComparerSansCasseNiAccents(std::u16string_view a, std::u16string_view b) {
  const int r = ComparerParTable(a, b);
  return r != kIndecis ? r : detail::ComparerSansCasseNiAccentsParIcu(a, b);
}

int ComparerAvecCasse(std::u16string_view a, std::u16string_view b) {
  return Comparer(icu::Collator::TERTIARY, a, b);
}

std::string CleSansCasse(std::u16string_view s) {
  const TableLatin1& t = TableSansCasse();
  if (!t.Cles || !DansLaTable(t, s)) return Cle(icu::Collator::SECONDARY, s);
  std::string cle;
  cle.reserve(s.size() * 2 + 4);
  CleParTable(t, s, cle);
  return cle;
}

void AjouterCleSansCasse(std::u16string_view s, std::string& cle) {
  const TableLatin1& t = TableSansCasse();
  if (t.Cles && DansLaTable(t, s)) AjouterCleParTable(t, s, cle);
  else cle += Cle(icu::Collator::SECONDARY, s);
}

namespace detail {
std::string CleSansCasseParIcu(std::u16string_view s) { return Cle(icu::Collator::SECONDARY, s); }
bool CleSansCasseParTable(std::u16string_view s, std::string& ACle) {
  const TableLatin1& t = TableSansCasse();
  if (!t.Cles || !DansLaTable(t, s)) return false;
  CleParTable(t, s, ACle);
  return true;
}
}  // namespace detail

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
