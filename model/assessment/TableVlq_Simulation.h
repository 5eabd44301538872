#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

struct TypeSimulation {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSimulation, Ident)

class TXiSimulation : public objectdb::TXiProvisoire<TypeSimulation> {
 public:
  explicit TXiSimulation(model::shared::TXiProfesseur* /*ATableProfesseur*/) {}
};

}  // namespace model::assessment
