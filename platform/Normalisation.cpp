#include "platform/Normalisation.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <stdexcept>

namespace platform {
namespace {

bool EstMarque(UChar32 c) { return u_getCombiningClass(c) != 0 || u_charType(c) == U_NON_SPACING_MARK; }

// The ASCII letter left once the marks of the decomposition are dropped, or "?".
char16_t Replier(const icu::Normalizer2& nfd, UChar32 c) {
  icu::UnicodeString d;
  if (!nfd.getDecomposition(c, d)) return u'?';
  UChar32 reste = -1;
  for (int32_t k = 0; k < d.length(); k = d.moveIndex32(k, 1)) {
    const UChar32 x = d.char32At(k);
    if (EstMarque(x)) continue;
    if (reste >= 0) return u'?';  // more than one letter: never split
    reste = x;
  }
  return reste >= 0 && reste < 0x80 ? static_cast<char16_t>(reste) : u'?';
}

}  // namespace

std::u16string VersAsciiUnPourUn(std::u16string_view s) {
  std::u16string r;
  r.reserve(s.size());
  const icu::Normalizer2* nfd = nullptr;
  for (size_t i = 0; i < s.size();) {
    UChar32 c;
    U16_NEXT(s.data(), i, s.size(), c);
    if (c < 0x80) {
      r.push_back(static_cast<char16_t>(c));
      continue;
    }
    if (!nfd) {
      UErrorCode err = U_ZERO_ERROR;
      nfd = icu::Normalizer2::getNFDInstance(err);
      if (U_FAILURE(err) || !nfd) throw std::runtime_error("normalisation ICU indisponible");
    }
    if (!EstMarque(c)) r.push_back(Replier(*nfd, c));  // a lone mark is dropped like the others
  }
  return r;
}

}  // namespace platform
