#pragma once
// The picture masks of the numeric entry fields: '#' (or '9') stands for a
// digit, the first ',' or '.' for the decimal separator, so "######,####"
// takes up to six digits before the separator and four after. Text fields
// take no mask.
#include "core/Types.h"

namespace ui {

struct TMasqueNumerique {
  int Entiers = 0;
  int Decimales = 0;
  bool AvecSeparateur = false;
};

TMasqueNumerique LireMasqueNumerique(const core::String& AMasque);
// Whether ATexte, as typed so far, fits the mask: an optional leading '-'
// when ANegatif, digits, and at most one ASeparateur. An empty mask only
// limits the characters.
bool TexteConformeMasque(const TMasqueNumerique& AMasque, const core::String& ATexte, char16_t ASeparateur,
                         bool ANegatif);
// The first ',' of ATexte replaced by ASeparateur.
core::String SeparateurLocal(core::String ATexte, char16_t ASeparateur);

}  // namespace ui
