#pragma once
// The school year's parameter service. Most operations hand one value to the
// year set. Moving the first or the last date brings every date- or
// place-bound row of the base back inside the new year: absences, lateness
// and punishments are shifted or cut, courses and diary entries move their
// weeks, memberships and exemptions follow the new bounds, the notation
// dates are reset and the label recomputed. Each cascaded change goes
// through its table's service; no operation opens a transaction of its own.
//
// The absences, lateness, punishments and exemptions are product tables,
// which this layer does not see: they are read through
// TLignesVieScolaireAnnee, which the product's local services install; a
// base without them moves nothing of theirs.
//
// An absence, lateness or diary change that answers an error is retried;
// a pass over the remaining rows in which none succeeds ends the retry, the
// rest are left as they were and their count is journalled.
#include <functional>
#include <vector>

#include "model/contracts/Contrats.h"
#include "model/params/ParametresQdr_Annee.h"
#include "services/shared/ServiceMarvix.h"

namespace model::queries {
class TBaseXiVlq;
}

namespace services::shared {

namespace mc = model::contracts;
using core::Cardinal;

struct TLignesVieScolaireAnnee {
  struct TAbsence {
    Cardinal Numero = 0;
    Cardinal PlaceDebut = 0;
    Cardinal PlaceFin = 0;  // kPlaceSansFin: no end
  };
  struct TRetard {
    Cardinal Numero = 0;
    Cardinal Place = 0;
  };
  struct TPunition {
    Cardinal Numero = 0;
    core::TDateTime DateDemande = 0;
    bool AvecExclusion = false;  // genre 0: a punishment with an exclusion place
    Cardinal PlaceExclusion = 0;
  };
  struct TDispense {
    Cardinal Numero = 0;
    core::TDateTime DateDebut = 0;
    core::TDateTime DateFin = 0;
  };
  using TBase = model::queries::TBaseXiVlq;
  std::function<std::vector<TAbsence>(TBase&)> Absences;
  // Modifier (absence, its record with the new places).
  std::function<core::TRef<core::IResultat>(mc::IServiceAbsenceEleve&, TBase&, const TAbsence&)> ModifierAbsence;
  std::function<std::vector<TRetard>(TBase&)> Retards;
  std::function<std::vector<TPunition>(TBase&)> Punitions;
  std::function<std::vector<TDispense>(TBase&)> Dispenses;
  // Modifier (exemption, its record with the new dates).
  std::function<core::TRef<core::IResultat>(mc::IServiceDispense&, TBase&, const TDispense&)> ModifierDispense;
};
inline constexpr Cardinal kPlaceSansFin = 0xFFFFFFFFu;
// Installed at start-up by the school-life tables; an empty accessor reads no row.
void InstallerLignesVieScolaireAnnee(TLignesVieScolaireAnnee ALignes);
// Whether any accessor is installed (the registry's report names the hook while none is).
bool LignesVieScolaireAnneeInstallees();

class TServiceParametresAnnee : public TServiceMarvixDe<mc::IServiceParametresAnnee> {
 public:
  using TServiceMarvixDe<mc::IServiceParametresAnnee>::TServiceDe;
  model::params::TParametresAnnee& Annee() const;
  model::params::TParametresGrille& Grille() const;

  void ModifierPremiereEtDerniereDate(core::TDateTime AValeurPremiere, core::TDateTime AValeurDerniere,
                                      bool AForcer) override;
  void ModifierNombreSemaines(Cardinal AValeur) override;
  void ModifierDomainesFrequences(mc::TypeFrequencePlace AFreqPlace, const core::TypeDomaine& AValeur,
                                  bool AvecActualisationDomainesCours) override;
  void ModifierCouleursFrequences(Cardinal ANumerateur, Cardinal ANumeroFreq, core::Integer AValeur) override;
  void ModifierFrequencesActives(Cardinal ANumerateur, bool AValeur) override;
  void ModifierNbDemiJourneesOuvrees(core::Integer AValeur) override;
  void ModifierJourFermeture(mc::TypeDemiJournee ADemiJournee, core::TDateTime AJour, bool AOnAjoute) override;
  // The classes' school-life closing dates on the old end follow it.
  void ModifierDateFinPeriodeNotationOfficielle(mc::TypePeriodeNotationOfficielle APeriodeNotationOfficielle,
                                                core::TDateTime ADate) override;
  // Both keep the start on or before the end.
  void ModifierDateNotationDebut(core::TDateTime ADateNotationDebut) override;
  void ModifierDateNotationFin(core::TDateTime ADateNotationFin) override;
  void ModifierAnneeScolaire(const core::String& AAnneeScolaire) override;
  [[nodiscard]] core::TRef<core::IResultat> AffecterPremiereDate(core::TDateTime APremiereDate, bool AffecterDerniereDate,
                                                                 bool AForcerAnneeScolaire, bool APourConstructionBaseExemple,
                                                                 bool AForcer) override;
  [[nodiscard]] core::TRef<core::IResultat> AffecterDerniereDate(core::TDateTime ADerniereDate) override;

  // The year's first and last places, counted from its first week's start.
  Cardinal PremierePlace() const;
  Cardinal DernierePlace() const;

 private:
  void ModifierFinPeriodeOfficielle(model::params::TypePeriodeNotationOfficielle APeriode, core::TDateTime ADate);
  void AjusterADerniereDate(core::TDateTime ADerniereDate);
  void ReinitialiserDatesNotation();
  void DecalerDonnees(core::TDateTime AAncienDebutSemaine);
  void TronquerDonnees(core::TDateTime AAncienneFinSemaine);
  void AjusterAppartenances(core::TDateTime AAnciennePremiere, core::TDateTime AAncienneDerniere);
  void AjusterDispenses();
  void VerifierJoursFeries();
  void RecalculerLibelle();
};

}  // namespace services::shared
