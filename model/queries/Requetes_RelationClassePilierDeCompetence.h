#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiRelationClassePilierDeCompetence;
}  // namespace model::assessment
namespace model::shared {
class TXiPilierDeCompetence;
}  // namespace model::shared

namespace model::queries {

class TRequetesRelationClassePilierDeCompetence : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesRelationClassePilierDeCompetence(model::assessment::TXiRelationClassePilierDeCompetence* /*ATableRelationClassePilierDeCompetence*/,
                                            model::shared::TXiPilierDeCompetence* /*ATablePilierDeCompetence*/,
                                            model::assessment::TXiClasse* /*ATableClasse*/) {}
};

}  // namespace model::queries
