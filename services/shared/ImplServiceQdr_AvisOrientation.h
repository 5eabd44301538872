#pragma once
// The council's guidance advice wordings: plain rows, no cascade. A wording
// other rows still refer to is refused by the table on deletion.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceAvisOrientation : public TServiceMarvixDe<mc::IServiceAvisOrientation> {
 public:
  using TServiceMarvixDe<mc::IServiceAvisOrientation>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeAvisOrientation& AAvisOrientation, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroAvisOrientation, const core::String& ALibelle) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroAvisOrientation) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauAvisOrientation, TOption AOption) override;
};

}  // namespace services::shared
