#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
}  // namespace model::assessment
namespace model::shared {
class TXiPalier;
class TXiPilierDeCompetence;
}  // namespace model::shared

namespace model::assessment {

struct TypeRelationClassePilierDeCompetence {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationClassePilierDeCompetence, Ident)

class TXiRelationClassePilierDeCompetence : public objectdb::TXiProvisoire<TypeRelationClassePilierDeCompetence> {
 public:
  TXiRelationClassePilierDeCompetence(model::assessment::TXiClasse* /*ATableClasse*/,
                                      model::shared::TXiPalier* /*ATablePalier*/,
                                      model::shared::TXiPilierDeCompetence* /*ATablePilierDeCompetence*/) {}
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationClassePilierDeCompetence);
