#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {

struct TypeOrientation {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeOrientation, Ident)

class TXiOrientation : public objectdb::TXiProvisoire<TypeOrientation> {
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeOrientation);
