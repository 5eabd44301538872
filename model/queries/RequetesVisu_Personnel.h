#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiFonctionPersonnel;
class TXiPersonnel;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuCivilite;

class TRequetesVisuPersonnel : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuPersonnel(model::shared::TXiFonctionPersonnel* /*ATableFonctionPersonnel*/,
                         model::shared::TXiPersonnel* /*ATablePersonnel*/,
                         model::queries::TRequetesVisuCivilite* /*ARequetesVisuCivilite*/) {}
};

}  // namespace model::queries
