#include "business/assessment/TypeTableauDeNotes.h"

#include <algorithm>

namespace business::assessment {

void TypeTableauDeNotes::SetNombreMaxNotes(core::Word N) {
  NombreMaxNotes = N;
  // Series grow five grades at a time: room for a service's usual count at
  // the first sizing, then doubling, spares a reallocation of the seven
  // arrays at every step.
  if (N > FTableNotes.capacity()) {
    const size_t capacite = std::max<size_t>({N, 16, 2 * FTableNotes.capacity()});
    FTableNotes.reserve(capacite);
    FTableCoefficients.reserve(capacite);
    FTableBaremes.reserve(capacite);
    FTableFacultatifsBonus.reserve(capacite);
    FTableFacultatifsNotes.reserve(capacite);
    FTableSiSuperieuresA10.reserve(capacite);
    FTableRamenerSur20.reserve(capacite);
  }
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
