#pragma once
// The timetable grid's service. Most operations hand their value to the
// grid set. Freeing a working half-day deletes the courses that meet it;
// opening or closing a weekday moves the free half-days with the timetable
// days; changing the first day of the week rotates both and, when asked,
// moves the school year's first week through the year service.
#include "model/contracts/Contrats.h"
#include "model/params/ParametresQdr_Grille.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

class TServiceParametresGrille : public TServiceMarvixDe<model::contracts::IServiceParametresGrille> {
 public:
  using TServiceMarvixDe<model::contracts::IServiceParametresGrille>::TServiceDe;
  model::params::TParametresGrille& Grille() const;

  void ModifierJourOuvre(core::Cardinal AIndiceJour, bool AEstOuvre) override;

  void ModifierPlacesParSequence(core::Cardinal AValeur) override;
  void ModifierSequencesParJour(core::Cardinal AValeur) override;
  void ModifierDureeSequence(double AValeur) override;
  void ModifierPremierJourSemaine(core::Cardinal AValeur, bool AAvecMiseAjourBase) override;
  void ModifierJoursConcernesDemiPension(core::Cardinal AJour, bool AValeur) override;
  // The filling travels whole, as the set's record (by address).
  void ModifierDemiPensionServiceRemplissage(core::Cardinal AService, const model::params::TypeRemplissage& AValeur) override;
  void ModifierDemiPensionServiceActif(core::Cardinal AService, bool AValeur) override;
  void MettreDemiPensionServicesInactifFrom(core::Cardinal AService) override;
  void ModifierDemiPensionServiceEffectif(core::Cardinal AService, core::Cardinal AValeur) override;
  void ModifierDemiPensionServiceDebutFin(core::Cardinal AService, core::Cardinal ADebut, core::Cardinal AFin) override;
  void ModifierDemiPensionDebutFin(core::Cardinal ADebut, core::Cardinal AFin) override;
  void ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) override;
  void ModifierJourneeContinue(bool AValeur) override;
  void ModifierInterClasseActive(model::contracts::TypeInterClasseDemiJournee AInterClasse, bool AValeur) override;
  void ModifierInterClassePlace(model::contracts::TypeInterClasseDemiJournee AInterClasse, core::Byte AValeur) override;
  // A working half-day made free loses its courses.
  void ModifierJoursLibres(model::contracts::TypeDemiJournee ADemiJour, core::Cardinal AJour, bool AVAleur) override;
  void ModifierAvecHeuresPleinesApresMidi(bool AValeur) override;
  void ModifierGrilleImposeeparZKT(bool AValeur) override;

 private:
  void AppliquerJoursLibres(const model::params::TypeDemiJoursLibres& AJoursLibres);
};

}  // namespace services::shared
