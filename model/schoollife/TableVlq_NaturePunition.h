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

struct TypeNaturePunition {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNaturePunition, Ident)

class TXiNaturePunition : public objectdb::TXiProvisoire<TypeNaturePunition> {
 public:
  TXiNaturePunition(model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
                    model::shared::TXiSMSTypeQDR* /*ATableSMSType*/) {}
};

}  // namespace model::schoollife
