#pragma once
// A series of grades: seven parallel arrays indexed from 1 and their counters.
// The record keeps no invariant of its own; the counters are those that
// AjouterNote (VlqCalcul.h) maintains. Element access checks no bound: the
// caller keeps the index within 1 to NombreTotalNotes (NombreMaxNotes for a
// setter).
#include <cassert>
#include <vector>

#include "business/assessment/Type_Note.h"

namespace business::assessment {

struct TypeTableauDeNotes {
  std::vector<TypeNote> FTableNotes;
  std::vector<TypeNote> FTableCoefficients;
  std::vector<TypeNote> FTableBaremes;
  // The Booleans take one byte each (0 or 1): averages read them in every pass.
  std::vector<core::Byte> FTableFacultatifsBonus;
  std::vector<core::Byte> FTableFacultatifsNotes;
  std::vector<core::Byte> FTableSiSuperieuresA10;
  std::vector<core::Byte> FTableRamenerSur20;
  core::Word NombreMaxNotes = 0;
  core::Word NombreNotes = 0;
  core::Word NombreNotesFacultativesBonus = 0;
  core::Word NombreNotesFacultativesNotes = 0;
  core::Word NombreNotesSurBaremeAutreQue20 = 0;
  core::Word NombreTotalNotes = 0;

  // No arrays yet: never sized, or cleared since.
  bool EstVide() const { return NombreMaxNotes == 0; }

  TypeNote GetNote(core::Integer I) const { return FTableNotes[Pos(I)]; }
  TypeNote GetCoefficient(core::Integer I) const { return FTableCoefficients[Pos(I)]; }
  TypeNote GetBareme(core::Integer I) const { return FTableBaremes[Pos(I)]; }
  bool GetFacultatifBonus(core::Integer I) const { return FTableFacultatifsBonus[Pos(I)] != 0; }
  bool GetFacultatifNote(core::Integer I) const { return FTableFacultatifsNotes[Pos(I)] != 0; }
  bool GetSiSuperieureA10(core::Integer I) const { return FTableSiSuperieuresA10[Pos(I)] != 0; }
  bool GetRamenerSur20(core::Integer I) const { return FTableRamenerSur20[Pos(I)] != 0; }

  void SetNote(core::Integer I, TypeNote A) { FTableNotes[Pos(I)] = A; }
  void SetCoefficient(core::Integer I, TypeNote A) { FTableCoefficients[Pos(I)] = A; }
  void SetBareme(core::Integer I, TypeNote A) { FTableBaremes[Pos(I)] = A; }
  void SetFacultatifBonus(core::Integer I, bool A) { FTableFacultatifsBonus[Pos(I)] = A; }
  void SetFacultatifNote(core::Integer I, bool A) { FTableFacultatifsNotes[Pos(I)] = A; }
  void SetSiSuperieureA10(core::Integer I, bool A) { FTableSiSuperieuresA10[Pos(I)] = A; }
  void SetRamenerSur20(core::Integer I, bool A) { FTableRamenerSur20[Pos(I)] = A; }

  // Resizes the seven arrays to N, keeping the existing elements.
  void SetNombreMaxNotes(core::Word N);
  // Arrays emptied, every counter 0.
  void Vider();
  // The source's counters and its own copy of the arrays.
  void Assigner(const TypeTableauDeNotes& ASource);

 private:
  size_t Pos(core::Integer I) const {
    assert(I >= 1 && static_cast<size_t>(I) <= FTableNotes.size());
    return static_cast<size_t>(I - 1);
  }
};

}  // namespace business::assessment
