#include "business/assessment/VlqRelationExamenScolaireMetaMatiere.h"

#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"

namespace business::assessment {

core::Cardinal TRelationExamenScolaireMetaMatiere::GetNumero(core::Cardinal ANumeroMetaMatiere,
                                                             core::Cardinal ANumeroExamenScolaire) {
  auto* t = BaseVlq().RelationsExamenScolaireMetaMatiere;
  return t ? t->NumeroArticleDExamenScolaireEtMetaMatiere(ANumeroExamenScolaire, ANumeroMetaMatiere) : 0;
}

}  // namespace business::assessment
