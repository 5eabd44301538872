#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiSimulation;
}  // namespace model::assessment

namespace model::assessment {

struct TypeRelationClasseSimulation {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationClasseSimulation, Ident)

class TXiRelationClasseSimulation : public objectdb::TXiProvisoire<TypeRelationClasseSimulation> {
 public:
  TXiRelationClasseSimulation(model::assessment::TXiClasse* /*ATableClasse*/,
                              model::assessment::TXiSimulation* /*ATableSimulation*/) {}
};

}  // namespace model::assessment
