#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveSousItem;
class TXiRelationEvaluationSousItem;
}  // namespace model::assessment
namespace model::shared {
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiRelationPalierPilierDeCompetence;
class TXiSousItem;
}  // namespace model::shared

namespace model::queries {

class TRequetesRelationElevePilierDeCompetence : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesRelationElevePilierDeCompetence(model::assessment::TXiRelationElevePilierDeCompetence* /*ATableRelationElevePilierDeCompetence*/,
                                           model::shared::TXiElementPilierDeCompetence* /*ATableElementPilierDeCompetence*/,
                                           model::assessment::TXiRelationEleveElementPilier* /*ATableRelationEleveElementPilier*/,
                                           model::shared::TXiCompetence* /*ATableCompetence*/,
                                           model::shared::TXiSousItem* /*ATableSousItem*/,
                                           model::assessment::TXiRelationEvaluationSousItem* /*ATableRelationEvaluationSousItem*/,
                                           model::assessment::TXiRelationEleveCompetence* /*ATableRelationEleveCompetence*/,
                                           model::assessment::TXiRelationEleveSousItem* /*ATableRelationEleveSousItem*/,
                                           model::shared::TXiRelationPalierPilierDeCompetence* /*ATableRelationPalierPilierDeCompetence*/) {}
};

}  // namespace model::queries
