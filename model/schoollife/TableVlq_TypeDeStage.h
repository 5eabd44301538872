#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {

struct TypeTypeDeStage {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeTypeDeStage, Ident)

class TXiTypeDeStage : public objectdb::TXiProvisoire<TypeTypeDeStage> {
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeTypeDeStage);
