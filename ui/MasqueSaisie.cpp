#include "ui/MasqueSaisie.h"

namespace ui {

TMasqueNumerique LireMasqueNumerique(const core::String& AMasque) {
  TMasqueNumerique m;
  for (char16_t c : AMasque) {
    if ((c == u',' || c == u'.') && !m.AvecSeparateur)
      m.AvecSeparateur = true;
    else if (c == u'#' || c == u'9')
      ++(m.AvecSeparateur ? m.Decimales : m.Entiers);
  }
  return m;
}

bool TexteConformeMasque(const TMasqueNumerique& AMasque, const core::String& ATexte, char16_t ASeparateur,
                         bool ANegatif) {
  const bool sansMasque = AMasque.Entiers == 0 && AMasque.Decimales == 0;
  size_t i = 0;
  if (i < ATexte.size() && ATexte[i] == u'-') {
    if (!ANegatif) return false;
    ++i;
  }
  int entiers = 0, decimales = 0;
  bool separateur = false;
  for (; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    if (c == ASeparateur) {
      if (separateur || (!sansMasque && !AMasque.AvecSeparateur)) return false;
      separateur = true;
    } else if (c >= u'0' && c <= u'9') {
      ++(separateur ? decimales : entiers);
    } else {
      return false;
    }
  }
  if (sansMasque) return true;
  return entiers <= AMasque.Entiers && decimales <= AMasque.Decimales;
}

core::String SeparateurLocal(core::String ATexte, char16_t ASeparateur) {
  const auto p = ATexte.find(u',');
  if (p != core::String::npos) ATexte[p] = ASeparateur;
  return ATexte;
}

}  // namespace ui
