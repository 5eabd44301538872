#pragma once
// The items a competence evaluation covers: each row names a sub-item or a
// competence of the framework (the other left 0; a row may name both, or
// neither). The helpers combine these rows with the framework: the
// competences and sub-items of a pillar at a palier, in its display order.
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_SousItem.h"

namespace model::assessment {

struct TypeRelationEvaluationSousItem {
  Cardinal Ident = 0;
  Cardinal NumeroEvaluation = 0;  // TXiEvaluation, required
  Cardinal NumeroSousItem = 0;    // TXiSousItem, 0 when the row names a competence
  Cardinal NumeroCompetence = 0;  // TXiCompetence, 0 when the row names a sub-item
};
QUORVEL_DECRIRE_RECORD(TypeRelationEvaluationSousItem, Ident, NumeroEvaluation, NumeroSousItem, NumeroCompetence)

class TXiRelationEvaluationSousItem_Base : public TXiConvention<TypeRelationEvaluationSousItem> {
 public:
  TXiRelationEvaluationSousItem_Base(model::shared::TXiCompetence* ATableCompetence, TXiEvaluation* ATableEvaluation,
                                     model::shared::TXiSousItem* ATableSousItem)
      : FTableCompetence(ATableCompetence), FTableEvaluation(ATableEvaluation), FTableSousItem(ATableSousItem) {}
  void InitialiserReferencement() override;

  // Pass 0 for the side the row does not name (index 6).
  Cardinal NumeroArticleDEvaluationSousItemEtCompetence(Cardinal ANumeroEvaluation, Cardinal ANumeroSousItem,
                                                        Cardinal ANumeroCompetence) {
    using R = TypeRelationEvaluationSousItem;
    return NumeroArticleDe(FIndexParEvaluationSousItemEtCompetence, &R::NumeroEvaluation, ANumeroEvaluation,
                           &R::NumeroSousItem, ANumeroSousItem, &R::NumeroCompetence, ANumeroCompetence);
  }
  // By sub-item, then competence (index 6): the competence rows first.
  TCardinalDynArray NumerosArticlesDEvaluationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEvaluationSousItemEtCompetence, &TypeRelationEvaluationSousItem::NumeroEvaluation,
                             ANumero);
  }
  // By evaluation (index 3).
  TCardinalDynArray NumerosArticlesDeSousItemNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParSousItemEtEvaluation, &TypeRelationEvaluationSousItem::NumeroSousItem, ANumero);
  }
  // By evaluation (index 5).
  TCardinalDynArray NumerosArticlesDeCompetenceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParCompetenceEtEvaluation, &TypeRelationEvaluationSousItem::NumeroCompetence,
                             ANumero);
  }

  TIndex IndexParEvaluationEtSousItem() const { return FIndexParEvaluationEtSousItem; }
  TIndex IndexParSousItemEtEvaluation() const { return FIndexParSousItemEtEvaluation; }
  TIndex IndexParEvaluationEtCompetence() const { return FIndexParEvaluationEtCompetence; }
  TIndex IndexParCompetenceEtEvaluation() const { return FIndexParCompetenceEtEvaluation; }
  TIndex IndexParEvaluationSousItemEtCompetence() const { return FIndexParEvaluationSousItemEtCompetence; }

 protected:
  model::shared::TXiCompetence* FTableCompetence;  // not owned
  TXiEvaluation* FTableEvaluation;                 // not owned
  model::shared::TXiSousItem* FTableSousItem;      // not owned

  TIndex FIndexParEvaluationEtSousItem = CreerIndexSuivant(NonUnique, {u"NumeroEvaluation", u"NumeroSousItem"});  // 2
  TIndex FIndexParSousItemEtEvaluation = CreerIndexSuivant(NonUnique, {u"NumeroSousItem", u"NumeroEvaluation"});  // 3
  TIndex FIndexParEvaluationEtCompetence =
      CreerIndexSuivant(NonUnique, {u"NumeroEvaluation", u"NumeroCompetence"});  // 4
  TIndex FIndexParCompetenceEtEvaluation =
      CreerIndexSuivant(NonUnique, {u"NumeroCompetence", u"NumeroEvaluation"});  // 5
  TIndex FIndexParEvaluationSousItemEtCompetence =
      CreerIndexSuivant(Unique, {u"NumeroEvaluation", u"NumeroSousItem", u"NumeroCompetence"});  // 6
};

