#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiSite;
}  // namespace model::shared

namespace model::shared {

struct TypeTrajetSite {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeTrajetSite, Ident)

class TXiTrajetSite : public objectdb::TXiProvisoire<TypeTrajetSite> {
 public:
  explicit TXiTrajetSite(model::shared::TXiSite* /*ATableSite*/) {}
};

}  // namespace model::shared
