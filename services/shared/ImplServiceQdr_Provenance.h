#pragma once
// The students' origins. Deleting one first gives its students origin 0
// through the student service, all in one transaction: when one of them
// cannot change, nothing does and the origin stays.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceProvenance : public TServiceMarvixDe<mc::IServiceProvenance> {
 public:
  using TServiceMarvixDe<mc::IServiceProvenance>::TServiceDe;

  void CreerSurModele(const mc::TypeProvenance& AProvenance, Cardinal& ANumeroCree) override;
  // The labels and the code are cut to 40, 10 and 1 characters.
  void Creer(const core::String& ALibelleLong, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroProvenance, const core::String& ALibelleLong) override;
  void ModifierLibelleCourt(Cardinal ANumeroProvenance, const core::String& ALibelleCourt) override;
  void ModifierCodeSconet(Cardinal ANumeroProvenance, const core::String& ACodeSconet) override;
  void Supprimer(Cardinal ANumeroProvenance) override;
};

}  // namespace services::shared
