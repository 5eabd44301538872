#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiPersonnel;
class TXiProfesseur;
}  // namespace model::shared

namespace model::queries {

class TRequetesPhoto : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesPhoto(model::shared::TXiProfesseur* /*ATableProfesseur*/,
                 model::shared::TXiPersonnel* /*ATablePersonnel*/,
                 model::assessment::TXiEleve* /*ATableEleve*/,
                 core::Cardinal /*ARangBase*/) {}
};

}  // namespace model::queries
