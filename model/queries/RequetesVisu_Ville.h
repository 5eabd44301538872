#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiDepartement;
class TXiVille;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuVille : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuVille(model::shared::TXiVille* /*ATableVille*/,
                     model::shared::TXiDepartement* /*ATableDepartement*/) {}
};

}  // namespace model::queries
