#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiPalier;
class TXiPilierDeCompetence;
}  // namespace model::shared

namespace model::shared {

struct TypeRelationPalierPilierDeCompetence {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationPalierPilierDeCompetence, Ident)

class TXiRelationPalierPilierDeCompetence : public objectdb::TXiProvisoire<TypeRelationPalierPilierDeCompetence> {
 public:
  TXiRelationPalierPilierDeCompetence(model::shared::TXiPalier* /*ATablePalier*/,
                                      model::shared::TXiPilierDeCompetence* /*ATablePilierDeCompetence*/) {}
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeRelationPalierPilierDeCompetence);
