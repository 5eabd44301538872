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
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiService;
}  // namespace model::assessment
namespace model::params {
class TParametresAnnee;
}  // namespace model::params
namespace model::shared {
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiMatiere;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationPalierPilierDeCompetence;
class TXiSousItem;
}  // namespace model::shared

namespace model::queries {

class TRequetesCompetence;
class TRequetesEleve;
class TRequetesServiceNotation;

class TRequetesCompetenceEleve : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesCompetenceEleve(model::params::TParametresAnnee* /*AParametresAnnee*/,
                           model::shared::TXiPalier* /*ATablePalier*/,
                           model::shared::TXiPilierDeCompetence* /*ATablePilierDeCompetence*/,
                           model::shared::TXiElementPilierDeCompetence* /*ATableElementPilierDeCompetence*/,
                           model::shared::TXiCompetence* /*ATableCompetence*/,
                           model::shared::TXiSousItem* /*ATableSousItem*/,
                           model::shared::TXiRelationPalierPilierDeCompetence* /*ATableRelationPalierPilierDeCompetence*/,
                           model::shared::TXiMatiere* /*ATableMatiere*/,
                           model::queries::TRequetesEleve* /*ARequetesEleve*/,
                           model::queries::TRequetesCompetence* /*ARequetesCompetence*/,
                           model::assessment::TXiRelationElevePilierDeCompetence* /*ATableRelationElevePilierDeCompetence*/,
                           model::assessment::TXiRelationEleveElementPilier* /*ATableRelationEleveElementPilier*/,
                           model::assessment::TXiRelationEleveCompetence* /*ATableRelationEleveCompetence*/,
                           model::assessment::TXiRelationEleveSousItem* /*ATableRelationEleveSousItem*/,
                           model::assessment::TXiRelationEvaluationSousItem* /*ATableRelationEvaluationSousItem*/,
                           model::assessment::TXiRelationEvaluationEleve* /*ATableRelationEvaluationEleve*/,
                           model::assessment::TXiService* /*ATableService*/,
                           model::queries::TRequetesServiceNotation* /*ARequetesServiceNotation*/) {}
};

}  // namespace model::queries
