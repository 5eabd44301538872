#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiFamilleGenerique;
}  // namespace model::assessment
namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

struct TypeAppreciationGenerique {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAppreciationGenerique, Ident)

class TXiAppreciationGenerique : public objectdb::TXiProvisoire<TypeAppreciationGenerique> {
 public:
  TXiAppreciationGenerique(model::assessment::TXiFamilleGenerique* /*ATableFamilleGenerique*/,
                           model::shared::TXiProfesseur* /*ATableProfesseur*/) {}
};

}  // namespace model::assessment
