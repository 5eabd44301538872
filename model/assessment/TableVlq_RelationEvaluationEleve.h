#pragma once
// A student's result on one item an evaluation covers: at most one per
// covered item and student.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/shared/Type_EvaluationCompetence.h"

namespace model::assessment {

using model::shared::TypeEvaluationCompetence;

struct TypeRelationEvaluationEleve {
  Cardinal Ident = 0;
  Cardinal NumeroRelationEvaluationSousItem = 0;  // TXiRelationEvaluationSousItem, required
  Cardinal NumeroEleve = 0;                       // TXiEleve, required
  TypeEvaluationCompetence Evaluation = TypeEvaluationCompetence::TEC_NonRempli;
  TDateTime DateEvaluation = 0;
  String Observation;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEvaluationEleve, Ident, NumeroRelationEvaluationSousItem, NumeroEleve, Evaluation,
                       DateEvaluation, Observation)

class TXiRelationEvaluationEleve_Base
    : public TXiRelationPaire<TypeRelationEvaluationEleve, &TypeRelationEvaluationEleve::NumeroRelationEvaluationSousItem,
                              &TypeRelationEvaluationEleve::NumeroEleve> {
 public:
  TXiRelationEvaluationEleve_Base(TXiEleve* ATableEleve, TXiRelationEvaluationSousItem* ATableRelationEvaluationSousItem)
      : TXiRelationPaire({ATableRelationEvaluationSousItem, false}, {ATableEleve, false}),
        FTableEleve(ATableEleve),
        FTableRelationEvaluationSousItem(ATableRelationEvaluationSousItem) {}

  Cardinal NumeroArticleDeRelationEvaluationSousItemEtEleve(Cardinal ANumeroRelationEvaluationSousItem,
                                                           Cardinal ANumeroEleve) {
    return NumeroArticleDePaire(ANumeroRelationEvaluationSousItem, ANumeroEleve);
  }
  // By student (index 2).
  TCardinalDynArray NumerosArticlesDeRelationEvaluationSousItemNumero(Cardinal ANumero) const {
    return NumerosArticlesDeA(ANumero);
  }
  // By covered item (index 3).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) const { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosElevesDeRelationEvaluationSousItemNumero(Cardinal ANumero) const {
    return NumerosBDeA(ANumero);
  }
  TCardinalDynArray NumerosRelationsEvaluationSousItemDEleveNumero(Cardinal ANumero) const {
    return NumerosADeB(ANumero);
  }

  TIndex IndexParRelationEvaluationSousItemEtEleve() const { return FIndexParAEtB; }
  TIndex IndexParEleveEtRelationEvaluationSousItem() const { return FIndexParBEtA; }

 protected:
  TXiEleve* FTableEleve;                                             // not owned
  TXiRelationEvaluationSousItem* FTableRelationEvaluationSousItem;  // not owned
};

class TXiRelationEvaluationEleve : public TXiRelationEvaluationEleve_Base {
 public:
  using TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base;

  // Covered item by covered item of the evaluation (index 6 of the items),
  // each item's results by student.
  TCardinalDynArray NumeroArticlesDEvaluation(Cardinal ANumeroEvaluation) const {
    TCardinalDynArray r;
    for (const Cardinal item : FTableRelationEvaluationSousItem->NumerosArticlesDEvaluationNumero(ANumeroEvaluation)) {
      const TCardinalDynArray lignes = NumerosArticlesDeRelationEvaluationSousItemNumero(item);
      r.insert(r.end(), lignes.begin(), lignes.end());
    }
    return r;
  }
  TypeEvaluationCompetence GetEvaluation(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelationEvaluationEleve::Evaluation);
  }
  TDateTime GetDateValidation(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelationEvaluationEleve::DateEvaluation);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEvaluationEleve);
