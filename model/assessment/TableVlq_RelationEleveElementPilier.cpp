#include "model/assessment/TableVlq_RelationEleveElementPilier.h"

namespace model::assessment {

void TXiRelationEleveElementPilier_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({{u"NumeroElementPilier", FTableElementPilierDeCompetence, false},
                      {u"NumeroEleve", FTableEleve, false},
                      {u"NumeroRelationElevePilier", FTableRelationElevePilierDeCompetence, false}});
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationEleveElementPilier);
