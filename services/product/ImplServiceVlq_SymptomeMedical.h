#pragma once
// The infirmary's symptoms. A built-in symptom can be neither relabelled nor
// deleted; deleting one leaves the visits that named it without symptom.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceSymptomeMedical : public TServiceVlqDe<mc::IServiceSymptomeMedical> {
 public:
  using TServiceVlqDe<mc::IServiceSymptomeMedical>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeSymptomeMedical& ASymptomeMedical, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroSymptomeMedical, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSymptomeMedical) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSymptomesMedicals, TOption AOption) override;
};

}  // namespace services::product
