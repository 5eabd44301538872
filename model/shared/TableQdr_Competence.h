#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiElementPilierDeCompetence;
}  // namespace model::shared

namespace model::shared {

struct TypeCompetence {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeCompetence, Ident)

class TXiCompetence : public objectdb::TXiProvisoire<TypeCompetence> {
 public:
  explicit TXiCompetence(model::shared::TXiElementPilierDeCompetence* /*ATableElementPilierDeCompetence*/) {}
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeCompetence);
