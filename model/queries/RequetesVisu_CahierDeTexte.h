#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiCours;
}  // namespace model::assessment
namespace model::schoollife {
class TXiCahierDeTexte;
class TXiCategorieCahierDeTexte;
}  // namespace model::schoollife
namespace model::shared {
class TXiPersonnel;
}  // namespace model::shared

namespace model::queries {

class TRequetesPlaces;
class TRequetesVisuPersonnel;

class TRequetesVisuCahierDeTexte : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuCahierDeTexte(model::schoollife::TXiCahierDeTexte* /*ATableCahierDeTexte*/,
                             model::schoollife::TXiCategorieCahierDeTexte* /*ATableCategorieCahierDeTexte*/,
                             model::assessment::TXiCours* /*ATableCours*/,
                             model::shared::TXiPersonnel* /*ATablePersonnel*/,
                             model::queries::TRequetesPlaces* /*ARequetesPlaces*/,
                             model::queries::TRequetesVisuPersonnel* /*ARequetesVisuPersonnel*/) {}
};

}  // namespace model::queries
