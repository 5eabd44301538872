#include "model/assessment/TableVlq_RelationEleveSousItem.h"

namespace model::assessment {

void TXiRelationEleveSousItem_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                      {u"NumeroRelationElevePilier", FTableRelationElevePilierDeCompetence, false},
                      {u"NumeroSousItem", FTableSousItem, false}});
}

TCardinalDynArray TXiRelationEleveSousItem::NumerosArticlesDElevePilierPalierServiceEtEvaluations(
    Cardinal ANumeroEleve, Cardinal ANumeroPilier, Cardinal ANumeroPalier, Cardinal ANumeroService,
    TypeEvaluationCompetence AEvaluation) {
  TCardinalDynArray r;
  const Cardinal relation = FTableRelationElevePilierDeCompetence->NumeroArticleDElevePilierPalierEtService(
      ANumeroEleve, ANumeroPilier, ANumeroPalier, ANumeroService);
  if (relation == 0) return r;
  for (const Cardinal s : FTableSousItem->NumerosArticlesDePilierEtPalier(ANumeroPilier, ANumeroPalier)) {
    const Cardinal n = NumeroArticleDEleveSousItemEtRelation(ANumeroEleve, s, relation);
    if (n != 0 && Lire(n)->Evaluation == AEvaluation) r.push_back(n);
  }
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationEleveSousItem);
