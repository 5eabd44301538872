#pragma once
// The actors the disciplinary files name as victim or witness. Deleting one
// first takes it off those files through the file service, in one
// transaction: when one file cannot change, nothing does and the actor stays.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceActeurDossier : public TServiceMarvixDe<mc::IServiceActeurDossier> {
 public:
  using TServiceMarvixDe<mc::IServiceActeurDossier>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes Creer(const mc::TypeActeurDossier& AActeurDossier, Cardinal& ANumeroCree) override;
  // The whole record, under the stored Ident.
  [[nodiscard]] TRes Modifier(Cardinal ANumeroActeurDossier, const mc::TypeActeurDossier& AActeurDossier) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroActeurDossier) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauActeursDossier, TOption AOption) override;
};

}  // namespace services::shared
