#pragma once
// The travel times between two sites, one row per ordered pair (the table
// refuses a second one). The table can be filled for one site, each pair
// of it in a transaction of its own, or for every pair still missing.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceTrajetSite : public TServiceMarvixDe<mc::IServiceTrajetSite> {
 public:
  using TServiceMarvixDe<mc::IServiceTrajetSite>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  void CreerSurModele(const mc::TypeTrajetSite& ATrajetSite, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroSiteA, Cardinal ANumeroSiteB, const core::TypeDuree& ADureeTrajet,
             Cardinal& ANumeroCree) override;
  void ModifierDureeTrajet(Cardinal ANumeroTrajetSite, const core::TypeDuree& ADureeTrajet) override;
  [[nodiscard]] TRes ModifierDureeTrajetTableau(const TNumeros& ATableauTrajetsSite, const core::TypeDuree& ADureeTrajet,
                                                TOption AOption) override;
  // Both pairs with every other site, in the site table's order, at zero;
  // a refused pair ends the operation, the pairs made before it stay.
  void CreerDuSite(Cardinal ANumeroSite) override;
  // Every ordered pair of distinct sites gets a row; existing ones are skipped.
  void CreerDesSitesExistants() override;
  void Supprimer(Cardinal ANumeroTrajetSite) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauTrajetSites, TOption AOption) override;
};

}  // namespace services::shared
