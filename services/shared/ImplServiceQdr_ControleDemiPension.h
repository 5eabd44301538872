#pragma once
// The kitchen's daily check, one row per date. An operation given a meal
// writes that meal's entries only (a value that is no meal is refused and
// changes nothing); the lock change also replaces the row's time. No
// operation asks whether the row may change.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceControleDemiPension : public TServiceMarvixDe<mc::IServiceControleDemiPension> {
 public:
  using TServiceMarvixDe<mc::IServiceControleDemiPension>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using G = mc::TypeGenreRepasEleve;
  using TDateTime = core::TDateTime;

  // A second check for a date already counted is refused by the date index.
  [[nodiscard]] TRes Creer(TDateTime ADate, TDateTime AHeure, bool AVerrouille, G AGenreRepas, Cardinal ANbrInscrits,
                           Cardinal ANbrAPreparer, Cardinal ANbrAPreparerSup, Cardinal ANbrServis, Cardinal ANbrServisSup,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Modifier(Cardinal ANumeroControleDemiPension, G AGenreRepas, Cardinal ANbrInscrits, Cardinal ANbrAbsents,
                              Cardinal ANbrAPreparer, Cardinal ANbrServis, Cardinal ANbrServisSup) override;
  [[nodiscard]] TRes ModifierNombreRepasAPreparerDemiPension(Cardinal ANumeroControleDemiPension, Cardinal ANombre,
                                                             G AGenreRepas) override;
  [[nodiscard]] TRes ModifierNombreRepasAPreparerSupDemiPension(Cardinal ANumeroControleDemiPension, Cardinal ANombre,
                                                                G AGenreRepas) override;
  [[nodiscard]] TRes ModifierNombreRepasServisDemiPension(Cardinal ANumeroControleDemiPension, Cardinal ANombre,
                                                          G AGenreRepas) override;
  [[nodiscard]] TRes ModifierNombreRepasServisSupDemiPension(Cardinal ANumeroControleDemiPension, Cardinal ANombre,
                                                             G AGenreRepas) override;
  [[nodiscard]] TRes ModifierVerrouillageDemiPension(Cardinal ANumeroControleDemiPension, bool AVerrouille, G AGenreRepas,
                                                     TDateTime AHeure, Cardinal ANbrInscrits, Cardinal ANbrAPreparer,
                                                     Cardinal ANbrServis) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroControleDemiPension) override;
};

}  // namespace services::shared
