#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiMedia;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreEnvoyeeQDR;
class TXiPersonnel;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypeCommunication {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeCommunication, Ident)

class TXiCommunication : public objectdb::TXiProvisoire<TypeCommunication> {
 public:
  TXiCommunication(model::assessment::TXiEleve* /*ATableEleve*/,
                   model::shared::TXiLettreEnvoyeeQDR* /*ATableLettreEnvoyee*/,
                   model::schoollife::TXiMedia* /*ATableMedia*/,
                   model::shared::TXiPersonnel* /*ATablePersonnel*/,
                   model::shared::TXiSMSTypeQDR* /*ATableSMSType*/) {}
};

}  // namespace model::schoollife
