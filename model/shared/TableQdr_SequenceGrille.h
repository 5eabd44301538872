#pragma once
// Named entries of the timetable grid, each shown or not on screen and in
// print.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_DestinationLibelle.h"

namespace model::shared {

struct TypeSequenceGrille {
  Cardinal Ident = 0;
  TypeChaineCourte3 Nom;
  TypeTableauAffichageSequence AffichageSequence{};
};
QUORVEL_DECRIRE_RECORD(TypeSequenceGrille, Ident, Nom, AffichageSequence)

class TXiSequenceGrille_Base : public TXiConvention<TypeSequenceGrille> {};

class TXiSequenceGrille : public TXiSequenceGrille_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSequenceGrille);
