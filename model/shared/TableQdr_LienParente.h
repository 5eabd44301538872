#pragma once
// The kinds of link between a student and a guardian; the student-guardian
// relation of the product tables points to them, a guardian row does not.
#include "model/shared/TableQdr_ListesResponsable.h"
#include "model/shared/TableQdr_ListesVieScolaire.h"

namespace model::shared {

struct TypeLienParente : TypeListeSconet<1> {};
QUORVEL_DECRIRE_RECORD(TypeLienParente, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiLienParente_Base : public TXiListeResponsable_Base<TypeLienParente> {};

class TXiLienParente : public TXiLienParente_Base {};

}  // namespace model::shared
