#include "platform/Collation.h"

#include <unicode/coll.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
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

}  // namespace

int ComparerSansCasse(std::u16string_view a, std::u16string_view b) {
  return Comparer(icu::Collator::SECONDARY, a, b);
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

}  // namespace platform
