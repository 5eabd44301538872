#include "webserver/HttpOutils.h"

#include <cstdio>

#include "platform/Horloge.h"
#include "platform/Texte.h"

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

String EchapperJournal(StringView ATexte) {
  String r;
  r.reserve(ATexte.size());
  for (char16_t c : ATexte) {
    if (c == u'\n') r += u"\\n";
    else if (c == u'\r') r += u"\\r";
    else if (c == u'\t') r += u"\\t";
    else if (c == u'\\') r += u"\\\\";
    else if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", static_cast<unsigned>(c) & 0xFFFF);
      r += platform::U16(b);
    } else {
      r.push_back(c);
    }
  }
  return r;
}

String TexteHeure(core::TDateTime ADate) {
  int h, n, s, ms;
  platform::DecoderHeure(ADate, h, n, s, ms);
  char b[16];
  std::snprintf(b, sizeof b, "%02d:%02d:%02d", h, n, s);
  return platform::U16(b);
}

String TexteJour(core::TDateTime ADate) {
  int a, m, j;
  platform::DecoderDate(ADate, a, m, j);
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", a, m, j);
  return platform::U16(b);
}

String TexteMois(core::TDateTime ADate) { return TexteJour(ADate).substr(0, 7); }

}  // namespace webserver
