#pragma once
// Planned structures of the next year: for a discipline, the planned
// headcount, the kind of teaching duration and how many class divisions.
#include "model/shared/TableQdr_Discipline.h"

namespace model::shared {

enum class TypeGenreDureePrev : Byte { gdpClasse, gdpDedoublee, gdpReduite };
QUORVEL_DECRIRE_ENUM(TypeGenreDureePrev, gdpClasse, gdpDedoublee, gdpReduite)

struct TypeStructureClassePrev {
  Cardinal Ident = 0;
  Cardinal NumeroDiscipline = 0;
  Integer Effectif = 0;
  TypeGenreDureePrev GenreDuree = TypeGenreDureePrev::gdpClasse;
  Cardinal NombreStructures = 0;
};
QUORVEL_DECRIRE_RECORD(TypeStructureClassePrev, Ident, NumeroDiscipline, Effectif, GenreDuree, NombreStructures)

class TXiStructureClassePrev_Base : public TXiConvention<TypeStructureClassePrev> {
 public:
  explicit TXiStructureClassePrev_Base(TXiDiscipline* ATableDiscipline) : FTableDiscipline(ATableDiscipline) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroDiscipline", FTableDiscipline, true);
  }
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParDiscipline, &TypeStructureClassePrev::NumeroDiscipline, ANumero);
  }
  TIndex IndexParDiscipline() const { return FIndexParDiscipline; }

 protected:
  TXiDiscipline* FTableDiscipline;                                                     // not owned
  TIndex FIndexParDiscipline = CreerIndexSuivant(NonUnique, {u"NumeroDiscipline"});  // 2
};

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
 public:
  using TXiStructureClassePrev_Base::TXiStructureClassePrev_Base;

  // The stored pattern of -101 marks a count not yet planned.
  static constexpr Cardinal NombreStructuresNonPlanifie = 0xFFFFFF9Bu;

  // Headcount -1, structures not planned, no discipline.
  void InitialiserArticle(TypeStructureClassePrev& AStructure) override {
    ViderArticle(AStructure);
    AStructure.NumeroDiscipline = 0;
    AStructure.Effectif = -1;
    AStructure.NombreStructures = NombreStructuresNonPlanifie;
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeStructureClassePrev);
