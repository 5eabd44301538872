#include "model/assessment/TableVlq_RelationClasseSimulation.h"

#include "model/assessment/TableVlq_Classe.h"

namespace model::assessment {

void TXiRelationClasseSimulation_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReference(u"NumeroClasse", FTableClasse, false);
  DeclarerReference(u"NumeroSimulation", FTableSimulation, false);
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationClasseSimulation);
