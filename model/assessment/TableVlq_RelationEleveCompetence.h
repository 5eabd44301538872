#pragma once
// A student's results below his pillar validations: the value he obtained on
// one competence, and on one pillar element with an observation. Each names
// the pillar-validation row it belongs to, so one competence or element may
// carry separate results under separate pillar rows (one per language
// service, say), at most one under each.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/Type_EvaluationCompetence.h"

namespace model::assessment {

using model::shared::TypeEvaluationCompetence;

struct TypeRelationEleveCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;                // TXiEleve, required
  Cardinal NumeroCompetence = 0;           // TXiCompetence, required
  Cardinal NumeroRelationElevePilier = 0;  // TXiRelationElevePilierDeCompetence, required
  TypeEvaluationCompetence Evaluation = TypeEvaluationCompetence::TEC_NonRempli;
  TDateTime DateEvaluation = 0;
  bool Importee = false;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEleveCompetence, Ident, NumeroEleve, NumeroCompetence, NumeroRelationElevePilier,
                       Evaluation, DateEvaluation, Importee)
using TypeRelationEleveCompetenceArray = std::vector<TypeRelationEleveCompetence>;

class TXiRelationEleveCompetence_Base : public TXiConvention<TypeRelationEleveCompetence> {
 public:
  TXiRelationEleveCompetence_Base(model::shared::TXiCompetence* ATableCompetence, TXiEleve* ATableEleve,
                                  TXiRelationElevePilierDeCompetence* ATableRelationElevePilierDeCompetence)
      : FTableCompetence(ATableCompetence),
        FTableEleve(ATableEleve),
        FTableRelationElevePilierDeCompetence(ATableRelationElevePilierDeCompetence) {}
  void InitialiserReferencement() override;

  Cardinal NumeroArticleDEleveCompetenceEtRelationElevePilier(Cardinal ANumeroEleve, Cardinal ANumeroCompetence,
                                                              Cardinal ANumeroRelationElevePilier) {
    using R = TypeRelationEleveCompetence;
    return NumeroArticleDe(FIndexParEleveCompetenceEtRelationElevePilier, &R::NumeroEleve, ANumeroEleve,
                           &R::NumeroCompetence, ANumeroCompetence, &R::NumeroRelationElevePilier,
                           ANumeroRelationElevePilier);
  }
  // By competence, then pillar row (index 2).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveCompetenceEtRelationElevePilier, &TypeRelationEleveCompetence::NumeroEleve,
                             ANumero);
  }
  // By student (index 3).
  TCardinalDynArray NumerosArticlesDeCompetenceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParCompetenceEtEleve, &TypeRelationEleveCompetence::NumeroCompetence, ANumero);
  }
  // By student, then competence (index 4).
  TCardinalDynArray NumerosArticlesDeRelationElevePilierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParRelationElevePilierEleveEtCompetence,
                             &TypeRelationEleveCompetence::NumeroRelationElevePilier, ANumero);
  }

  TIndex IndexParEleveCompetenceEtRelationElevePilier() const { return FIndexParEleveCompetenceEtRelationElevePilier; }
  TIndex IndexParCompetenceEtEleve() const { return FIndexParCompetenceEtEleve; }
  TIndex IndexParRelationElevePilierEleveEtCompetence() const { return FIndexParRelationElevePilierEleveEtCompetence; }

 protected:
  model::shared::TXiCompetence* FTableCompetence;                             // not owned
  TXiEleve* FTableEleve;                                                      // not owned
  TXiRelationElevePilierDeCompetence* FTableRelationElevePilierDeCompetence;  // not owned

  TIndex FIndexParEleveCompetenceEtRelationElevePilier =
      CreerIndexSuivant(Unique, {u"NumeroEleve", u"NumeroCompetence", u"NumeroRelationElevePilier"});  // 2
  TIndex FIndexParCompetenceEtEleve = CreerIndexSuivant(NonUnique, {u"NumeroCompetence", u"NumeroEleve"});  // 3
  TIndex FIndexParRelationElevePilierEleveEtCompetence =
      CreerIndexSuivant(NonUnique, {u"NumeroRelationElevePilier", u"NumeroEleve", u"NumeroCompetence"});  // 4
};

class TXiRelationEleveCompetence : public TXiRelationEleveCompetence_Base {
 public:
  using TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base;

  // Entered, not imported.
  void InitialiserArticle(TypeRelationEleveCompetence& ARelation) override {
    ViderArticle(ARelation);
    ARelation.Importee = false;
  }

  TypeEvaluationCompetence GetEvaluation(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelationEleveCompetence::Evaluation);
  }
  TDateTime GetDateValidation(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelationEleveCompetence::DateEvaluation);
  }

  // The results under the student's pillar row of the palier without a
  // service, by competence article number; none when he has no such row
  // (results under a service's row are not among them).
  TCardinalDynArray NumerosArticlesDElevePilierEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPilier,
                                                        Cardinal ANumeroPalier);
  // Under the student's pillar row of the palier and service, the results of
  // the pillar's competences at the palier, in display order (element, then
  // competence), whose value is AEvaluation; a competence without a result
  // gives nothing, whatever the value asked.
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

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEleveCompetence);
