#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
class TXiService;
}  // namespace model::assessment
namespace model::shared {
class TXiPalier;
class TXiPilierDeCompetence;
}  // namespace model::shared

namespace model::assessment {

struct TypeRelationElevePilierDeCompetence {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationElevePilierDeCompetence, Ident)

class TXiRelationElevePilierDeCompetence : public objectdb::TXiProvisoire<TypeRelationElevePilierDeCompetence> {
 public:
  TXiRelationElevePilierDeCompetence(model::assessment::TXiEleve* /*ATableEleve*/,
                                     model::shared::TXiPalier* /*ATablePalier*/,
                                     model::shared::TXiPilierDeCompetence* /*ATablePilierDeCompetence*/,
                                     model::assessment::TXiService* /*ATableService*/) {}
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationElevePilierDeCompetence);
