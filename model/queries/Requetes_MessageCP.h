#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiFichierExterne;
class TXiLettreEnvoyeeQDR;
class TXiLettreTypeQDR;
class TXiSMSEnvoyeQDR;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::queries {

class TRequetesMessageCP : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesMessageCP(model::shared::TXiFichierExterne* /*ATableFichierExterne*/,
                     model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
                     model::shared::TXiLettreEnvoyeeQDR* /*ATableLettreEnvoyee*/,
                     model::shared::TXiSMSTypeQDR* /*ATableSMSType*/,
                     model::shared::TXiSMSEnvoyeQDR* /*ATableSMSEnvoye*/) {}
};

}  // namespace model::queries
