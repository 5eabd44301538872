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
}  // namespace model::schoollife

namespace model::queries {

class TRequetesCours;
class TRequetesPlaces;

class TRequetesCahierDeTexte : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesCahierDeTexte(model::schoollife::TXiCahierDeTexte* /*ATableCahierDeTexte*/,
                         model::assessment::TXiCours* /*ATableCours*/,
                         model::queries::TRequetesCours* /*ARequetesCours*/,
                         model::queries::TRequetesPlaces* /*ARequetesPlaces*/) {}
};

}  // namespace model::queries
