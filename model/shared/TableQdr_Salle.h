#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiSalleGEP;
class TXiSite;
}  // namespace model::shared

namespace model::shared {

struct TypeSalle {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSalle, Ident)

class TXiSalle : public objectdb::TXiProvisoire<TypeSalle> {
 public:
  TXiSalle(model::shared::TXiSalleGEP* /*ATableSalleGEP*/, model::shared::TXiSite* /*ATableSite*/) {}
};

}  // namespace model::shared
