#pragma once
// Provenances of the students; referenced by article number from the student record.
#include "model/shared/TableQdr_ListesVieScolaire.h"

namespace model::shared {

struct TypeProvenance : TypeListeSconet<1> {};
QUORVEL_DECRIRE_RECORD(TypeProvenance, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiProvenance : public TXiConvention<TypeProvenance> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeProvenance);
