#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiSituation;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuSituation : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  explicit TRequetesVisuSituation(model::shared::TXiSituation* /*ATableSituation*/) {}
};

}  // namespace model::queries
