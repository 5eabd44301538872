#include "services/shared/ImplServiceQdr_ParametresPrevisionnel.h"

#include "core/Duree.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "services/shared/CascadesQdr.h"

namespace services::shared {

namespace {
model::params::TParametresPrevisionnel& Prev(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).ParametresPrevisionnel();
}
}  // namespace

void TServiceParametresPrevisionnel::ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) {
  model::params::TypePreferencesPrev p = Prev(FBaseXiQDR).PreferencesPrev();
  p.CalculParClassePrev = ACalculParClassePrev;
  Prev(FBaseXiQDR).SetPreferencesPrev(p);
}

void TServiceParametresPrevisionnel::ModifierColsMasqueesDesPreferences(
    const model::contracts::TypeOptionsColService& AColsMasquees) {
  model::params::TypePreferencesPrev p = Prev(FBaseXiQDR).PreferencesPrev();
  // The contract's set is its one stored byte.
  p.ColsMasquees =
      model::params::TypeOptionsColService::DepuisOctets(reinterpret_cast<const uint8_t*>(&AColsMasquees));
  Prev(FBaseXiQDR).SetPreferencesPrev(p);
}

void TServiceParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(bool AValeur) {
  Prev(FBaseXiQDR).SetAffecterServicesSansDiscipline(AValeur);
}

void TServiceParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(bool AValeur) {
  Prev(FBaseXiQDR).SetTenirCompteIndisposRepartition(AValeur);
}

void TServiceParametresPrevisionnel::ModifierTotalDGH(double AValeur) {
  Prev(FBaseXiQDR).SetTotalDGH(core::TypeDuree::DepuisReel(AValeur));
}

void TServiceParametresPrevisionnel::ModifierTotalHS(double AValeur) {
  Prev(FBaseXiQDR).SetTotalHS(core::TypeDuree::DepuisReel(AValeur));
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(core::Cardinal AValeur) {
  Prev(FBaseXiQDR).SetNombreElevesParClasseParDefaut(AValeur);
}

void TServiceParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(core::Cardinal AValeur) {
  Prev(FBaseXiQDR).SetNombreElevesParGroupeParDefaut(AValeur);
}

}  // namespace services::shared
