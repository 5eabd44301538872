#pragma once
// The functions held in a company. No cascade: a function a tutor or a
// company's contact still holds is refused by the table.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceFonctionEntreprise : public TServiceMarvixDe<mc::IServiceFonctionEntreprise> {
 public:
  using TServiceMarvixDe<mc::IServiceFonctionEntreprise>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  // The name is cut to 30 characters.
  [[nodiscard]] TRes Creer(const core::String& ANom, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierNom(Cardinal ANumeroFonctionEntreprise, const core::String& ANom) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroFonctionEntreprise) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauFonctionsEntreprise, TOption AOption) override;
};

}  // namespace services::shared
