#pragma once
// A student's validation of a competence pillar at a palier: one row per
// (student, pillar, palier, teaching service). The language pillar
// ("LVE-A2") is validated per language service, the other pillars with
// service 0. The brevet takes the B2I pillar ("INFCOM") at the college
// palier ("P3") with service 0, and the language pillar at "P3" per
// service; those pillars and that palier are looked up at each call, and a
// lookup that needs one the base lacks finds nothing. No lookup raises.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/Type_EvaluationCompetence.h"

namespace model::assessment {
class TXiEleve;
class TXiService;
}  // namespace model::assessment
namespace model::shared {
class TXiPalier;
class TXiPilierDeCompetence;
}  // namespace model::shared

namespace model::assessment {

using core::TDateTime;
using model::shared::TypeEvaluationCompetence;

struct TypeRelationElevePilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;               // TXiEleve, required
  Cardinal NumeroPilierDeCompetence = 0;  // TXiPilierDeCompetence, required
  Cardinal NumeroPalier = 0;              // TXiPalier, required
  Cardinal NumeroService = 0;             // TXiService, 0 none
  TypeEvaluationCompetence Evaluation = TypeEvaluationCompetence::TEC_NonRempli;
  String Observation;
  TDateTime Date = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationElevePilierDeCompetence, Ident, NumeroEleve, NumeroPilierDeCompetence, NumeroPalier,
                       NumeroService, Evaluation, Observation, Date)

class TXiRelationElevePilierDeCompetence_Base : public TXiConvention<TypeRelationElevePilierDeCompetence> {
 public:
  using R = TypeRelationElevePilierDeCompetence;
  TXiRelationElevePilierDeCompetence_Base(TXiEleve* ATableEleve, model::shared::TXiPalier* ATablePalier,
                                          model::shared::TXiPilierDeCompetence* ATablePilierDeCompetence,
                                          TXiService* ATableService)
      : FTableEleve(ATableEleve),
        FTablePalier(ATablePalier),
        FTablePilierDeCompetence(ATablePilierDeCompetence),
        FTableService(ATableService) {}
  void InitialiserReferencement() override;

