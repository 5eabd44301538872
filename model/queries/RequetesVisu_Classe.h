#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
}  // namespace model::assessment

namespace model::queries {

class TRequetesVisuClasse : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  explicit TRequetesVisuClasse(model::assessment::TXiClasse* /*ATableClasse*/) {}
};

}  // namespace model::queries
