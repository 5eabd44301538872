#include "desktop/rules/TitreMessageFormate.h"

#include "core/Chaines.h"

namespace desktop::rules {

core::String TitreMessageFormate(core::StringView t) {
  static constexpr core::StringView kDebut = u"\r\n  Titre = '";
  const size_t debut = t.find(kDebut);
  if (debut == core::StringView::npos) return {};
  size_t i = debut + kDebut.size();
  if (i < t.size() && t[i] == u' ') ++i;
  core::String resultat;
  bool codes = false;
  uint32_t code = 0;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i];
    if (!codes) {
      if (c != u'\'') {
        resultat += c;
        continue;
      }
      // A quote: what follows decides.
      if (i + 1 >= t.size()) return {};
      const char16_t suivant = t[++i];
      if (suivant == u'#') {
        codes = true;
        code = 0;
      } else if (suivant == u'\r') {
        return resultat;
      } else {
        return {};
      }
      continue;
    }
    if (core::TMethodesChaine::EstUnChiffre(c)) {
      code = code * 10 + static_cast<uint32_t>(c - u'0');
      // Past any UTF-16 unit the value means nothing.
      if (code > 0xFFFF) return {};
    } else if (c == u'#') {
      resultat += static_cast<char16_t>(code);
      code = 0;
    } else if (c == u'\'') {
      resultat += static_cast<char16_t>(code);
      codes = false;
    } else if (c == u'\r') {
      resultat += static_cast<char16_t>(code);
      return resultat;
    } else {
      return {};
    }
  }
  // The text ended before the line did.
  return {};
}

}  // namespace desktop::rules
