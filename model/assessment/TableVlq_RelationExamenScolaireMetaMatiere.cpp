#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"

namespace model::assessment {

TCardinalDynArray TXiRelationExamenScolaireMetaMatiere::NumerosExamensScolairesDeMetaMatiereNumero(Cardinal ANumero) {
  TCardinalDynArray r;
  for (Cardinal n : FIndexParExamenScolaireEtMetaMatiere->NumerosArticles()) {
    const TypeRelationExamenScolaireMetaMatiere* rel = Lire(n);
    if (rel->NumeroMetaMatiere == ANumero) r.push_back(rel->NumeroExamenScolaire);
  }
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationExamenScolaireMetaMatiere);
