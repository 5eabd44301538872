#pragma once
// The calendar periods: named week sets of the school year, tied in each
// calendar to an alternation by the link table. The service keeps periods,
// alternations and links consistent when a period changes or goes, builds a
// calendar's periods from its model, and renumbers periods and alternations
// when the school year moves. The alternation, link and calendar services
// and this one are reached through the service's proxy list, so a nested
// call runs where the caller's would. Week sets keep weeks 1 to 52; labels
// are cut to their field. Every transaction rolls back and re-raises on any
// exception.
#include <array>

#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

// Weeks 1 to ANbSemaines cut into trimesters of AT1 and AT2 worked weeks
// and the rest; when the first two would take every worked week, each
// takes a third of them.
std::array<core::TypeDomaine, 3> DecouperEnTrimestres(const model::params::TParametresAnnee& AAnnee,
                                                      core::Integer ANbSemaines, core::Integer AT1,
                                                      core::Integer AT2);

class TServicePeriodeCalendrier : public TServiceMarvixDe<mc::IServicePeriodeCalendrier> {
 public:
  using TServiceMarvixDe<mc::IServicePeriodeCalendrier>::TServiceDe;
  model::shared::TXiPeriodeCalendrier& Table() const { return *BaseQdr(FBaseXiQDR).XiPeriodeCalendrier(); }

  void CreerSurModele(const mc::TypePeriodeCalendrier& APeriodeCalendrier, Cardinal& ANumeroCree) override;
  // With a calendar, the new period gets the empty alternation in it.
  void Creer(mc::TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const String& ALibelle,
             const core::TypeDomaine& ADomainePeriodeCalendrier, Cardinal ANumeroCalendrier,
             Cardinal& ANumeroCree) override;
  void ModifierOrigineCreation(Cardinal ANumeroPeriodeCalendrier,
                               mc::TypeOrigineCreationPeriodeCalendrier AOrigineCreation) override;
  void ModifierLibelle(Cardinal ANumeroPeriodeCalendrier, const String& ALibelle) override;
  void ModifierDomaine(Cardinal ANumeroPeriodeCalendrier, const core::TypeDomaine& ADomainePeriodeCalendrier) override;
  // In every calendar of the period, A replaces its alternation there, A
  // taking the period's weeks and every week (H).
  void ModifierAlternance(Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroAlternance) override;
  void ModifierAbreviation(Cardinal ANumeroPeriodeCalendrier, const String& AAbreviation) override;
  void ModifierLibelleRacine(Cardinal ANumeroPeriodeCalendrier, const String& ALibelleRacine) override;
  void ModifierCouleur(Cardinal ANumeroPeriodeCalendrier, core::Integer ACouleur) override;
  void ModifierEstCloturee(Cardinal ANumeroPeriodeCalendrier, bool AEstCloturee) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEstClotureeTableau(const core::TCardinalDynArray& ATableauPeriodeCalendriers,
                                                                 bool AEstCloturee, TypeOptionOperationTableau AOption) override;
  // A period shared by the reference calendar and others: the others get a
  // copy labelled "<label>_<k>".
  void DetacherDesAutresCalendriers(Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroCalendrierDeReference) override;
  // One week of the weekly calendar brought in line with the holidays and
  // the frequencies; "Modification impossible" without a weekly calendar.
  void MettreAJourHebdoSelonFrequence(Cardinal ANumeroPeriodeCalendrier) override;
  void ActualiserCouleurSurModificationCouleurFrequence(Cardinal ANumeroPeriodeCalendrier,
                                                        const core::TypeDomaine& ADomaineFrequence,
                                                        core::Integer AAncienneCouleur,
                                                        core::Integer ANouvelleCouleur) override;
  void ModifierDomaineAvecModificationAlternances(Cardinal ANumeroPeriodeCalendrier,
                                                  const core::TypeDomaine& ADomainePeriodeCalendrier) override;
  [[nodiscard]] TRef<core::IResultat> ActualiserCouleurSurModificationCouleurFrequenceTableau(
      const core::TCardinalDynArray& ATableauPeriodesCalendrier, const core::TypeDomaine& ADomaineFrequence,
      core::Integer AAncienneCouleur, core::Integer ANouvelleCouleur, TypeOptionOperationTableau AOption) override;
  // The periods, alternations and links of the model in calendar C (0: no
  // calendar). A conflicting alternation code is renamed with the first
  // free letter of U V W X Y Z A B C D E F G I J K L M N O P R; with none
  // left, "Modification impossible".
  void CreerPourCalendrier(mc::TypeModeleCalendrier AModeleCalendrier, Cardinal ANumeroCalendrier,
                           core::TDateTime APremiereDate, core::TDateTime ADerniereDate,
                           const core::TDomaineDynArray& ADomainesFrequences) override;
  void MettreAJourSurModificationAnneeScolaireEnCours(core::Integer ASemaineDebutAnnee, core::Integer ASemaineFinAnnee,
                                                      core::Integer AAncienneSemaineFinAnnee,
                                                      core::TDateTime ANouvellePremiereDate,
                                                      core::TDateTime ANouvelleDerniereDate,
                                                      const core::TDomaineDynArray& ADomainesFrequences) override;
  void MettreAJourSurChangementAnneeScolaire(bool AConserverLesPeriodes, Cardinal ANombreSemaines,
                                             Cardinal AAncienNombreSemaines, core::TDateTime ANouvellePremiereDate,
                                             core::TDateTime ANouvelleDerniereDate,
                                             const core::TDomaineDynArray& ADomainesFrequences) override;
  // The period's links go first; a standard alternation (H, Q, Q1, Q2) left
  // without weeks goes back to the whole year.
  void Supprimer(Cardinal ANumeroPeriodeCalendrier) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauPeriodeCalendriers,
                                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
