#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiDiscipline;
}  // namespace model::shared

namespace model::shared {

struct TypeStructureClassePrev {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeStructureClassePrev, Ident)

class TXiStructureClassePrev : public objectdb::TXiProvisoire<TypeStructureClassePrev> {
 public:
  explicit TXiStructureClassePrev(model::shared::TXiDiscipline* /*ATableDiscipline*/) {}
};

}  // namespace model::shared
