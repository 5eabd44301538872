#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
}  // namespace model::assessment
namespace model::shared {
class TXiMEF;
}  // namespace model::shared

namespace model::assessment {

struct TypeRelationClasseMEF {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationClasseMEF, Ident)

class TXiRelationClasseMEF : public objectdb::TXiProvisoire<TypeRelationClasseMEF> {
 public:
  TXiRelationClasseMEF(model::assessment::TXiClasse* /*ATableClasse*/, model::shared::TXiMEF* /*ATableMEF*/) {}
};

}  // namespace model::assessment
