#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiEtablissement;
class TXiEtablissementBase;
}  // namespace model::shared

namespace model::queries {

class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesVisuEtablissement;

class TRequetesVisuEtablissementBase : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuEtablissementBase(model::shared::TXiEtablissementBase* /*ATableEtablissementBase*/,
                                 model::shared::TXiEtablissement* /*ATableEtablissement*/,
                                 model::queries::TRequetesEtablissement* /*ARequetesEtablissement*/,
                                 model::queries::TRequetesEtablissementBase* /*ARequetesEtablissementBase*/,
                                 model::queries::TRequetesVisuEtablissement* /*ARequetesVisuEtablissement*/) {}
};

}  // namespace model::queries
