#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiFichierExterne;
class TXiLettreTypeQDR;
}  // namespace model::shared

namespace model::shared {

struct TypeLettreEnvoyee {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLettreEnvoyee, Ident)

class TXiLettreEnvoyeeQDR : public objectdb::TXiProvisoire<TypeLettreEnvoyee> {
 public:
  TXiLettreEnvoyeeQDR(model::shared::TXiFichierExterne* /*ATableFichierExterne*/,
                      model::shared::TXiLettreTypeQDR* /*ATableLettreType*/) {}
};

}  // namespace model::shared
