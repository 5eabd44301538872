#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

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

namespace {

// The rows of AEvaluations whose target (ACible: the sub-item or the
// competence a row names alone, 0 for any other row) is one of ACibles, in
// the order of the walk "target by target of ACibles, evaluation by
// evaluation". The rows are read from the evaluations, a few each, rather
// than looked up for every target of the pillar, then put in that order:
// the unique (evaluation, sub-item, competence) key gives a target at most
// one row per evaluation. Repeated evaluations or targets would repeat rows
// in that walk: then it is the walk that answers.
template <class FCibles, class FCible, class FCherche>
TCardinalDynArray RangerParCibleEtEvaluation(TXiRelationEvaluationSousItem& ATable, const TCardinalDynArray& AEvaluations,
                                             FCibles&& ACibles, FCible&& ACible, FCherche&& AChercher) {
  TCardinalDynArray r;
  struct TLigne {
    Cardinal Cible;
    size_t RangEvaluation;
    Cardinal Numero;
    size_t RangCible;
  };
  std::vector<TLigne> lignes;
  std::unordered_set<Cardinal> evaluations;
  bool parLaMarche = false;
  for (size_t i = 0; i < AEvaluations.size() && !parLaMarche; ++i) {
    parLaMarche = !evaluations.insert(AEvaluations[i]).second;
    for (const Cardinal n : ATable.NumerosArticlesDEvaluationNumero(AEvaluations[i]))
      if (const TypeRelationEvaluationSousItem* l = ATable.Lire(n))
        if (const Cardinal cible = ACible(*l)) lignes.push_back({cible, i, n, 0});
  }
  if (!parLaMarche && lignes.empty()) return r;
  const TCardinalDynArray cibles = ACibles();
  if (!parLaMarche) {
    std::unordered_map<Cardinal, size_t> rangs;
    for (const TLigne& l : lignes) rangs.emplace(l.Cible, SIZE_MAX);
    bool repetee = false;
    for (size_t i = 0; i < cibles.size() && !repetee; ++i) {
      const auto it = rangs.find(cibles[i]);
      if (it == rangs.end()) continue;
      repetee = it->second != SIZE_MAX;
      it->second = i;
    }
    if (!repetee) {
      std::erase_if(lignes, [&](TLigne& l) { return (l.RangCible = rangs[l.Cible]) == SIZE_MAX; });
      std::sort(lignes.begin(), lignes.end(), [](const TLigne& a, const TLigne& b) {
        return a.RangCible != b.RangCible ? a.RangCible < b.RangCible : a.RangEvaluation < b.RangEvaluation;
      });
      for (const TLigne& l : lignes) r.push_back(l.Numero);
      return r;
    }
  }
  for (const Cardinal c : cibles)
    for (const Cardinal e : AEvaluations)
      if (const Cardinal n = AChercher(e, c)) r.push_back(n);
  return r;
}

}  // namespace

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosArticlesAvecSousItemDeClassePilierEtPalier(
    Cardinal ANumeroClasse, Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  const TCardinalDynArray evaluations = FTableEvaluation->NumerosArticlesDeClasse(ANumeroClasse);
  if (evaluations.empty()) return {};
  return RangerParCibleEtEvaluation(
      *this, evaluations, [&] { return FTableSousItem->NumerosArticlesDePilierEtPalier(ANumeroPilier, ANumeroPalier); },
      [](const TypeRelationEvaluationSousItem& l) { return l.NumeroCompetence == 0 ? l.NumeroSousItem : 0; },
      [&](Cardinal e, Cardinal s) { return NumeroArticleDEvaluationSousItemEtCompetence(e, s, 0); });
}

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosArticlesAvecCompetenceDeClassePilierEtPalier(
    Cardinal ANumeroClasse, Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  const TCardinalDynArray evaluations = FTableEvaluation->NumerosArticlesDeClasse(ANumeroClasse);
  if (evaluations.empty()) return {};
  return RangerParCibleEtEvaluation(
      *this, evaluations,
      [&] { return FTableCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(ANumeroPilier, ANumeroPalier); },
      [](const TypeRelationEvaluationSousItem& l) { return l.NumeroSousItem == 0 ? l.NumeroCompetence : 0; },
      [&](Cardinal e, Cardinal c) { return NumeroArticleDEvaluationSousItemEtCompetence(e, 0, c); });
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
