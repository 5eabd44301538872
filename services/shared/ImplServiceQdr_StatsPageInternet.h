#pragma once
// The daily statistics of the web spaces' pages, one row per tab, space and
// day (the table refuses a second one).
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceStatsPageInternet : public TServiceMarvixDe<mc::IServiceStatsPageInternet> {
 public:
  using TServiceMarvixDe<mc::IServiceStatsPageInternet>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeStatsPageInternet& AStatsPageInternet, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(mc::TypeGenreOngletInternet AOnglet, mc::TypeGenreEspace AEspace, core::TDateTime ADate,
                           Cardinal ANombreDAcces, Cardinal ANombreDeVisualisation, core::TDateTime ATempsSurPage,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierNombreDAcces(Cardinal ANumeroStatsPageInternet, Cardinal ANombreDAcces) override;
  // No transaction of its own: the row is checked, then destroyed.
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroStatsPageInternet) override;
};

}  // namespace services::shared
