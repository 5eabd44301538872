#pragma once
// The grading simulations, each of a teacher or of none. Deleting one takes
// its general coefficients and its class links first, in its transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceSimulation : public TServiceVlqDe<mc::IServiceSimulation> {
 public:
  using TServiceVlqDe<mc::IServiceSimulation>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeSimulation& ASimulation, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroProfesseur, const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroSimulation, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSimulation) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSimulations, TOption AOption) override;
};

}  // namespace services::product
