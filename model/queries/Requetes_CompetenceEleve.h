#pragma once
// What a student's competence rows add up to: the rule of the 100 % over
// evaluation results, the B2I thresholds, validations of previous school
// years and the foreign-language rows kept for the brevet. Holds the tables
// and queries it reads, owns none; answers from the current rows.
#include <memory>

#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/BaseXi.h"

namespace model::params {
class TParametresAnnee;
}  // namespace model::params

namespace model::queries {

using core::Cardinal;
using model::shared::TypeEvaluationCompetence;
using objectdb::TCardinalDynArray;

class TRequetesCompetence;
class TRequetesEleve;
class TRequetesServiceNotation;

// validated × 100 over total, to the nearest integer, halves to the even
// one; 0 for a total of 0.
core::Integer PourcentageArrondi(core::Integer AValides, core::Integer ATotal);

class TRequetesCompetenceEleve : public objectdb::TRequetesXi {
 public:
  TRequetesCompetenceEleve(model::params::TParametresAnnee* AParametresAnnee, model::shared::TXiPalier* AXiPalier,
                           model::shared::TXiPilierDeCompetence* AXiPilierDeCompetence,
                           model::shared::TXiElementPilierDeCompetence* AXiElementPilierDeCompetence,
                           model::shared::TXiCompetence* AXiCompetence, model::shared::TXiSousItem* AXiSousItem,
                           model::shared::TXiRelationPalierPilierDeCompetence* AXiRelationPalierPilierDeCompetence,
                           model::shared::TXiMatiere* AXiMatiere, TRequetesEleve* ARequetesEleve,
                           TRequetesCompetence* ARequetesCompetence,
                           model::assessment::TXiRelationElevePilierDeCompetence* AXiRelationElevePilierDeCompetence,
                           model::assessment::TXiRelationEleveElementPilier* AXiRelationEleveElementPilier,
                           model::assessment::TXiRelationEleveCompetence* AXiRelationEleveCompetence,
                           model::assessment::TXiRelationEleveSousItem* AXiRelationEleveSousItem,
                           model::assessment::TXiRelationEvaluationSousItem* AXiRelationEvaluationSousItem,
                           model::assessment::TXiRelationEvaluationEleve* AXiRelationEvaluationEleve,
                           model::assessment::TXiService* AXiService,
                           TRequetesServiceNotation* ARequetesServiceNotation)
      : FParametresAnnee(AParametresAnnee),
        FXiPalier(AXiPalier),
        FXiPilierDeCompetence(AXiPilierDeCompetence),
        FXiElementPilierDeCompetence(AXiElementPilierDeCompetence),
        FXiCompetence(AXiCompetence),
        FXiSousItem(AXiSousItem),
        FXiRelationPalierPilierDeCompetence(AXiRelationPalierPilierDeCompetence),
        FXiMatiere(AXiMatiere),
        FRequetesEleve(ARequetesEleve),
        FRequetesCompetence(ARequetesCompetence),
        FXiRelationElevePilierDeCompetence(AXiRelationElevePilierDeCompetence),
        FXiRelationEleveElementPilier(AXiRelationEleveElementPilier),
        FXiRelationEleveCompetence(AXiRelationEleveCompetence),
        FXiRelationEleveSousItem(AXiRelationEleveSousItem),
        FXiRelationEvaluationSousItem(AXiRelationEvaluationSousItem),
        FXiRelationEvaluationEleve(AXiRelationEvaluationEleve),
        FXiService(AXiService),
        FRequetesServiceNotation(ARequetesServiceNotation) {}

