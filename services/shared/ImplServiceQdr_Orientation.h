#pragma once
// The guidance destinations. Deleting one removes the links that name it
// and gives the students' wishes that chose it no destination, through
// their services, in the deletion's transaction; the table has no
// built-in row, so the forcing flag changes nothing.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceOrientation : public TServiceMarvixDe<mc::IServiceOrientation> {
 public:
  using TServiceMarvixDe<mc::IServiceOrientation>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeOrientation& AOrientation, Cardinal& ANumeroCree) override;
  // The label is cut to 12 characters.
  [[nodiscard]] TRes Creer(const core::String& ALibelle, mc::TypeCycle ACycle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Modifier(Cardinal ANumeroOrientation, const mc::TypeOrientation& AOrientation) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroOrientation, bool AForcerSiParDefaut) override;
};

}  // namespace services::shared
