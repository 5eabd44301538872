#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiLienParente;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuLienParente : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  explicit TRequetesVisuLienParente(model::shared::TXiLienParente* /*ATableLienParente*/) {}
};

}  // namespace model::queries
