#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiCoordonnees;
class TXiEtablissement;
class TXiEtablissementBase;
}  // namespace model::shared

namespace model::queries {

class TRequetesCoordonnees;
class TRequetesEtablissement;

class TRequetesEtablissementBase : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesEtablissementBase(model::shared::TXiEtablissement* /*ATableEtablissement*/,
                             model::shared::TXiEtablissementBase* /*ATableEtablissementBase*/,
                             model::shared::TXiCoordonnees* /*ATableCoordonnees*/,
                             model::queries::TRequetesCoordonnees* /*ARequetesCoordonnees*/,
                             model::queries::TRequetesEtablissement* /*ARequetesEtablissement*/) {}
};

}  // namespace model::queries
