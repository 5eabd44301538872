#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEvaluation;
class TXiRelationEvaluationEleve;
class TXiService;
}  // namespace model::assessment
namespace model::shared {
class TXiMatiere;
class TXiProfesseur;
}  // namespace model::shared

namespace model::queries {

class TRequetesServiceNotation;
class TRequetesVisuCompetence;
class TRequetesVisuProfesseur;

class TRequetesVisuEvaluation : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuEvaluation(model::assessment::TXiEvaluation* /*ATableEvaluation*/,
                          model::assessment::TXiRelationEvaluationEleve* /*ATableRelationEvaluationEleve*/,
                          model::assessment::TXiService* /*ATableService*/,
                          model::shared::TXiProfesseur* /*ATableProfesseur*/,
                          model::shared::TXiMatiere* /*ATableMatiere*/,
                          model::queries::TRequetesVisuProfesseur* /*ARequetesVisuProfesseur*/,
                          model::queries::TRequetesServiceNotation* /*ARequetesServiceNotation*/,
                          model::queries::TRequetesVisuCompetence* /*ARequetesVisuCompetence*/) {}
};

}  // namespace model::queries
