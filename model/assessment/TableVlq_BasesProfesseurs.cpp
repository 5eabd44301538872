#include "model/assessment/TableVlq_BasesProfesseurs.h"

#include "model/shared/TableQdr_Professeur.h"

namespace model::assessment {

void TXiBasesProfesseurs_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReference(u"NumeroProfesseur", FTableProfesseur, false);
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeBasesProfesseurs);
