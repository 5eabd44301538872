#pragma once
// The acts performed at the infirmary. Deleting one first takes it off its
// visits through the infirmary-visit service, in one transaction: when one
// visit cannot change, nothing does and the act stays.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceActeMedical : public TServiceMarvixDe<mc::IServiceActeMedical> {
 public:
  using TServiceMarvixDe<mc::IServiceActeMedical>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeActeMedical& AActeMedical, Cardinal& ANumeroCree) override;
  // The label is cut to 40 characters, here and on renaming; it stays unique.
  [[nodiscard]] TRes Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroActeMedical, const core::String& ALibelle) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroActeMedical) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauActesMedicals, TOption AOption) override;
};

}  // namespace services::shared
