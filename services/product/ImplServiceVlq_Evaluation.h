#pragma once
// The competence evaluations of the teaching services. Only the deletion
// opens a transaction (its items and their results go with it); switching
// an evaluation to acquired by default hands its items to the item service,
// which fills in the missing results.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceEvaluation : public TServiceVlqDe<model::contracts::IServiceEvaluation> {
 public:
  using TServiceVlqDe<model::contracts::IServiceEvaluation>::TServiceDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const model::contracts::TypeEvaluation& AEvaluation, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroService, const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroEvaluation, const core::String& ALibelle) override;
  [[nodiscard]] TResultat ModifierDescriptif(Cardinal ANumeroEvaluation, const core::String& ADescriptif) override;
  [[nodiscard]] TResultat ModifierDateValidation(Cardinal ANumeroEvaluation, core::TDateTime ADateValidation) override;
  [[nodiscard]] TResultat ModifierAcquiseParDefaut(Cardinal ANumeroEvaluation, bool AAcquiseParDefaut) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroEvaluation) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauEvaluations, TOption AOption) override;
};

}  // namespace services::product
