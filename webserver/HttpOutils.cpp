#include "webserver/HttpOutils.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <ctime>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "webserver/TypesMIME.h"

namespace webserver {

using core::String;
using core::StringView;

String MinusculeAscii(StringView ATexte) {
  String r(ATexte);
  for (auto& c : r)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return r;
}

bool EgalSansCasseAscii(StringView A, StringView B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char16_t a = A[i], b = B[i];
    if (a >= u'A' && a <= u'Z') a = static_cast<char16_t>(a + 32);
    if (b >= u'A' && b <= u'Z') b = static_cast<char16_t>(b + 32);
    if (a != b) return false;
  }
  return true;
}

String EchapperHtml(StringView ATexte) {
  String r;
  r.reserve(ATexte.size());
  for (char16_t c : ATexte) {
    switch (c) {
      case u'<': r += u"&lt;"; break;
      case u'>': r += u"&gt;"; break;
      case u'&': r += u"&amp;"; break;
      case u'"': r += u"&quot;"; break;
      case u'\'': r += u"&#39;"; break;
      default: r.push_back(c);
    }
  }
  return r;
}

std::string EchapperHtmlUtf8(std::string_view ATexte) {
  std::string r;
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // A run of characters kept as they are goes in at once.
    const size_t fin = std::min(ATexte.find_first_of("<>&\"'", i), ATexte.size());
    r.append(ATexte.data() + i, fin - i);
    if (fin == ATexte.size()) break;
    i = fin;
    switch (ATexte[i]) {
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '&': r += "&amp;"; break;
      case '"': r += "&quot;"; break;
      default: r += "&#39;"; break;
    }
  }
  return r;
}

namespace {
// The journal's escapes, and with AHtml the HTML ones over them in the same
// pass: the journal's escapes hold no character HTML escapes, so escaping a
// byte once, for whichever applies, gives what the two passes in turn give.
// Per byte, whether it is escaped: bit 1 by the journal, bit 2 by HTML.
constexpr std::array<unsigned char, 256> kEchappes = [] {
  std::array<unsigned char, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[c] = 1;
  t[0x7F] = t['\\'] = t[0xE2] = 1;
  for (unsigned char c : {'<', '>', '&', '"', '\''}) t[c] = 2;
  return t;
}();

// The end of the run of bytes kept as they are from i: sixteen bytes at a
// time where SSE2 is, the same bytes as kEchappes tells, then byte by byte.
size_t FinGardes(std::string_view ATexte, size_t i, bool AHtml) {
  const unsigned char masque = AHtml ? 3 : 1;
#if defined(__SSE2__)
  const auto egal = [](__m128i v, char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
  for (; i + 16 <= ATexte.size(); i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ATexte.data() + i));
    // Below 0x20: the unsigned minimum with 0x1F is the byte itself.
    __m128i echappe = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(0x1F)), v);
    echappe = _mm_or_si128(echappe, _mm_or_si128(egal(v, '\x7F'), _mm_or_si128(egal(v, '\\'), egal(v, '\xE2'))));
    if (AHtml)
      echappe = _mm_or_si128(_mm_or_si128(echappe, _mm_or_si128(egal(v, '<'), egal(v, '>'))),
                             _mm_or_si128(egal(v, '&'), _mm_or_si128(egal(v, '"'), egal(v, '\''))));
    if (const int m = _mm_movemask_epi8(echappe))
      return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(m)));
  }
#endif
  while (i < ATexte.size() && !(kEchappes[static_cast<unsigned char>(ATexte[i])] & masque)) ++i;
  return i;
}

void EchapperJournalDans(std::string_view ATexte, std::string& r, bool AHtml) {
  r.reserve(r.size() + ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // A run of characters kept as they are goes in at once.
    const size_t fin = FinGardes(ATexte, i, AHtml);
    r.append(ATexte.data() + i, fin - i);
    if (fin == ATexte.size()) return;
    i = fin;
    const auto c = static_cast<unsigned char>(ATexte[i]);
    if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else if (c == '\t') r += "\\t";
    else if (c == '\\') r += "\\\\";
    else if (c < 0x20 || c == 0x7F) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", static_cast<unsigned>(c));
      r += b;
    } else if (c == 0xE2 && ATexte.substr(i + 1, 1) == "\x80" && i + 2 < ATexte.size() &&
               (ATexte[i + 2] == '\xA8' || ATexte[i + 2] == '\xA9')) {
      // U+2028 and U+2029, which some readers take for line ends.
      r += ATexte[i + 2] == '\xA8' ? "\\x2028" : "\\x2029";
      i += 2;
    } else if (c == '<') r += "&lt;";
    else if (c == '>') r += "&gt;";
    else if (c == '&') r += "&amp;";
    else if (c == '"') r += "&quot;";
    else if (c == '\'') r += "&#39;";
    else r.push_back(static_cast<char>(c));
  }
}
}  // namespace

void AjouterEchappeJournal(std::string_view ATexte, std::string& r) { EchapperJournalDans(ATexte, r, false); }

void AjouterEchappeJournalHtml(std::string_view ATexte, std::string& r) { EchapperJournalDans(ATexte, r, true); }

std::string EchapperJournal(std::string_view ATexte) {
  std::string r;
  AjouterEchappeJournal(ATexte, r);
  return r;
}

