#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiAppreciationGenerique;
class TXiFamilleGenerique;
}  // namespace model::assessment

namespace model::queries {

class TRequetesAppreciationGenerique : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesAppreciationGenerique(model::assessment::TXiAppreciationGenerique* /*ATableAppreciationGenerique*/,
                                 model::assessment::TXiFamilleGenerique* /*ATableFamilleGenerique*/) {}
};

}  // namespace model::queries
