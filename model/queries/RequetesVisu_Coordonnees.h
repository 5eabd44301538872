#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiCoordonnees;
class TXiDepartement;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuPays;
class TRequetesVisuVille;

class TRequetesVisuCoordonnees : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuCoordonnees(model::shared::TXiCoordonnees* /*ATableCoordonnees*/,
                           model::shared::TXiDepartement* /*ATableDepartement*/,
                           model::queries::TRequetesVisuPays* /*ARequetesVisuPays*/,
                           model::queries::TRequetesVisuVille* /*ARequetesVisuVille*/) {}
};

}  // namespace model::queries
