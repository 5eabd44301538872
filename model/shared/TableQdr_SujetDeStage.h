#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {

struct TypeSujetDeStage {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSujetDeStage, Ident)

class TXiSujetDeStage : public objectdb::TXiProvisoire<TypeSujetDeStage> {
};

}  // namespace model::shared
