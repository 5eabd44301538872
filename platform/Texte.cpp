#include "platform/Texte.h"

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {
constexpr char32_t kRemplacement = 0xFFFD;

// One or two units at d; answers how many. A pair takes 4 bytes of UTF-8,
// so a text never has more units than bytes.
size_t EcrireUtf16(char16_t* d, char32_t c) {
  if (c < 0x10000) {
    d[0] = static_cast<char16_t>(c);
    return 1;
  }
  c -= 0x10000;
  d[0] = static_cast<char16_t>(0xD800 + (c >> 10));
  d[1] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  return 2;
}

// At most 4 bytes at d; answers the bytes written.
size_t EcrireUtf8(char* d, char32_t c) {
  if (c < 0x80) {
    d[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    d[0] = static_cast<char>(0xC0 | (c >> 6));
    d[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    d[0] = static_cast<char>(0xE0 | (c >> 12));
    d[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    d[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  d[0] = static_cast<char>(0xF0 | (c >> 18));
  d[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  d[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  d[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}
}  // namespace

namespace {
// Widens the eight bytes of a block to eight units at d.
inline void Elargir8(const unsigned char* o, char16_t* d) {
#if defined(__SSE2__)
  const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(o));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(v, _mm_setzero_si128()));
#else
  for (int m = 0; m < 8; ++m) d[m] = o[m];
#endif
}

// Copies the ASCII units at the start of s[0, n) to d as bytes; their number.
// Sixteen, then eight at a time: answers are mostly ASCII and run to
// kilobytes.
inline size_t RetrecirAscii(const char16_t* s, size_t n, char* d) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i haut = _mm_set1_epi16(static_cast<short>(0xFF80));
  for (; i + 16 <= n; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 8));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(_mm_or_si128(a, b), haut), _mm_setzero_si128())) != 0xFFFF)
      break;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(a, b));
  }
  for (; i + 8 <= n; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, haut), _mm_setzero_si128())) != 0xFFFF) break;
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(v, v));
  }
#endif
  for (; i < n && s[i] < 0x80; ++i) d[i] = static_cast<char>(s[i]);
  return i;
}
}  // namespace

size_t Utf8VersUtf16Dans(std::string_view s, char16_t* d) {
  const size_t n = s.size();
  const auto* octets = reinterpret_cast<const unsigned char*>(s.data());
  size_t i = 0, k = 0;
  while (i < n) {
    // Sixteen, then eight bytes at a time while as many remain: the block is
    // widened whole (k <= i, so the units fit) and the position passes its
    // leading ASCII bytes; a byte from 0x80 up is decoded below.
#if defined(__SSE2__)
    if (i + 16 <= n) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(octets + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_unpacklo_epi8(v, _mm_setzero_si128()));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k + 8), _mm_unpackhi_epi8(v, _mm_setzero_si128()));
      const auto hauts = static_cast<unsigned>(_mm_movemask_epi8(v));
      if (!hauts) {
        i += 16;
        k += 16;
        continue;
      }
      const auto ascii = static_cast<size_t>(std::countr_zero(hauts));
      i += ascii;
      k += ascii;
    } else if (i + 8 <= n) {
#else
    if (i + 8 <= n) {
#endif
      uint64_t bloc;
      std::memcpy(&bloc, octets + i, 8);
      Elargir8(octets + i, d + k);
      const uint64_t hauts = bloc & 0x8080808080808080ull;
      if (!hauts) {
        i += 8;
        k += 8;
        continue;
      }
      const size_t ascii = static_cast<size_t>(std::countr_zero(hauts)) / 8;
      i += ascii;
      k += ascii;
    } else {
      // Fewer than eight left: the text's last eight bytes, past the ones
      // already read, usually end it in ASCII, widened at once.
      const size_t r = n - i;
      if (n >= 8) {
        uint64_t fin;
        std::memcpy(&fin, octets + n - 8, 8);
        if (!((fin >> (8 * (8 - r))) & 0x8080808080808080ull)) {
          char16_t u[8];
          Elargir8(octets + n - 8, u);
          const char16_t* reste = u + (8 - r);
          if (r >= 4) {
            std::memcpy(d + k, reste, 8);
            std::memcpy(d + k + r - 4, reste + r - 4, 8);
          } else {
            for (size_t m = 0; m < r; ++m) d[k + m] = reste[m];
          }
          k += r;
          break;
        }
      }
      if (octets[i] < 0x80) {
        d[k++] = octets[i++];
        continue;
      }
    }
    const unsigned char b = octets[i];
    // The two-byte form of accented Latin letters, in line.
    if (b >= 0xC2 && b < 0xE0 && i + 1 < n && (octets[i + 1] & 0xC0) == 0x80) {
      d[k++] = static_cast<char16_t>(((b & 0x1F) << 6) | (octets[i + 1] & 0x3F));
      i += 2;
      continue;
    }
    int suite;
    char32_t c;
    char32_t minimum;
    if ((b & 0xE0) == 0xC0) {
      suite = 1; c = b & 0x1F; minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      suite = 2; c = b & 0x0F; minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      suite = 3; c = b & 0x07; minimum = 0x10000;
    } else {
      d[k++] = static_cast<char16_t>(kRemplacement);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool valide = true;
    for (int m = 0; m < suite; ++m, ++j) {
      if (j >= n || (octets[j] & 0xC0) != 0x80) {
        valide = false;
        break;
      }
      c = (c << 6) | (octets[j] & 0x3F);
    }
    if (!valide || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      d[k++] = static_cast<char16_t>(kRemplacement);
      i = j;  // a broken sequence resumes at the byte that broke it
      continue;
    }
    k += EcrireUtf16(d + k, c);
    i = j;
  }
  return k;
}