std::string TexteUtf8(std::string_view AOctets) {
  for (const char c : AOctets)
    if (static_cast<unsigned char>(c) >= 0x80) return platform::U8(platform::U16(AOctets));
  return std::string(AOctets);
}

String TexteHeure(core::TDateTime ADate) {
  int h, n, s, ms;
  platform::DecoderHeure(ADate, h, n, s, ms);
  char b[16];
  std::snprintf(b, sizeof b, "%02d:%02d:%02d", h, n, s);
  return platform::U16(b);
}

std::string TexteHeureUtf8(core::TDateTime ADate) {
  int h, n, s, ms;
  platform::DecoderHeure(ADate, h, n, s, ms);
  // Two digits each, as "%02d" writes a value of 0 to 99.
  if (h < 0 || h > 99 || n < 0 || n > 99 || s < 0 || s > 99) return platform::U8(TexteHeure(ADate));
  const auto deux = [](int v, char* d) {
    d[0] = static_cast<char>('0' + v / 10);
    d[1] = static_cast<char>('0' + v % 10);
  };
  std::string r(8, ':');
  deux(h, r.data());
  deux(n, r.data() + 3);
  deux(s, r.data() + 6);
  return r;
}

String TexteJour(core::TDateTime ADate) {
  int a, m, j;
  platform::DecoderDate(ADate, a, m, j);
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", a, m, j);
  return platform::U16(b);
}

String TexteMois(core::TDateTime ADate) { return TexteJour(ADate).substr(0, 7); }

namespace {
constexpr const char* kJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

std::string DateHttp(int64_t ASecondes) {
  const time_t t = static_cast<time_t>(ASecondes);
  tm d{};
  gmtime_r(&t, &d);
  const int annee = d.tm_year + 1900;
  if (annee < 0 || annee > 9999) {
    char b[48];
    std::snprintf(b, sizeof b, "%s, %02d %s %04d %02d:%02d:%02d GMT", kJours[d.tm_wday % 7], d.tm_mday, kMois[d.tm_mon % 12],
                  annee, d.tm_hour, d.tm_min, d.tm_sec);
    return b;
  }
  // Written in place rather than through printf: every file's answer
  // carries one, and the format is fixed.
  std::string r = "Sun, 00 Jan 0000 00:00:00 GMT";
  auto chiffres = [&r](size_t position, int valeur, int n) {
    for (int i = n - 1; i >= 0; --i, valeur /= 10) r[position + static_cast<size_t>(i)] = static_cast<char>('0' + valeur % 10);
  };
  r.replace(0, 3, kJours[d.tm_wday % 7]);
  chiffres(5, d.tm_mday, 2);
  r.replace(8, 3, kMois[d.tm_mon % 12]);
  chiffres(12, annee, 4);
  chiffres(17, d.tm_hour, 2);
  chiffres(20, d.tm_min, 2);
  chiffres(23, d.tm_sec, 2);
  return r;
}

std::optional<int64_t> LireDateHttp(std::string_view t) {
  // "Sun, 06 Nov 1994 08:49:37 GMT": 29 characters, fixed places.
  if (t.size() != 29 || t[3] != ',' || t[4] != ' ' || t[7] != ' ' || t[11] != ' ' || t[16] != ' ' || t[19] != ':' ||
      t[22] != ':' || t.substr(25) != " GMT")
    return std::nullopt;
  auto nombre = [&](size_t debut, size_t n, int& v) {
    v = 0;
    for (size_t i = debut; i < debut + n; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      v = v * 10 + (t[i] - '0');
    }
    return true;
  };
  int mois = -1;
  for (int i = 0; i < 12; ++i)
    if (t.substr(8, 3) == kMois[i]) mois = i;
  tm d{};
  if (mois < 0 || !nombre(5, 2, d.tm_mday) || !nombre(12, 4, d.tm_year) || !nombre(17, 2, d.tm_hour) ||
      !nombre(20, 2, d.tm_min) || !nombre(23, 2, d.tm_sec))
    return std::nullopt;
  if (d.tm_mday < 1 || d.tm_mday > 31 || d.tm_hour > 23 || d.tm_min > 59 || d.tm_sec > 60) return std::nullopt;
  d.tm_mon = mois;
  d.tm_year -= 1900;
  return static_cast<int64_t>(timegm(&d));
}

std::string TypeContenuUtf8(StringView AMime, bool& ATexte) {
  String type(AMime.empty() ? StringView(TTypesMIME::C_TextHtml()) : AMime);
  ATexte = TTypesMIME::EstCompressible(type);
  if (ATexte && type.find(u"charset") == String::npos) type += u"; charset=utf-8";
  return platform::U8(type);
}

const std::string& TypeContenuUtf8Garde(StringView AMime, bool& ATexte) {
  struct Garde {
    bool Rempli = false;
    String Mime;
    std::string Valeur;
    bool Texte = false;
  };
  thread_local Garde g;
  if (!g.Rempli || AMime != g.Mime) {
    g.Valeur = TypeContenuUtf8(AMime, g.Texte);
    g.Mime.assign(AMime);
    g.Rempli = true;
  }
  ATexte = g.Texte;
  return g.Valeur;
}

}  // namespace webserver
