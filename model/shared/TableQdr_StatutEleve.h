#pragma once
// Student statuses; referenced by article number from the student record.
#include "model/shared/TableQdr_ListesVieScolaire.h"

namespace model::shared {

struct TypeStatutEleve : TypeListeSconet<2> {};
QUORVEL_DECRIRE_RECORD(TypeStatutEleve, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiStatutEleve : public TXiConvention<TypeStatutEleve> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeStatutEleve);
