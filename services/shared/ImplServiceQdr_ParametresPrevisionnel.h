#pragma once
// The forecast parameters' service: each operation hands its value to the
// set; the two preference operations change one field of the preferences.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

class TServiceParametresPrevisionnel : public TServiceMarvixDe<model::contracts::IServiceParametresPrevisionnel> {
 public:
  using TServiceMarvixDe<model::contracts::IServiceParametresPrevisionnel>::TServiceDe;
  void ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) override;
  void ModifierColsMasqueesDesPreferences(const model::contracts::TypeOptionsColService& AColsMasquees) override;
  void ModifierAffecterServicesSansDiscipline(bool AValeur) override;
  void ModifierTenirCompteIndisposRepartition(bool AValeur) override;
  void ModifierTotalDGH(double AValeur) override;
  void ModifierTotalHS(double AValeur) override;
  void ModifierNombreElevesParClasseParDefaut(core::Cardinal AValeur) override;
  void ModifierNombreElevesParGroupeParDefaut(core::Cardinal AValeur) override;
};

}  // namespace services::shared
