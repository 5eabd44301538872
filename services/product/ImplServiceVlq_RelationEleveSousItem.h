#pragma once
// A student's results on sub-items, each inside one of his pillar
// validations. No operation opens a transaction; the setters and the
// deletion refuse a row the table keeps from change.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationEleveSousItem : public TServiceVlqDe<model::contracts::IServiceRelationEleveSousItem> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationEleveSousItem>::TServiceDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TEvaluation = model::contracts::TypeEvaluationCompetence;

  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroSousItem, Cardinal ANumeroRelationElevePilier,
                                TEvaluation AEvaluation, core::TDateTime ADate, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat CreerListe(
      const model::contracts::TypeRelationEleveSousItemArray& ATableauRelationsEleveSousItem) override;
  [[nodiscard]] TResultat ModifierEvaluation(Cardinal ANumero, TEvaluation AEvaluation) override;
  [[nodiscard]] TResultat ModifierEvaluationTableau(const TNumeros& ATableau, TEvaluation AEvaluation,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierDate(Cardinal ANumero, core::TDateTime ADate) override;
  [[nodiscard]] TResultat ModifierDateTableau(const TNumeros& ATableau, core::TDateTime ADate, TOption AOption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableau, TOption AOption) override;
};

}  // namespace services::product
