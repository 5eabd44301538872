#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::shared {

struct TypeSMSEnvoye {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSMSEnvoye, Ident)

class TXiSMSEnvoyeQDR : public objectdb::TXiProvisoire<TypeSMSEnvoye> {
 public:
  explicit TXiSMSEnvoyeQDR(model::shared::TXiSMSTypeQDR* /*ATableSMSType*/) {}
};

}  // namespace model::shared
