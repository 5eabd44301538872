#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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

// A target's place in the walk over every item of the pillar: the rank of
// its competence, then its rank among that competence's sub-items.
using TRang = std::pair<size_t, size_t>;
constexpr TRang kHorsMarche{SIZE_MAX, SIZE_MAX};
using TRangs = std::unordered_map<Cardinal, TRang>;

// The rows of AEvaluations whose target (ACible: the sub-item or the
// competence a row names alone, 0 for any other row) the walk "target by
// target of the pillar at the stage, evaluation by evaluation" meets, in
// that walk's order. The rows are read from the evaluations, a few each,
// rather than looked up for every target of the pillar, then put in that
// order: ARanger gives each target met its place (kHorsMarche when the walk
// does not meet it), and the unique (evaluation, sub-item, competence) key
// gives a target at most one row per evaluation. A walk meeting an
// evaluation or a target twice would repeat rows (ARanger answers false):
// then the walk itself (ACibles, AChercher) answers.
template <class FCible, class FRanger, class FCibles, class FCherche>
TCardinalDynArray RangerParCibleEtEvaluation(TXiRelationEvaluationSousItem& ATable, const TCardinalDynArray& AEvaluations,
                                             FCible&& ACible, FRanger&& ARanger, FCibles&& ACibles,
                                             FCherche&& AChercher) {
  TCardinalDynArray r;
  struct TLigne {
    Cardinal Cible;
    size_t RangEvaluation;
    Cardinal Numero;
    TRang Rang;
  };
  std::vector<TLigne> lignes;
  std::unordered_set<Cardinal> evaluations;
  bool parLaMarche = false;
  for (size_t i = 0; i < AEvaluations.size() && !parLaMarche; ++i) {
    parLaMarche = !evaluations.insert(AEvaluations[i]).second;
    for (const Cardinal n : ATable.NumerosArticlesDEvaluationNumero(AEvaluations[i]))
      if (const TypeRelationEvaluationSousItem* l = ATable.Lire(n))
        if (const Cardinal cible = ACible(*l)) lignes.push_back({cible, i, n, kHorsMarche});
  }
  if (!parLaMarche && lignes.empty()) return r;
  if (!parLaMarche) {
    TRangs rangs;
    for (const TLigne& l : lignes) rangs.emplace(l.Cible, kHorsMarche);
    if (ARanger(rangs)) {
      std::erase_if(lignes, [&](TLigne& l) { return (l.Rang = rangs[l.Cible]) == kHorsMarche; });
      std::sort(lignes.begin(), lignes.end(), [](const TLigne& a, const TLigne& b) {
        return a.Rang != b.Rang ? a.Rang < b.Rang : a.RangEvaluation < b.RangEvaluation;
      });
      for (const TLigne& l : lignes) r.push_back(l.Numero);
      return r;
    }
  }
  for (const Cardinal c : ACibles())
    for (const Cardinal e : AEvaluations)
      if (const Cardinal n = AChercher(e, c)) r.push_back(n);
  return r;
}

// The rank of every competence of AOrdre, false when one comes twice.
bool RangsDesCompetences(const TCardinalDynArray& AOrdre, std::unordered_map<Cardinal, size_t>& ARangs) {
  for (size_t i = 0; i < AOrdre.size(); ++i)
    if (!ARangs.emplace(AOrdre[i], i).second) return false;
  return true;
}

}  // namespace

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosArticlesAvecSousItemDeClassePilierEtPalier(
    Cardinal ANumeroClasse, Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  const TCardinalDynArray evaluations = FTableEvaluation->NumerosArticlesDeClasse(ANumeroClasse);
  if (evaluations.empty()) return {};
  // The walk takes the competences in order, each one's sub-items in turn.
  const auto ranger = [&](TRangs& ARangs) {
    std::unordered_map<Cardinal, size_t> competences;
    if (!RangsDesCompetences(FTableCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(ANumeroPilier, ANumeroPalier),
                             competences))
      return false;
    std::unordered_map<Cardinal, TCardinalDynArray> sousItems;
    for (auto& [sousItem, rang] : ARangs) {
      const model::shared::TypeSousItem* si = FTableSousItem->Lire(sousItem);
      const auto c = si ? competences.find(si->NumeroCompetence) : competences.end();
      if (c == competences.end()) continue;
      auto [it, nouveau] = sousItems.try_emplace(c->first);
      if (nouveau) it->second = FTableSousItem->NumerosArticlesDeCompetenceNumero(c->first);
      const auto place = std::find(it->second.begin(), it->second.end(), sousItem);
      if (place != it->second.end()) rang = {c->second, static_cast<size_t>(place - it->second.begin())};
    }
    return true;
  };
  return RangerParCibleEtEvaluation(
      *this, evaluations, [](const TypeRelationEvaluationSousItem& l) { return l.NumeroCompetence == 0 ? l.NumeroSousItem : 0; },
      ranger, [&] { return FTableSousItem->NumerosArticlesDePilierEtPalier(ANumeroPilier, ANumeroPalier); },
      [&](Cardinal e, Cardinal s) { return NumeroArticleDEvaluationSousItemEtCompetence(e, s, 0); });
}

TCardinalDynArray TXiRelationEvaluationSousItem::NumerosArticlesAvecCompetenceDeClassePilierEtPalier(
    Cardinal ANumeroClasse, Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  const TCardinalDynArray evaluations = FTableEvaluation->NumerosArticlesDeClasse(ANumeroClasse);
  if (evaluations.empty()) return {};
  const auto ordre = [&] { return FTableCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(ANumeroPilier, ANumeroPalier); };
  const auto ranger = [&](TRangs& ARangs) {
    std::unordered_map<Cardinal, size_t> competences;
    if (!RangsDesCompetences(ordre(), competences)) return false;
    for (auto& [competence, rang] : ARangs)
      if (const auto c = competences.find(competence); c != competences.end()) rang = {c->second, 0};
    return true;
  };
  return RangerParCibleEtEvaluation(
      *this, evaluations, [](const TypeRelationEvaluationSousItem& l) { return l.NumeroSousItem == 0 ? l.NumeroCompetence : 0; },
      ranger, ordre, [&](Cardinal e, Cardinal c) { return NumeroArticleDEvaluationSousItemEtCompetence(e, 0, c); });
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
