#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiAppreciation;
}  // namespace model::assessment

namespace model::queries {

class TRequetesAppreciation : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  explicit TRequetesAppreciation(model::assessment::TXiAppreciation* /*ATableAppreciation*/) {}
};

}  // namespace model::queries
