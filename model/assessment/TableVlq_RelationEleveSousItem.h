#pragma once
// A student's result on one sub-item under one of his pillar validations: at
// most one per sub-item and pillar row.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "model/shared/Type_EvaluationCompetence.h"

namespace model::assessment {

using model::shared::TypeEvaluationCompetence;

struct TypeRelationEleveSousItem {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;                // TXiEleve, required
  Cardinal NumeroSousItem = 0;             // TXiSousItem, required
  Cardinal NumeroRelationElevePilier = 0;  // TXiRelationElevePilierDeCompetence, required
  TypeEvaluationCompetence Evaluation = TypeEvaluationCompetence::TEC_NonRempli;
  TDateTime Date = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEleveSousItem, Ident, NumeroEleve, NumeroSousItem, NumeroRelationElevePilier,
                       Evaluation, Date)

class TXiRelationEleveSousItem_Base : public TXiConvention<TypeRelationEleveSousItem> {
 public:
  TXiRelationEleveSousItem_Base(TXiEleve* ATableEleve,
                                TXiRelationElevePilierDeCompetence* ATableRelationElevePilierDeCompetence,
                                model::shared::TXiSousItem* ATableSousItem)
      : FTableEleve(ATableEleve),
        FTableRelationElevePilierDeCompetence(ATableRelationElevePilierDeCompetence),
        FTableSousItem(ATableSousItem) {}
  void InitialiserReferencement() override;

  Cardinal NumeroArticleDEleveSousItemEtRelation(Cardinal ANumeroEleve, Cardinal ANumeroSousItem,
                                                 Cardinal ANumeroRelationElevePilier) {
    using R = TypeRelationEleveSousItem;
    return NumeroArticleDe(FIndexParEleveSousItemEtRelation, &R::NumeroEleve, ANumeroEleve, &R::NumeroSousItem,
                           ANumeroSousItem, &R::NumeroRelationElevePilier, ANumeroRelationElevePilier);
  }
  // By sub-item, then pillar row (index 2).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveSousItemEtRelation, &TypeRelationEleveSousItem::NumeroEleve, ANumero);
  }
  // By sub-item, then student (index 3).
  TCardinalDynArray NumerosArticlesDeRelationElevePilierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParRelationSousItemEtEleve, &TypeRelationEleveSousItem::NumeroRelationElevePilier,
                             ANumero);
  }
  // No index leads with the sub-item: every row, by article number.
  TCardinalDynArray NumerosArticlesDeSousItemNumero(Cardinal ANumero) const {
    TCardinalDynArray r;
    for (const Cardinal n : *this)
      if (Lire(n)->NumeroSousItem == ANumero) r.push_back(n);
    return r;
  }

  TIndex IndexParEleveSousItemEtRelation() const { return FIndexParEleveSousItemEtRelation; }
  TIndex IndexParRelationSousItemEtEleve() const { return FIndexParRelationSousItemEtEleve; }

 protected:
  TXiEleve* FTableEleve;                                                      // not owned
  TXiRelationElevePilierDeCompetence* FTableRelationElevePilierDeCompetence;  // not owned
  model::shared::TXiSousItem* FTableSousItem;                                 // not owned

  TIndex FIndexParEleveSousItemEtRelation =
      CreerIndexSuivant(Unique, {u"NumeroEleve", u"NumeroSousItem", u"NumeroRelationElevePilier"});  // 2
  TIndex FIndexParRelationSousItemEtEleve =
      CreerIndexSuivant(NonUnique, {u"NumeroRelationElevePilier", u"NumeroSousItem", u"NumeroEleve"});  // 3
};

class TXiRelationEleveSousItem : public TXiRelationEleveSousItem_Base {
 public:
  using TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base;

  TypeEvaluationCompetence GetEvaluation(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelationEleveSousItem::Evaluation);
  }
  TDateTime GetDateValidation(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeRelationEleveSousItem::Date); }
  Cardinal GetNumeroSousItem(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeRelationEleveSousItem::NumeroSousItem); }
  bool AuMoinsUnArticleAvecSousItem(Cardinal ANumeroSousItem) const {
    for (const Cardinal n : *this)
      if (Lire(n)->NumeroSousItem == ANumeroSousItem) return true;
    return false;
  }

  // Under the student's pillar row of the palier and service, the results of
  // the pillar's sub-items at the palier, in the framework's order, whose
  // value is AEvaluation; empty without such a pillar row.
  TCardinalDynArray NumerosArticlesDElevePilierPalierServiceEtEvaluations(Cardinal ANumeroEleve,
                                                                          Cardinal ANumeroPilier,
                                                                          Cardinal ANumeroPalier,
                                                                          Cardinal ANumeroService,
                                                                          TypeEvaluationCompetence AEvaluation);
  Integer NombreDeValidationDElevePilierPalierServiceEtDEvaluation(Cardinal ANumeroEleve, Cardinal ANumeroPilier,
                                                                   Cardinal ANumeroPalier, Cardinal ANumeroService,
                                                                   TypeEvaluationCompetence AEvaluation) {
    return static_cast<Integer>(NumerosArticlesDElevePilierPalierServiceEtEvaluations(
                                    ANumeroEleve, ANumeroPilier, ANumeroPalier, ANumeroService, AEvaluation)
                                    .size());
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEleveSousItem);
