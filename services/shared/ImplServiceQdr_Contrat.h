#pragma once
// The contracts' service: a built-in contract cannot go; nothing refers to
// a contract through a service, so a deletion has no cascade.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceContrat : public TServiceMarvixDe<mc::IServiceContrat> {
 public:
  using TServiceMarvixDe<mc::IServiceContrat>::TServiceDe;
  void CreerSurModele(const mc::TypeContrat& AContrat, Cardinal& ANumeroCree) override;
  // One character is kept.
  void Creer(const core::String& ACode, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroContrat) override;
};

}  // namespace services::shared
