#pragma once
// The absence settings' service: each operation hands its value to the
// set. A template for an unknown reason arrives as a row number of the
// letter-template or SMS-template table and is stored as that row's Ident
// (0 for none; a number naming no row is refused and nothing changes).
// Refusing open absences also rewrites every teachers' rights profile and
// closes the open absences (a hook until the absences' business object
// lands); no transaction of its own: the changes join the caller's.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"
#include <functional>

namespace services::product {

namespace mc = model::contracts;

class TServiceParametresAbsence;
struct TCrochetsParametresAbsence {
  // Closes every open student absence at the last worked place before now
  // and recounts its half-days.
  std::function<void(TServiceParametresAbsence& AService)> FermerAbsencesOuvertes;
};
// Installed at start-up (or by tests); an empty member does nothing.
TCrochetsParametresAbsence& CrochetsParametresAbsence();

class TServiceParametresAbsence : public TServiceVlqDe<mc::IServiceParametresAbsence> {
 public:
  using TServiceVlqDe<mc::IServiceParametresAbsence>::TServiceDe;
  void ModifierDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) override;
  void ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) override;
  void ModifierLettreTypeAbsenceDeMotifInconnu(Cardinal ANumeroLettreType) override;
  void ModifierLettreTypeRetardDeMotifInconnu(Cardinal ANumeroLettreType) override;
  void ModifierSMSTypeAbsenceDeMotifInconnu(Cardinal ANumeroSMSType) override;
  void ModifierSMSTypeRetardDeMotifInconnu(Cardinal ANumeroSMSType) override;
  void ModifierPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) override;
  // A rights profile that cannot be written is left as it is.
  void ModifierSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) override;
  void ModifierDureeRetardDefaut(Cardinal ADureeRetardDefaut) override;
  void ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) override;
};

}  // namespace services::product
