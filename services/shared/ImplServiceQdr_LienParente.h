#pragma once
// The kinship links' service. Its changes skip the modifiable check;
// deleting a link first clears it, through their service, on the
// student-parent relations that name it.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceLienParente : public TServiceMarvixDe<mc::IServiceLienParente> {
 public:
  using TServiceMarvixDe<mc::IServiceLienParente>::TServiceDe;
  void CreerSurModele(const mc::TypeLienParente& ALienParente, Cardinal& ANumeroCree) override;
  void Creer(const core::String& ALibelleLong, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroLienParente, const core::String& ALibelleLong) override;
  void ModifierLibelleCourt(Cardinal ANumeroLienParente, const core::String& ALibelleCourt) override;
  void ModifierCodeSconet(Cardinal ANumeroLienParente, const core::String& ACodeSconet) override;
  void Supprimer(Cardinal ANumeroLienParente) override;
};

}  // namespace services::shared
