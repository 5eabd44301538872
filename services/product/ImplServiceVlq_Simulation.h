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

  TResultat CreerSurModele(const mc::TypeSimulation& ASimulation, Cardinal& ANumeroCree) override;
  TResultat Creer(Cardinal ANumeroProfesseur, const core::String& ALibelle, Cardinal& ANumeroCree) override;
  TResultat ModifierLibelle(Cardinal ANumeroSimulation, const core::String& ALibelle) override;
  TResultat Supprimer(Cardinal ANumeroSimulation) override;
  TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSimulations, TOption AOption) override;
};

}  // namespace services::product
