#pragma once
// The students' sub-families. Deleting one deletes its family links first,
// in its transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceSousFamille : public TServiceVlqDe<mc::IServiceSousFamille> {
 public:
  using TServiceVlqDe<mc::IServiceSousFamille>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat Creer(Cardinal ANumeroFamille, const core::String& ANom, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierNom(Cardinal ANumeroSousFamille, const core::String& ANom) override;
  [[nodiscard]] TResultat ModifierFamille(Cardinal ANumeroSousFamille, Cardinal ANumeroFamille) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSousFamille) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSousFamilles, TOption AOption) override;
};

}  // namespace services::product
