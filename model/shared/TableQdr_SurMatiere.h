#pragma once
// The subject groupings under which teaching services are gathered.
// Declared ahead of its own work: only what the teaching services need to
// point here and what its stored layout carries.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeSurMatiere {
  Cardinal Ident = 0;
  TypeChaineCourte12 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeSurMatiere, Ident, Libelle)

class TXiSurMatiere : public objectdb::TXiProvisoire<TypeSurMatiere> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSurMatiere);
