#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiProfession;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuProfession : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  explicit TRequetesVisuProfession(model::shared::TXiProfession* /*ATableProfession*/) {}
};

}  // namespace model::queries
