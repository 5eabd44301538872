#pragma once
// The establishments' zones. A built-in zone (one of a built-in origin) can
// be neither changed nor deleted, whatever the caller asks; deleting another first takes it off
// its establishments and then off the students' guidance rows, one row at
// a time through their services, in one transaction.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceZone : public TServiceMarvixDe<mc::IServiceZone> {
 public:
  using TServiceMarvixDe<mc::IServiceZone>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeZone& AZone, Cardinal& ANumeroCree) override;
  // The label is cut to 20 characters; origin and order stay as initialised.
  [[nodiscard]] TRes Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  // The record replaces the row, the row's Ident kept.
  [[nodiscard]] TRes Modifier(Cardinal ANumeroZone, const mc::TypeZone& AZone) override;
  // AForcerSiParDefaut changes nothing: a built-in zone is always refused.
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroZone, bool AForcerSiParDefaut) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauZones, TOption AOption) override;
};

}  // namespace services::shared
