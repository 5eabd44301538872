#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiSalle;
}  // namespace model::shared

namespace model::shared {

struct TypeRelationSalles {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationSalles, Ident)

class TXiRelationSalles : public objectdb::TXiProvisoire<TypeRelationSalles> {
 public:
  explicit TXiRelationSalles(model::shared::TXiSalle* /*ATableSalle*/) {}
};

}  // namespace model::shared
