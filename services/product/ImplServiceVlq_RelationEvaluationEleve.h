#pragma once
// Each student's result on an item of a competence evaluation. No operation
// opens a transaction; a list is created row by row and stops at the first
// record that fails, the rows before it staying.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationEvaluationEleve : public TServiceVlqDe<model::contracts::IServiceRelationEvaluationEleve> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationEvaluationEleve>::TServiceDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TEvaluation = model::contracts::TypeEvaluationCompetence;

  [[nodiscard]] TResultat Creer(Cardinal ANumeroRelationEvaluationSousItem, Cardinal ANumeroEleve, TEvaluation AEvaluation,
                                core::TDateTime ADateEvaluation, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat CreerListe(
      const model::contracts::TypeRelationEvaluationEleveArray& ATableauRelationsEvaluationEleve) override;
  [[nodiscard]] TResultat ModifierEvaluation(Cardinal ANumeroRelationEvaluationEleve, TEvaluation AEvaluation) override;
  [[nodiscard]] TResultat ModifierEvaluationTableau(const TNumeros& ATableau, TEvaluation AEvaluation,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierDateEvaluation(Cardinal ANumeroRelationEvaluationEleve,
                                                 core::TDateTime ADateEvaluation) override;
  [[nodiscard]] TResultat ModifierDateEvaluationTableau(const TNumeros& ATableau, core::TDateTime ADateEvaluation,
                                                        TOption AOption) override;
  [[nodiscard]] TResultat ModifierObservation(Cardinal ANumeroRelationEvaluationEleve,
                                              const core::String& AObservation) override;
  [[nodiscard]] TResultat ModifierObservationTableau(const TNumeros& ATableau, const core::String& AObservation,
                                                     TOption AOption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationEvaluationEleve) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableau, TOption AOption) override;
};

}  // namespace services::product
