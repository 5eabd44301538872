#include "model/queries/Requetes_SousItemEleve.h"

namespace model::queries {

TCardinalDynArray TRequetesSousItemEleve::NumerosArticlesDElevePilierEtPalier(Cardinal ANumeroEleve,
                                                                              Cardinal ANumeroPilier,
                                                                              Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  // Index 2 runs by student, sub-item and pillar row.
  for (const Cardinal n : FXiRelationEleveSousItem->NumerosArticlesDEleveNumero(ANumeroEleve)) {
    const model::shared::TypeSousItem* s = FXiSousItem->Lire(FXiRelationEleveSousItem->Lire(n)->NumeroSousItem);
    const model::shared::TypeCompetence* c = s ? FXiCompetence->Lire(s->NumeroCompetence) : nullptr;
    const model::shared::TypeElementPilierDeCompetence* e =
        c ? FXiElementPilierDeCompetence->Lire(c->NumeroElementPilierDeCompetence) : nullptr;
    if (e && e->NumeroPilierDeCompetence == ANumeroPilier && e->NumeroPalier == ANumeroPalier) r.push_back(n);
  }
  return r;
}

}  // namespace model::queries
