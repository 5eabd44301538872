#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiDepartement;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuDepartement : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  explicit TRequetesVisuDepartement(model::shared::TXiDepartement* /*ATableDepartement*/) {}
};

}  // namespace model::queries
