#include "model/assessment/TableVlq_Correspondance.h"

namespace model::assessment {

void TXiCorrespondance_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferenceParIdentDuGenre<TypeCorrespondanceRessourceZkT>(u"IdentVLQ", u"Genre", false);
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeCorrespondance);
