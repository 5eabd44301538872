#pragma once
// The classes of a simulation (0: the simulation's own, no class). Declared
// ahead of the rest of its work: the fields and references its service
// writes and the class lookup of the class deletion; indexes and the other
// lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiSimulation;
}  // namespace model::assessment

namespace model::assessment {

struct TypeRelationClasseSimulation {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroSimulation = 0;  // TXiSimulation, required
  core::Cardinal NumeroClasse = 0;      // TXiClasse, 0 allowed
};
QUORVEL_DECRIRE_RECORD(TypeRelationClasseSimulation, Ident, NumeroSimulation, NumeroClasse)

class TXiRelationClasseSimulation : public objectdb::TXiProvisoire<TypeRelationClasseSimulation> {
 public:
  // Both tables are complete by the time the base declares the references.
  TXiRelationClasseSimulation(model::assessment::TXiClasse* ATableClasse,
                              model::assessment::TXiSimulation* ATableSimulation);
  void InitialiserReferencement() override;

  // In article order.
  objectdb::TCardinalDynArray NumerosArticlesDeClasseNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationClasseSimulation::NumeroClasse, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeSimulationNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationClasseSimulation::NumeroSimulation, ANumero);
  }

 private:
  objectdb::TXiClientServeur_* FTableClasse;      // not owned
  objectdb::TXiClientServeur_* FTableSimulation;  // not owned
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationClasseSimulation);
