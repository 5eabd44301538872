#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiEtablissement;
}  // namespace model::shared

namespace model::queries {

class TRequetesEtablissement;

class TRequetesVisuEtablissement : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuEtablissement(model::shared::TXiEtablissement* /*ATableEtablissement*/,
                             model::queries::TRequetesEtablissement* /*ARequetesEtablissement*/) {}
};

}  // namespace model::queries
