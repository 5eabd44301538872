#include "model/assessment/TableVlq_RelationClasseSimulation.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Simulation.h"

namespace model::assessment {

TXiRelationClasseSimulation::TXiRelationClasseSimulation(TXiClasse* ATableClasse, TXiSimulation* ATableSimulation)
    : FTableClasse(ATableClasse), FTableSimulation(ATableSimulation) {}

void TXiRelationClasseSimulation::InitialiserReferencement() {
  TXiProvisoire::InitialiserReferencement();
  DeclarerReferences({{u"NumeroClasse", FTableClasse, true}, {u"NumeroSimulation", FTableSimulation, false}});
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationClasseSimulation);
