#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::queries {

class TRequetesAuthentifiant;

class TRequetesVisuAuthentifiants : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  explicit TRequetesVisuAuthentifiants(model::queries::TRequetesAuthentifiant* /*ARequetesAuthentifiant*/) {}
};

}  // namespace model::queries
