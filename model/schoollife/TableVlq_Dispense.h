#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiMatiere;
}  // namespace model::shared

namespace model::schoollife {

struct TypeDispense {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeDispense, Ident)

class TXiDispense : public objectdb::TXiProvisoire<TypeDispense> {
 public:
  TXiDispense(model::assessment::TXiEleve* /*ATableEleve*/, model::shared::TXiMatiere* /*ATableMatiere*/) {}
};

}  // namespace model::schoollife
