#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiFamille;
}  // namespace model::assessment

namespace model::assessment {

struct TypeSousFamille {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSousFamille, Ident)

class TXiSousFamille : public objectdb::TXiProvisoire<TypeSousFamille> {
 public:
  explicit TXiSousFamille(model::assessment::TXiFamille* /*ATableFamille*/) {}
};

}  // namespace model::assessment
