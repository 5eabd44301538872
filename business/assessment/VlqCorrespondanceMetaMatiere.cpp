#include "business/assessment/VlqCorrespondanceMetaMatiere.h"

#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/queries/BaseXiVlq.h"

namespace business::assessment {

core::Cardinal TCorrespondanceMetaMatiere::GetArticleNumero(const core::String& ALibelleMatiere) {
  auto* t = BaseVlq().CorrespondancesMetaMatiere;
  return t ? t->RechercheCorrespondanceDuLibelleMatiere(ALibelleMatiere) : 0;
}

core::Cardinal TCorrespondanceMetaMatiere::GetArticleNumero(core::Cardinal A_IBase, const core::String& ALibelleMatiere) {
  auto* b = model::queries::TContexteBaseCourante::BaseDeRang(A_IBase);
  return b ? b->XiCorrespondanceMetaMatiere()->RechercheCorrespondanceDuLibelleMatiere(ALibelleMatiere) : 0;
}

}  // namespace business::assessment
