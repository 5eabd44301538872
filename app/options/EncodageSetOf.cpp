#include "app/options/EncodageSetOf.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/Texte.h"

namespace app::options {

using core::String;
using core::StringView;

namespace {

bool EstBlanc(char16_t c) { return c <= u' '; }

StringView Rogner(StringView t) {
  while (!t.empty() && EstBlanc(t.front())) t.remove_prefix(1);
  while (!t.empty() && EstBlanc(t.back())) t.remove_suffix(1);
  return t;
}

// The text trimmed, then cut at each separator; the pieces after the first
// cut are trimmed again, the one before a cut is kept as it is. An empty
// text gives no piece.
std::vector<StringView> Decouper(StringView t, StringView sep) {
  std::vector<StringView> morceaux;
  for (t = Rogner(t); !t.empty(); t = Rogner(t)) {
    const size_t p = t.find(sep);
    if (p == StringView::npos) {
      morceaux.push_back(t);
      break;
    }
    morceaux.push_back(t.substr(0, p));
    t.remove_prefix(p + sep.size());
  }
  return morceaux;
}

// A decimal integer with an optional sign, nothing else (not even blanks).
bool Entier(StringView t, core::Byte& AValeur) {
  if (t.empty() || t.size() > 20) return false;
  std::string s;
  for (char16_t c : t) {
    if (c > 127) return false;
    s.push_back(static_cast<char>(c));
  }
  const char* debut = s.data() + (s[0] == '+' ? 1 : 0);
  long long v = 0;
  const auto [fin, ec] = std::from_chars(debut, s.data() + s.size(), v);
  if (ec != std::errc() || fin != s.data() + s.size()) return false;
  AValeur = static_cast<core::Byte>(static_cast<unsigned long long>(v) & 0xFF);
  return true;
}

String Nombre(int n) { return platform::U16(std::to_string(n)); }

}  // namespace

bool TEncodageSetOf::EncoderSetOfEnCHaine(String& AChaine, const TypeByteSet& ASet) {
  AChaine = u"[";
  bool premier = true;
  for (int i = 0; i <= 255;) {
    if (!ASet.Contient(static_cast<core::Byte>(i))) {
      ++i;
      continue;
    }
    int fin = i;
    while (fin < 255 && ASet.Contient(static_cast<core::Byte>(fin + 1))) ++fin;
    if (!premier) AChaine += u',';
    premier = false;
    AChaine += Nombre(i);
    if (fin > i) AChaine += u".." + Nombre(fin);
    i = fin + 1;
  }
  AChaine += u']';
  return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(StringView AChaine, TypeByteSet& ASet) {
  ASet = TypeByteSet();
  const StringView t = Rogner(AChaine);
  if (t.size() < 2 || t.front() != u'[' || t.back() != u']') return false;
  for (StringView morceau : Decouper(t.substr(1, t.size() - 2), u",")) {
    const auto parties = Decouper(morceau, u"..");
    core::Byte a = 0, b = 0;
    if (parties.size() == 1) {
      if (!Entier(parties[0], a)) return false;
      ASet.Inclure(a);
    } else if (parties.size() == 2) {
      if (!Entier(parties[0], a) || !Entier(parties[1], b)) return false;
      for (int i = a; i <= b; ++i) ASet.Inclure(static_cast<core::Byte>(i));
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace app::options
