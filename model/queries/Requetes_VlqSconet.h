#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiResponsable;
}  // namespace model::shared

namespace model::queries {

class TRequetesVlqSconet : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVlqSconet(model::shared::TXiResponsable* /*ATableResponsable*/,
                     model::assessment::TXiEleve* /*ATableEleve*/) {}
};

}  // namespace model::queries
