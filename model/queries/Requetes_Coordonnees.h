#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiCoordonnees;
class TXiDepartement;
class TXiPays;
class TXiVille;
}  // namespace model::shared

namespace model::queries {

class TRequetesCoordonnees : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesCoordonnees(model::shared::TXiCoordonnees* /*ATableCoordonnees*/,
                       model::shared::TXiVille* /*ATableVille*/,
                       model::shared::TXiPays* /*ATablePays*/,
                       model::shared::TXiDepartement* /*ATableDepartement*/) {}
};

}  // namespace model::queries
