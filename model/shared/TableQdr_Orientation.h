#pragma once
// Guidance destinations: a label (unique, case ignored, accents
// significant) and the length class of the course it leads to. The cycle
// takes no part in the key: one label, one destination. No reference, no
// built-in row.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeCycle : Byte { CycleIndetermine, CycleCourt, CycleLong };
QUORVEL_DECRIRE_ENUM(TypeCycle, CycleIndetermine, CycleCourt, CycleLong)

struct TypeOrientation {
  Cardinal Ident = 0;
  TypeChaineCourte12 Libelle;
  TypeCycle Cycle = TypeCycle::CycleIndetermine;
};
QUORVEL_DECRIRE_RECORD(TypeOrientation, Ident, Libelle, Cycle)

class TXiOrientation_Base : public TXiConvention<TypeOrientation> {
 public:
  // Whatever its cycle.
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte12& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeOrientation::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiOrientation : public TXiOrientation_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeOrientation);
