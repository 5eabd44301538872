#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
class TXiInfosBrevetEleve;
class TXiRelationClasseEleve;
class TXiRelationClassePilierDeCompetence;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
}  // namespace model::assessment
namespace model::params {
class TParametresBrevet;
}  // namespace model::params
namespace model::shared {
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationPalierPilierDeCompetence;
class TXiSousItem;
}  // namespace model::shared

namespace model::queries {

class TRequetesRelationClassePilierDeCompetence;
class TRequetesVisuServiceNotation;

class TRequetesVisuCompetence : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuCompetence(model::params::TParametresBrevet* /*AParametresBrevet*/,
                          model::shared::TXiPalier* /*ATablePalier*/,
                          model::shared::TXiPilierDeCompetence* /*ATablePilierDeCompetence*/,
                          model::shared::TXiRelationPalierPilierDeCompetence* /*ATableRelationPalierPilierDeCompetence*/,
                          model::shared::TXiElementPilierDeCompetence* /*ATableElementPilierDeCompetence*/,
                          model::shared::TXiCompetence* /*ATableCompetence*/,
                          model::shared::TXiSousItem* /*ATableSousItem*/,
                          model::assessment::TXiRelationClassePilierDeCompetence* /*ATableRelationClassePilierDeCompetence*/,
                          model::assessment::TXiRelationElevePilierDeCompetence* /*ATableRelationElevePilierDeCompetence*/,
                          model::assessment::TXiRelationEleveElementPilier* /*ATableRelationEleveElementPilier*/,
                          model::assessment::TXiRelationEleveCompetence* /*ATableRelationEleveCompetence*/,
                          model::assessment::TXiRelationClasseEleve* /*ATableRelationClasseEleve*/,
                          model::assessment::TXiEleve* /*ATableEleve*/,
                          model::assessment::TXiInfosBrevetEleve* /*ATableInfosBrevetEleve*/,
                          model::queries::TRequetesVisuServiceNotation* /*ARequetesVisuServiceNotation*/,
                          model::queries::TRequetesRelationClassePilierDeCompetence* /*ARequetesRelationClassePilierDeCompetence*/) {}
};

}  // namespace model::queries
