#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiRelationEleveSousItem;
}  // namespace model::assessment
namespace model::shared {
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiSousItem;
}  // namespace model::shared

namespace model::queries {

class TRequetesSousItemEleve : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesSousItemEleve(model::assessment::TXiRelationEleveSousItem* /*ATableRelationEleveSousItem*/,
                         model::shared::TXiSousItem* /*ATableSousItem*/,
                         model::shared::TXiCompetence* /*ATableCompetence*/,
                         model::shared::TXiElementPilierDeCompetence* /*ATableElementPilierDeCompetence*/) {}
};

}  // namespace model::queries