class TXiRelationEvaluationSousItem : public TXiRelationEvaluationSousItem_Base {
 public:
  using TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base;

  Cardinal GetNumeroEvaluation(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelationEvaluationSousItem::NumeroEvaluation);
  }
  // The first row of the pair, whatever its other side (indexes 2 and 4).
  Cardinal NumeroArticleDEvaluationEtSousItem(Cardinal ANumeroEvaluation, Cardinal ANumeroSousItem) {
    using R = TypeRelationEvaluationSousItem;
    return NumeroArticleDe(FIndexParEvaluationEtSousItem, &R::NumeroEvaluation, ANumeroEvaluation, &R::NumeroSousItem,
                           ANumeroSousItem);
  }
  Cardinal NumeroArticleDEvaluationEtCompetence(Cardinal ANumeroEvaluation, Cardinal ANumeroCompetence) {
    using R = TypeRelationEvaluationSousItem;
    return NumeroArticleDe(FIndexParEvaluationEtCompetence, &R::NumeroEvaluation, ANumeroEvaluation,
                           &R::NumeroCompetence, ANumeroCompetence);
  }

  // The evaluation's rows of the pillar's competences at the palier, in the
  // framework's order, then those of its sub-items; a row naming both
  // appears twice.
  TCardinalDynArray NumerosArticlesDEvaluationPilierEtPalier(Cardinal ANumeroEvaluation, Cardinal ANumeroPilier,
                                                             Cardinal ANumeroPalier);
  bool ExisteArticlesDEvaluationPilierEtPalier(Cardinal ANumeroEvaluation, Cardinal ANumeroPilier,
                                               Cardinal ANumeroPalier) {
    return !NumerosArticlesDEvaluationPilierEtPalier(ANumeroEvaluation, ANumeroPilier, ANumeroPalier).empty();
  }
  // Through the sub-item when the row names one, else through its competence.
  Cardinal NumeroPilierAssocie(Cardinal ANumero) const;
  Cardinal NumeroPalierDeRelationEvaluationSousItem(Cardinal ANumero) const;
  bool ExisteArticlesDEvaluationEtPalier(Cardinal ANumeroEvaluation, Cardinal ANumeroPalier);
  // Distinct and non-zero, in the order first met along index 6.
  TCardinalDynArray NumerosPiliersDEvaluation(Cardinal ANumeroEvaluation);
  // Of the evaluation's first row in index 6 order; 0 without rows.
  Cardinal NumeroPalierDEvaluation(Cardinal ANumeroEvaluation);
  // Read through the row's evaluation; 0 when any of them is missing.
  Cardinal NumeroServiceAssocie(Cardinal ANumero) const;
  TDateTime DateEvaluation(Cardinal ANumero) const;
  // Distinct and non-zero, in the order first met.
  TCardinalDynArray NumerosEvaluationsDeRelations(const TCardinalDynArray& ARelationsEvaluationSousItem) const;

  // Over the class's evaluations (none: nothing), item by item of the pillar
  // at the palier in the framework's order, evaluation by evaluation: the
  // rows naming the sub-item alone, or the competence alone.
  TCardinalDynArray NumerosArticlesAvecSousItemDeClassePilierEtPalier(Cardinal ANumeroClasse, Cardinal ANumeroPilier,
                                                                      Cardinal ANumeroPalier);
  TCardinalDynArray NumerosArticlesAvecCompetenceDeClassePilierEtPalier(Cardinal ANumeroClasse,
                                                                        Cardinal ANumeroPilier,
                                                                        Cardinal ANumeroPalier);
  // The sub-item rows, then the competence rows.
  TCardinalDynArray NumerosArticlesDeClassePilierEtPalier(Cardinal ANumeroClasse, Cardinal ANumeroPilier,
                                                          Cardinal ANumeroPalier);
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEvaluationSousItem);
