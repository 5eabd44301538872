#pragma once
// The national list of the guardians' professions.
#include "model/shared/TableQdr_ListesResponsable.h"
#include "model/shared/TableQdr_ListesVieScolaire.h"

namespace model::shared {

struct TypeProfession : TypeListeSconet<2> {};
QUORVEL_DECRIRE_RECORD(TypeProfession, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiProfession_Base : public TXiListeResponsable_Base<TypeProfession> {};

class TXiProfession : public TXiProfession_Base {};

}  // namespace model::shared
