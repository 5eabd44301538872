#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::params {
class TParametresGrille;
}  // namespace model::params

namespace model::shared {

struct TypeContraintesClasse {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeContraintesClasse, Ident)

class TXiContraintesClasse : public objectdb::TXiProvisoire<TypeContraintesClasse> {
 public:
  explicit TXiContraintesClasse(model::params::TParametresGrille* /*AParametresGrille*/) {}
};

}  // namespace model::shared
