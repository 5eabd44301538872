#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {

struct TypeAvisOrientation {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAvisOrientation, Ident)

class TXiAvisOrientation : public objectdb::TXiProvisoire<TypeAvisOrientation> {
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeAvisOrientation);
