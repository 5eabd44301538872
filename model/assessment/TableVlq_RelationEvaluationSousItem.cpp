#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"

#include <algorithm>

namespace model::assessment {

void TXiRelationEvaluationSousItem_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({{u"NumeroCompetence", FTableCompetence, true},
                      {u"NumeroEvaluation", FTableEvaluation, false},
                      {u"NumeroSousItem", FTableSousItem, true}});
}

namespace {

void AjouterSansDoublon(TCardinalDynArray& AListe, Cardinal AValeur) {
  if (AValeur != 0 && std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

}  // namespace

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosArticlesDEvaluationPilierEtPalier(Cardinal ANumeroEvaluation,
                                                                                          Cardinal ANumeroPilier,
                                                                                          Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  for (const Cardinal c : FTableCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(ANumeroPilier, ANumeroPalier))
    if (const Cardinal n = NumeroArticleDEvaluationEtCompetence(ANumeroEvaluation, c)) r.push_back(n);
  for (const Cardinal s : FTableSousItem->NumerosArticlesDePilierEtPalier(ANumeroPilier, ANumeroPalier))
    if (const Cardinal n = NumeroArticleDEvaluationEtSousItem(ANumeroEvaluation, s)) r.push_back(n);
  return r;
}

Cardinal TXiRelationEvaluationSousItem::NumeroPilierAssocie(Cardinal ANumero) const {
  const TypeRelationEvaluationSousItem* r = Lire(ANumero);
  if (!r) return 0;
  return r->NumeroSousItem != 0 ? FTableSousItem->NumeroPilierDeCompetenceDeSousItem(r->NumeroSousItem)
                                : FTableCompetence->NumeroPilierDeCompetenceDeCompetence(r->NumeroCompetence);
}

Cardinal TXiRelationEvaluationSousItem::NumeroPalierDeRelationEvaluationSousItem(Cardinal ANumero) const {
  const TypeRelationEvaluationSousItem* r = Lire(ANumero);
  if (!r) return 0;
  Cardinal competence = r->NumeroCompetence;
  if (r->NumeroSousItem != 0) {
    const model::shared::TypeSousItem* s = FTableSousItem->Lire(r->NumeroSousItem);
    competence = s ? s->NumeroCompetence : 0;
  }
  return FTableCompetence->GetPalier(competence);
}

bool TXiRelationEvaluationSousItem::ExisteArticlesDEvaluationEtPalier(Cardinal ANumeroEvaluation,
                                                                      Cardinal ANumeroPalier) {
  for (const Cardinal n : NumerosArticlesDEvaluationNumero(ANumeroEvaluation))
    if (NumeroPalierDeRelationEvaluationSousItem(n) == ANumeroPalier) return true;
  return false;
}

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosPiliersDEvaluation(Cardinal ANumeroEvaluation) {
  TCardinalDynArray r;
  for (const Cardinal n : NumerosArticlesDEvaluationNumero(ANumeroEvaluation)) AjouterSansDoublon(r, NumeroPilierAssocie(n));
  return r;
}

Cardinal TXiRelationEvaluationSousItem::NumeroPalierDEvaluation(Cardinal ANumeroEvaluation) {
  using R = TypeRelationEvaluationSousItem;
  const Cardinal premier = NumeroArticleDe(FIndexParEvaluationSousItemEtCompetence, &R::NumeroEvaluation, ANumeroEvaluation);
  return premier ? NumeroPalierDeRelationEvaluationSousItem(premier) : 0;
}

Cardinal TXiRelationEvaluationSousItem::NumeroServiceAssocie(Cardinal ANumero) const {
  return FTableEvaluation->GetNumeroService(GetNumeroEvaluation(ANumero));
}

TDateTime TXiRelationEvaluationSousItem::DateEvaluation(Cardinal ANumero) const {
  return FTableEvaluation->GetDate(GetNumeroEvaluation(ANumero));
}

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosEvaluationsDeRelations(
    const TCardinalDynArray& ARelationsEvaluationSousItem) const {
  TCardinalDynArray r;
  for (const Cardinal n : ARelationsEvaluationSousItem) AjouterSansDoublon(r, GetNumeroEvaluation(n));
  return r;
}

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosArticlesAvecSousItemDeClassePilierEtPalier(
    Cardinal ANumeroClasse, Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  const TCardinalDynArray evaluations = FTableEvaluation->NumerosArticlesDeClasse(ANumeroClasse);
  if (evaluations.empty()) return r;
  for (const Cardinal s : FTableSousItem->NumerosArticlesDePilierEtPalier(ANumeroPilier, ANumeroPalier))
    for (const Cardinal e : evaluations)
      if (const Cardinal n = NumeroArticleDEvaluationSousItemEtCompetence(e, s, 0)) r.push_back(n);
  return r;
}

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosArticlesAvecCompetenceDeClassePilierEtPalier(
    Cardinal ANumeroClasse, Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  const TCardinalDynArray evaluations = FTableEvaluation->NumerosArticlesDeClasse(ANumeroClasse);
  if (evaluations.empty()) return r;
  for (const Cardinal c : FTableCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(ANumeroPilier, ANumeroPalier))
    for (const Cardinal e : evaluations)
      if (const Cardinal n = NumeroArticleDEvaluationSousItemEtCompetence(e, 0, c)) r.push_back(n);
  return r;
}

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosArticlesDeClassePilierEtPalier(Cardinal ANumeroClasse,
                                                                                       Cardinal ANumeroPilier,
                                                                                       Cardinal ANumeroPalier) {
  TCardinalDynArray r = NumerosArticlesAvecSousItemDeClassePilierEtPalier(ANumeroClasse, ANumeroPilier, ANumeroPalier);
  const TCardinalDynArray c = NumerosArticlesAvecCompetenceDeClassePilierEtPalier(ANumeroClasse, ANumeroPilier, ANumeroPalier);
  r.insert(r.end(), c.begin(), c.end());
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationEvaluationSousItem);
