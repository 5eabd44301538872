#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiPays;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuPays : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  explicit TRequetesVisuPays(model::shared::TXiPays* /*ATablePays*/) {}
};

}  // namespace model::queries
