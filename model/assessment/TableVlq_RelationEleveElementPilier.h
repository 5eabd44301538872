#pragma once
// A student's result on one pillar element (a domain of a pillar at a
// palier) under one of his pillar validations, with an observation: at most
// one per element and pillar row.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/Type_EvaluationCompetence.h"

namespace model::assessment {

using model::shared::TypeEvaluationCompetence;

struct TypeRelationEleveElementPilier {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;                // TXiEleve, required
  Cardinal NumeroElementPilier = 0;        // TXiElementPilierDeCompetence, required
  Cardinal NumeroRelationElevePilier = 0;  // TXiRelationElevePilierDeCompetence, required
  TypeEvaluationCompetence Evaluation = TypeEvaluationCompetence::TEC_NonRempli;
  TDateTime Date = 0;
  String Observation;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEleveElementPilier, Ident, NumeroEleve, NumeroElementPilier,
                       NumeroRelationElevePilier, Evaluation, Date, Observation)
using TypeRelationEleveElementPilierArray = std::vector<TypeRelationEleveElementPilier>;

class TXiRelationEleveElementPilier_Base : public TXiConvention<TypeRelationEleveElementPilier> {
 public:
  TXiRelationEleveElementPilier_Base(model::shared::TXiElementPilierDeCompetence* ATableElementPilierDeCompetence,
                                     TXiEleve* ATableEleve,
                                     TXiRelationElevePilierDeCompetence* ATableRelationElevePilierDeCompetence)
      : FTableElementPilierDeCompetence(ATableElementPilierDeCompetence),
        FTableEleve(ATableEleve),
        FTableRelationElevePilierDeCompetence(ATableRelationElevePilierDeCompetence) {}
  void InitialiserReferencement() override;

  Cardinal NumeroArticleDEleveElementPilierEtRelation(Cardinal ANumeroEleve, Cardinal ANumeroElementPilier,
                                                      Cardinal ANumeroRelationElevePilier) {
    using R = TypeRelationEleveElementPilier;
    return NumeroArticleDe(FIndexParEleveElementPilierEtRelation, &R::NumeroEleve, ANumeroEleve,
                           &R::NumeroElementPilier, ANumeroElementPilier, &R::NumeroRelationElevePilier,
                           ANumeroRelationElevePilier);
  }
  // By element, then pillar row (index 2).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveElementPilierEtRelation, &TypeRelationEleveElementPilier::NumeroEleve,
                             ANumero);
  }
  // By element, then student (index 3).
  TCardinalDynArray NumerosArticlesDeRelationElevePilierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParRelationElementPilierEtEleve,
                             &TypeRelationEleveElementPilier::NumeroRelationElevePilier, ANumero);
  }
  // No index leads with the element: every row, by article number.
  TCardinalDynArray NumerosArticlesDElementPilierNumero(Cardinal ANumero) const {
    TCardinalDynArray r;
    for (const Cardinal n : *this)
      if (Lire(n)->NumeroElementPilier == ANumero) r.push_back(n);
    return r;
  }

  TIndex IndexParEleveElementPilierEtRelation() const { return FIndexParEleveElementPilierEtRelation; }
  TIndex IndexParRelationElementPilierEtEleve() const { return FIndexParRelationElementPilierEtEleve; }

 protected:
  model::shared::TXiElementPilierDeCompetence* FTableElementPilierDeCompetence;  // not owned
  TXiEleve* FTableEleve;                                                         // not owned
  TXiRelationElevePilierDeCompetence* FTableRelationElevePilierDeCompetence;     // not owned

  TIndex FIndexParEleveElementPilierEtRelation =
      CreerIndexSuivant(Unique, {u"NumeroEleve", u"NumeroElementPilier", u"NumeroRelationElevePilier"});  // 2
  TIndex FIndexParRelationElementPilierEtEleve =
      CreerIndexSuivant(NonUnique, {u"NumeroRelationElevePilier", u"NumeroElementPilier", u"NumeroEleve"});  // 3
};

class TXiRelationEleveElementPilier : public TXiRelationEleveElementPilier_Base {
 public:
  using TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base;

  TypeEvaluationCompetence GetEvaluation(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelationEleveElementPilier::Evaluation);
  }
  TDateTime GetDateValidation(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeRelationEleveElementPilier::Date); }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEleveElementPilier);
