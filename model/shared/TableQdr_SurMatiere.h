#pragma once
// The subject groupings under which teaching services are gathered.
// Declared ahead of its own work: only what the teaching services need to
// point here.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeSurMatiere {
  Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSurMatiere, Ident)

class TXiSurMatiere : public objectdb::TXiProvisoire<TypeSurMatiere> {};

}  // namespace model::shared
