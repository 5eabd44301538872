#include "model/assessment/TableVlq_Simulation.h"

#include "model/shared/TableQdr_Professeur.h"

namespace model::assessment {

void TXiSimulation_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReference(u"NumeroProfesseur", FTableProfesseur, true);
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeSimulation);
