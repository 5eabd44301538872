#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiProvenance;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuEleve : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuEleve(model::assessment::TXiEleve* /*ATableEleve*/,
                     model::shared::TXiProvenance* /*ATableProvenance*/) {}
};

}  // namespace model::queries
