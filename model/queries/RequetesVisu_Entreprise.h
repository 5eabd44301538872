#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiEntreprise;
}  // namespace model::schoollife

namespace model::queries {

class TRequetesVisuCivilite;
class TRequetesVisuDomaineProfessionnel;
class TRequetesVisuPays;

class TRequetesVisuEntreprise : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuEntreprise(model::schoollife::TXiEntreprise* /*ATableEntreprise*/,
                          model::queries::TRequetesVisuCivilite* /*ARequetesVisuCivilite*/,
                          model::queries::TRequetesVisuDomaineProfessionnel* /*ARequetesVisuDomaineProfessionnel*/,
                          model::queries::TRequetesVisuPays* /*ARequetesVisuPays*/) {}
};

}  // namespace model::queries
