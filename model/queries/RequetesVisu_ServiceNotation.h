#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiService;
class TXiSousMatiere;
}  // namespace model::assessment
namespace model::shared {
class TXiMatiere;
}  // namespace model::shared

namespace model::queries {

class TRequetesServiceNotation;
class TRequetesVisuProfesseur;

class TRequetesVisuServiceNotation : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuServiceNotation(model::assessment::TXiService* /*ATableService*/,
                               model::shared::TXiMatiere* /*ATableMatiere*/,
                               model::assessment::TXiSousMatiere* /*ATableSousMatiere*/,
                               model::queries::TRequetesVisuProfesseur* /*ARequetesVisuProfesseur*/,
                               model::queries::TRequetesServiceNotation* /*ARequetesServiceNotation*/) {}
};

}  // namespace model::queries
