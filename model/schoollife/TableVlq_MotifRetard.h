#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiLettreTypeQDR;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypeMotifRetard {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeMotifRetard, Ident)

class TXiMotifRetard : public objectdb::TXiProvisoire<TypeMotifRetard> {
 public:
  TXiMotifRetard(model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
                 model::shared::TXiSMSTypeQDR* /*ATableSMSType*/) {}
};

}  // namespace model::schoollife
