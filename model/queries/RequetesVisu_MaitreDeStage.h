#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiMaitreDeStage;
}  // namespace model::schoollife

namespace model::queries {

class TRequetesVisuCivilite;

class TRequetesVisuMaitreDeStage : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuMaitreDeStage(model::schoollife::TXiMaitreDeStage* /*ATableMaitreDeStage*/,
                             model::queries::TRequetesVisuCivilite* /*ARequetesVisuCivilite*/) {}
};

}  // namespace model::queries
