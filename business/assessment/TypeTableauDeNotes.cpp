#include "business/assessment/TypeTableauDeNotes.h"

namespace business::assessment {

void TypeTableauDeNotes::SetNombreMaxNotes(core::Word N) {
  NombreMaxNotes = N;
  FTableNotes.resize(N);
  FTableCoefficients.resize(N);
  FTableBaremes.resize(N);
  FTableFacultatifsBonus.resize(N);
  FTableFacultatifsNotes.resize(N);
  FTableSiSuperieuresA10.resize(N);
  FTableRamenerSur20.resize(N);
}

void TypeTableauDeNotes::Vider() {
  // The storage is kept for the next filling; only the elements go.
  SetNombreMaxNotes(0);
  NombreNotes = 0;
  NombreNotesFacultativesBonus = 0;
  NombreNotesFacultativesNotes = 0;
  NombreNotesSurBaremeAutreQue20 = 0;
  NombreTotalNotes = 0;
}

void TypeTableauDeNotes::Assigner(const TypeTableauDeNotes& ASource) {
  if (this == &ASource) return;
  *this = ASource;
}

}  // namespace business::assessment
