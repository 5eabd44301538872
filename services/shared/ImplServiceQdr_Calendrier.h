#pragma once
// The calendars. Deleting one deletes the periods it alone holds and its
// links, and clears the standard alternations of its model; rebuilding one
// from its model (trimesters, semesters or weeks; a custom calendar has no
// model to rebuild from) replaces its periods and links in one transaction.
// Periods, alternations and links are written through their services.
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

class TServiceCalendrier : public TServiceMarvixDe<mc::IServiceCalendrier> {
 public:
  using TServiceMarvixDe<mc::IServiceCalendrier>::TServiceDe;
  model::shared::TXiCalendrier& Table() const { return *BaseQdr(FBaseXiQDR).XiCalendrier(); }

  void Creer(const String& ALibelle, mc::TypeModeleCalendrier AModele, Cardinal ARang,
             Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroCalendrier, const String& ALibelle) override;
  void ModifierRang(Cardinal ANumeroCalendrier, Cardinal ARang) override;
  // "Modification impossible" for a custom calendar, "Article Inexistant"
  // when no calendar has the model.
  void ReinitialiserDeModele(mc::TypeModeleCalendrier AModeleCalendrier, core::TDateTime APremiereDate,
                             core::TDateTime ADerniereDate, const core::TDomaineDynArray& ADomainesFrequences) override;
  void MettreAJourHebdomadaireSurChangementFrequences() override;
  void Supprimer(Cardinal ANumeroCalendrier) override;
};

}  // namespace services::shared
