#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiAppreciationAnnuelle;
}  // namespace model::assessment

namespace model::queries {

class TRequetesAppreciationAnnuelle : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  explicit TRequetesAppreciationAnnuelle(model::assessment::TXiAppreciationAnnuelle* /*ATableAppreciationAnnuelle*/) {}
};

}  // namespace model::queries
