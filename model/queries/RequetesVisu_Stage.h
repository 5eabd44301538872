#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiEntreprise;
class TXiMaitreDeStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiFonctionEntreprise;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuStage : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuStage(model::schoollife::TXiEntreprise* /*ATableEntreprise*/,
                     model::shared::TXiFonctionEntreprise* /*ATableFonctionEntreprise*/,
                     model::schoollife::TXiMaitreDeStage* /*ATableMaitreDeStage*/) {}
};

}  // namespace model::queries
