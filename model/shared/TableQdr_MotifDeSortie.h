#pragma once
// Reasons for leaving the school; referenced by article number from the student record.
#include "model/shared/TableQdr_ListesVieScolaire.h"

namespace model::shared {

struct TypeMotifDeSortie : TypeListeSconet<2> {};
QUORVEL_DECRIRE_RECORD(TypeMotifDeSortie, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiMotifDeSortie : public TXiConvention<TypeMotifDeSortie> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeMotifDeSortie);
