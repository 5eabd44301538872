#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiMotifRetard;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreTypeQDR;
class TXiProfesseur;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypeRetard {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRetard, Ident)

class TXiRetard : public objectdb::TXiProvisoire<TypeRetard> {
 public:
  TXiRetard(model::assessment::TXiEleve* /*ATableEleve*/,
            model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
            model::schoollife::TXiMotifRetard* /*ATableMotifRetard*/,
            model::shared::TXiProfesseur* /*ATableProfesseur*/,
            model::shared::TXiSMSTypeQDR* /*ATableSMSType*/) {}
};

}  // namespace model::schoollife