  // The student's result row for each item of the evaluation that has one,
  // each once, in the items' order.
  TCardinalDynArray NumerosRelationsEvaluationEleveDEvaluationEtEleve(Cardinal ANumeroEvaluation,
                                                                      Cardinal ANumeroEleve);
  // The student's language services for the language pillar; [0] for any other.
  TCardinalDynArray NumerosServicesDeLangueParDefautDEleve(Cardinal ANumeroPilier, Cardinal ANumeroEleve);
  // The first language row of the student at the college palier whose
  // service teaches a first (second) modern language; 0 when none.
  Cardinal NumeroRelationElevePilierLV1ParDefautDElevePourLVEA2Brevet(Cardinal ANumeroEleve);
  Cardinal NumeroRelationElevePilierLV2ParDefautDElevePourLVEA2Brevet(Cardinal ANumeroEleve);
  // Every such row at the palier, in the order of the language rows.
  TCardinalDynArray NumerosRelationsElevePilierLV1DEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier);
  TCardinalDynArray NumerosRelationsElevePilierLV2DEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier);

  // Acquired before the school year's first date; a pillar row dated 0
  // counts, competence and sub-item rows need a date above 0.
  bool RelationElevePilierDeCompetenceAEteValideeAuCoursDAnneePrecedente(
      Cardinal ANumeroRelationElevePilierDeCompetence);
  bool RelationEleveCompetenceAEteValideeAuCoursDAnneePrecedente(Cardinal ANumeroRelationEleveCompetence);
  bool RelationEleveSousItemAEteValideeAuCoursDAnneePrecedente(Cardinal ANumeroRelationEleveSousItem);

  // The B2I thresholds at the palier: compulsory sub-items and competences
  // over the whole pillar (80 %), then element by element (50 %, every
  // element must pass, none fails).
  bool PourcentageSousItemObligatoireValideAtteintPourB2IEleveEtLePalier(Cardinal ANumeroEleve,
                                                                          Cardinal ANumeroPalier);
  bool PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(Cardinal ANumeroEleve,
                                                                                     Cardinal ANumeroPalier);
  bool PourcentageCompetenceValideAtteintPourB2IEleveEtLePalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier);
  bool PourcentageCompetenceValideParEltPilierAtteintPourB2IEleveEtLePalier(Cardinal ANumeroEleve,
                                                                            Cardinal ANumeroPalier);

  // The rule of the 100 %: the results that apply, up to the first one not
  // acquired; with at least one, AEvaluation becomes TEC_Acquis when all
  // were, else TEC_NonRempli, and the answer is true; with none,
  // AEvaluation is left as it was and the answer is false.
  bool CalculeEvaluationSelonLaRegleDes100DuSousItem(Cardinal ANumeroEleve, Cardinal ANumeroService,
                                                     Cardinal ANumeroSousItem, bool AAvecSousItem,
                                                     bool ALePilierEstLVE, TypeEvaluationCompetence& AEvaluation);
  bool CalculeEvaluationSelonLaRegleDes100DeCompetence(Cardinal ANumeroEleve, Cardinal ANumeroService,
                                                       Cardinal ANumeroCompetence, bool AAvecSousItem,
                                                       bool ALePilierEstLVE, Cardinal ANumeroRelationElevePilier,
                                                       TypeEvaluationCompetence& AEvaluation);
  bool CalculeEvaluationSelonLaRegleDes100DeEltPilier(Cardinal ANumeroEleve, Cardinal ANumeroEltPilier,
                                                      bool AAvecSousItem, bool ALePilierEstLVE,
                                                      Cardinal ANumeroRelationElevePilier,
                                                      TypeEvaluationCompetence& AEvaluation);
  bool CalculeEvaluationSelonLaRegleDes100DePilier(Cardinal ANumeroEleve, Cardinal ANumeroPilier,
                                                   Cardinal ANumeroPalier, bool AAvecSousItem, bool ALePilierEstLVE,
                                                   bool AAvecValidationDomaine, Cardinal ANumeroRelationElevePilier,
                                                   TypeEvaluationCompetence& AEvaluation);

 private:
  // The walk over evaluation items (of a sub-item or a competence): how many
  // results were examined and whether all were acquired.
  struct TBilan {
    int Examines = 0;
    bool TousAcquis = true;
    // False once a result not acquired ends the walk.
    bool Ajouter(TypeEvaluationCompetence AEvaluation) {
      ++Examines;
      TousAcquis = AEvaluation == TypeEvaluationCompetence::TEC_Acquis;
      return TousAcquis;
    }
    bool Conclure(TypeEvaluationCompetence& AEvaluation) const;
  };
  void BilanDesEvaluations(const TCardinalDynArray& ARelationsEvaluationSousItem, Cardinal ANumeroEleve,
                           Cardinal ANumeroService, bool ALePilierEstLVE, TBilan& ABilan);
  // The B2I pillar, the student's B2I row without service at the palier and
  // the pillar's elements there in order; false without the row or elements.
  bool ElementsB2IDeLEleve(Cardinal ANumeroEleve, Cardinal ANumeroPalier, Cardinal& AB2I, Cardinal& ARelation,
                           TCardinalDynArray& AElements);
  bool EleveConcerneParLeService(Cardinal ANumeroEleve, Cardinal ANumeroService, core::TDateTime ADate);
  TCardinalDynArray RelationsLVDEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier, bool ALV1,
                                              bool APremiereSeulement);
  bool ValideeAvantLAnnee(TypeEvaluationCompetence AEvaluation, core::TDateTime ADate, bool ADateNulleAdmise) const;

  // The rows the per-element B2I threshold reads, gathered for a list of
  // students; made at the first question.
  class TMemoireB2I;
  struct TOublierMemoireB2I {
    void operator()(TMemoireB2I* AMemoire) const;
  };
  std::unique_ptr<TMemoireB2I, TOublierMemoireB2I> FMemoireB2I;

  model::params::TParametresAnnee* FParametresAnnee;                                    // not owned
  model::shared::TXiPalier* FXiPalier;                                                  // not owned
  model::shared::TXiPilierDeCompetence* FXiPilierDeCompetence;                          // not owned
  model::shared::TXiElementPilierDeCompetence* FXiElementPilierDeCompetence;            // not owned
  model::shared::TXiCompetence* FXiCompetence;                                          // not owned
  model::shared::TXiSousItem* FXiSousItem;                                              // not owned
  model::shared::TXiRelationPalierPilierDeCompetence* FXiRelationPalierPilierDeCompetence;  // not owned
  model::shared::TXiMatiere* FXiMatiere;                                                // not owned
  TRequetesEleve* FRequetesEleve;                                                       // not owned
  TRequetesCompetence* FRequetesCompetence;                                             // not owned
  model::assessment::TXiRelationElevePilierDeCompetence* FXiRelationElevePilierDeCompetence;  // not owned
  model::assessment::TXiRelationEleveElementPilier* FXiRelationEleveElementPilier;      // not owned
  model::assessment::TXiRelationEleveCompetence* FXiRelationEleveCompetence;            // not owned
  model::assessment::TXiRelationEleveSousItem* FXiRelationEleveSousItem;                // not owned
  model::assessment::TXiRelationEvaluationSousItem* FXiRelationEvaluationSousItem;      // not owned
  model::assessment::TXiRelationEvaluationEleve* FXiRelationEvaluationEleve;            // not owned
  model::assessment::TXiService* FXiService;                                            // not owned
  TRequetesServiceNotation* FRequetesServiceNotation;                                   // not owned
};

}  // namespace model::queries