void Utf8VersUtf16Dans(std::string_view s, std::u16string& out) {
  // A text never has more units than bytes: written through a pointer into
  // the buffer already there, then cut to what was written.
  out.resize(s.size());
  out.resize(Utf8VersUtf16Dans(s, out.data()));
}

std::u16string Utf8VersUtf16(std::string_view s) {
  std::u16string out;
  Utf8VersUtf16Dans(s, out);
  return out;
}

size_t Utf16VersUtf8Dans(std::u16string_view s, char* d) {
  const size_t n = s.size();
  size_t fait = 0;
  for (size_t i = 0; i < n; ++i) {
    const size_t ascii = RetrecirAscii(s.data() + i, n - i, d + fait);
    i += ascii;
    fait += ascii;
    if (i >= n) break;
    char32_t c = s[i];
    // ASCII, then the two- and three-byte forms of most accented texts,
    // written in line; pairs and lone surrogates go the long way.
    if (c < 0x80) {
      d[fait++] = static_cast<char>(c);
      continue;
    }
    if (c < 0x800) {
      d[fait] = static_cast<char>(0xC0 | (c >> 6));
      d[fait + 1] = static_cast<char>(0x80 | (c & 0x3F));
      fait += 2;
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
        ++i;
      } else {
        c = kRemplacement;
      }
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      c = kRemplacement;
    }
    fait += EcrireUtf8(d + fait, c);
  }
  return fait;
}

void AjouterUtf16VersUtf8(std::u16string_view s, std::string& out) {
  const size_t debut = out.size();
  // Names, numbers and most values are ASCII: sized exactly, a short one
  // stays in the string's own buffer instead of the heap its UTF-8 bound
  // would take. From the first other unit on, the rest takes that bound.
  out.resize(debut + s.size());
  char* d = out.data() + debut;
  const size_t i = RetrecirAscii(s.data(), s.size(), d);
  if (i == s.size()) return;
  const size_t avant = debut + i;
  out.resize(avant + TailleMaxUtf8(s.size() - i));
  out.resize(avant + Utf16VersUtf8Dans(s.substr(i), out.data() + avant));
}

std::string Utf16VersUtf8(std::u16string_view s) {
  std::string out;
  AjouterUtf16VersUtf8(s, out);
  return out;
}

}  // namespace platform
