#pragma once
// The staging rooms of the national import. A deletion reaches no room: a
// staging room that a room still names cannot go.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSalleGEP : public TServiceMarvixDe<mc::IServiceSalleGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceSalleGEP>::TServiceDe;

  void CreerSurModele(const mc::TypeSalleGEP& ASalleGEP, Cardinal& ANumeroCree) override;
  // The name is cut to 15 characters.
  void Creer(const core::String& ANom, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroSalleGEP, const core::String& ANom) override;
  void ModifierTraite(Cardinal ANumeroSalleGEP, bool ATraite) override;
  void Supprimer(Cardinal ANumeroSalleGEP) override;
};

}  // namespace services::shared
