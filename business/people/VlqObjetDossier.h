#pragma once
// The reasons of disciplinary files (the shared layer's file objects) over
// the current base: the objects of a category, whether a reason requires a
// file, its colour. Colours are TColor values, red in the low byte.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_ObjetDossier.h"

namespace business::people {

using model::shared::TColor;
using model::shared::TypeGenreCategorieDossier;

// A colour from its red, green and blue components.
constexpr TColor CouleurRVB(core::Byte ARouge, core::Byte AVert, core::Byte ABleu) {
  return static_cast<TColor>(ARouge | (AVert << 8) | (ABleu << 16));
}
inline constexpr TColor kCouleurBlanche = CouleurRVB(255, 255, 255);

class TObjetDossier {
 public:
  TObjetDossier() = delete;
  // By label.
  static TCardinalDynArray GetListeArticleDeGenreCategorieDossier(TypeGenreCategorieDossier AGenreCategorieDossier);
  // Raises the missing-row exception for a number that names no row.
  static String StrLibelle(Cardinal ANumero);
};

// The objects of the category by label, positioned, until the callback
// answers true.
bool ParcourirObjetsDossierDeCategorie(TypeGenreCategorieDossier AGenreCategorieDossier,
                                       const TRappelParcours& ARappel);
// An event given this reason must sit in a file; false for 0 or a missing row.
bool ObjetDossierExigeUnDossier(Cardinal ANumero);
// White for 0 or a missing row.
TColor CouleurObjetDossier(Cardinal ANumero);

}  // namespace business::people