  Cardinal NumeroArticleDElevePilierPalierEtService(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence,
                                                   Cardinal ANumeroPalier, Cardinal ANumeroService) {
    return NumeroArticleDe(FIndexParElevePilierPalierEtService, &R::NumeroEleve, ANumeroEleve,
                           &R::NumeroPilierDeCompetence, ANumeroPilierDeCompetence, &R::NumeroPalier, ANumeroPalier,
                           &R::NumeroService, ANumeroService);
  }
  // By pillar, palier, service.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParElevePilierPalierEtService, &R::NumeroEleve, ANumero);
  }
  // By palier, student.
  TCardinalDynArray NumerosArticlesDePilierDeCompetenceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPilierDeCompetencePalierEtEleve, &R::NumeroPilierDeCompetence, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeServiceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParService, &R::NumeroService, ANumero);
  }
  // No index leads by palier: a walk, in article-number order.
  TCardinalDynArray NumerosArticlesDePalierNumero(Cardinal ANumero);

  TIndex IndexParElevePilierPalierEtService() const { return FIndexParElevePilierPalierEtService; }
  TIndex IndexParPilierDeCompetencePalierEtEleve() const { return FIndexParPilierDeCompetencePalierEtEleve; }
  TIndex IndexParService() const { return FIndexParService; }

 protected:
  TXiEleve* FTableEleve;                                          // not owned
  model::shared::TXiPalier* FTablePalier;                         // not owned
  model::shared::TXiPilierDeCompetence* FTablePilierDeCompetence;  // not owned
  TXiService* FTableService;                                      // not owned
  TIndex FIndexParElevePilierPalierEtService = CreerIndexSuivant(
      Unique, {u"NumeroEleve", u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroService"});  // 2
  TIndex FIndexParPilierDeCompetencePalierEtEleve =
      CreerIndexSuivant(NonUnique, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroEleve"});  // 3
  TIndex FIndexParService = CreerIndexSuivant(NonUnique, {u"NumeroService"});                      // 4
};

class TXiRelationElevePilierDeCompetence : public TXiRelationElevePilierDeCompetence_Base {
 public:
  using TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base;

  // --- one row (the empty value for a number naming no row)
  TypeEvaluationCompetence GetEvaluation(Cardinal ANumero) const { return ValeurDe(ANumero, &R::Evaluation); }
  Cardinal GetPalier(Cardinal ANumero) const { return ValeurDe(ANumero, &R::NumeroPalier); }
  TDateTime GetDate(Cardinal ANumero) const { return ValeurDe(ANumero, &R::Date); }
  // Evaluated, or at least observed.
  bool EstRenseignee(Cardinal ANumero) const;

  // --- one student
  // Distinct, ascending.
  TCardinalDynArray NumerosPiliersDeLEleve(Cardinal ANumeroEleve);
  // By palier, service.
  TCardinalDynArray NumerosArticlesDEleveEtPilier(Cardinal ANumeroEleve, Cardinal ANumeroPilier);
  // Every service's row, by service.
  TCardinalDynArray NumerosArticlesDElevePilierEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence,
                                                       Cardinal ANumeroPalier);
  // By pillar, every service's row of each.
  TCardinalDynArray NumerosArticlesDEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier);
  // By pillar, the first row of each only.
  TCardinalDynArray NumerosArticlesFiltresDEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier);
  TCardinalDynArray NumerosArticlesDElevePilierEtEvaluation(Cardinal ANumeroEleve, Cardinal ANumeroPilier,
                                                           TypeEvaluationCompetence AEvaluation);
  Integer NombreDeValidationDElevePilierEtEvaluation(Cardinal ANumeroEleve, Cardinal ANumeroPilier,
                                                     TypeEvaluationCompetence AEvaluation) {
    return static_cast<Integer>(NumerosArticlesDElevePilierEtEvaluation(ANumeroEleve, ANumeroPilier, AEvaluation).size());
  }
  TCardinalDynArray NumerosArticlesLVEDEleve(Cardinal ANumeroEleve);
  TCardinalDynArray NumerosArticlesLVEDEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier);
  // The language services of those rows, in order of first appearance.
  TCardinalDynArray NumerosServicesLVEDEleve(Cardinal ANumeroEleve);
  TCardinalDynArray NumerosServicesLVEDEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier);
  TCardinalDynArray NumerosServicesLVEDElevePourLeBrevet(Cardinal ANumeroEleve);
  Cardinal NumeroArticleLVEDElevePourLeBrevet(Cardinal ANumeroEleve, Cardinal ANumeroService);
  Cardinal NumeroArticleB2IDElevePourLeBrevet(Cardinal ANumeroEleve);

  // --- several students (in the array's order, repeats kept) or one pillar
  TCardinalDynArray NumerosArticlesDElevesPilierEtPalier(const TCardinalDynArray& ATabEleves,
                                                        Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier);
  // Each student's row without service, when he has one.
  TCardinalDynArray NumerosArticlesDansLePilierEtPalierDEleves(const TCardinalDynArray& ATabEleves,
                                                              Cardinal ANumeroPilier, Cardinal ANumeroPalier);
  TCardinalDynArray NumerosArticlesB2IDElevesPourLeBrevet(const TCardinalDynArray& ATabEleves);
  // The language services every student given has a row for, ascending.
  TCardinalDynArray NumerosServicesLVEDEleves(const TCardinalDynArray& AEleves);
  TCardinalDynArray NumerosServicesLVEDElevesEtPalier(const TCardinalDynArray& AEleves, Cardinal ANumeroPalier);
  // By student.
  TCardinalDynArray NumerosArticlesDePilierEtPalier(Cardinal ANumeroPilier, Cardinal ANumeroPalier);
  // Distinct, ascending.
  TCardinalDynArray NumerosEleveDePilier(Cardinal ANumeroPilier);

 private:
  // The special pillars and the college palier, asked at each call; 0 when missing.
  Cardinal PilierLVE();
  Cardinal PilierB2I();
  Cardinal PalierCollege();
  TCardinalDynArray Services(const TCardinalDynArray& ARelations) const;
  template <class F>
  TCardinalDynArray ServicesCommuns(const TCardinalDynArray& AEleves, F&& AServicesDEleve);
  TCardinalDynArray ParPilierDEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier, bool APremierSeulement);
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationElevePilierDeCompetence);
