#pragma once
// The objects (reasons) of the disciplinary files, punishments, sanctions
// and internship follow-ups. Deleting one first deletes, through their
// services, the files, punishments, sanctions and follow-ups given for it,
// in one transaction: when one of them cannot go, nothing does and the
// object stays.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceObjetDossier : public TServiceMarvixDe<mc::IServiceObjetDossier> {
 public:
  using TServiceMarvixDe<mc::IServiceObjetDossier>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes Creer(const mc::TypeObjetDossier& AObjetDossier, Cardinal& ANumeroCree) override;
  // The whole record, under the stored Ident.
  [[nodiscard]] TRes Modifier(Cardinal ANumeroObjetDossier, const mc::TypeObjetDossier& AObjetDossier) override;
  [[nodiscard]] TRes ModifierCouleur(Cardinal ANumeroObjetDossier, core::Integer AColor) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroObjetDossier) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauObjetsDossier, TOption AOption) override;
};

}  // namespace services::shared
