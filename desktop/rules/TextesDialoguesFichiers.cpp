#include "desktop/rules/TextesDialoguesFichiers.h"

namespace desktop::rules {

namespace {

size_t DernierSeparateur(core::StringView AChemin) { return AChemin.find_last_of(u"/\\"); }

core::String SansBlancsAutour(core::StringView s) {
  const size_t d = s.find_first_not_of(u' ');
  if (d == core::StringView::npos) return {};
  return core::String(s.substr(d, s.find_last_not_of(u' ') - d + 1));
}

}  // namespace

std::vector<core::String> FiltresNommes(core::StringView AFiltre) {
  std::vector<core::String> morceaux;
  while (true) {
    const size_t p = AFiltre.find(u'|');
    morceaux.emplace_back(AFiltre.substr(0, p));
    if (p == core::StringView::npos) break;
    AFiltre.remove_prefix(p + 1);
  }
  std::vector<core::String> r;
  if (morceaux.size() == 1 && morceaux[0].empty()) return r;
  for (size_t i = 0; i < morceaux.size(); i += 2) {
    core::String motifs = i + 1 < morceaux.size() ? SansBlancsAutour(morceaux[i + 1]) : core::String();
    for (char16_t& c : motifs)
      if (c == u';') c = u' ';
    if (motifs.empty()) motifs = u"*";
    const core::String description = SansBlancsAutour(morceaux[i]);
    const core::String entre = u"(" + motifs + u")";
    if (description.size() >= entre.size() && description.compare(description.size() - entre.size(), entre.size(), entre) == 0)
      r.push_back(description);
    else
      r.push_back(description.empty() ? entre : description + u" " + entre);
  }
  return r;
}

core::String NomZipPropose(core::StringView AFichier) {
  const size_t sep = DernierSeparateur(AFichier);
  const size_t point = AFichier.rfind(u'.');
  if (point == core::StringView::npos || (sep != core::StringView::npos && point < sep))
    return core::String(AFichier) + u".zip";
  if (point + 1 == AFichier.size()) return core::String(AFichier.substr(0, point)) + u".zip";
  return core::String(AFichier.substr(0, point)) + u"(" + core::String(AFichier.substr(point + 1)) + u").zip";
}

core::String PartieFichier(core::StringView AChemin) {
  const size_t sep = DernierSeparateur(AChemin);
  return core::String(sep == core::StringView::npos ? AChemin : AChemin.substr(sep + 1));
}

}  // namespace desktop::rules
