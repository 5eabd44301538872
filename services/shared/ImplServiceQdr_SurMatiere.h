#pragma once
// The groupings of teaching services. Labels are cut to 12 characters and
// unique whatever their case. Deleting one first detaches its teaching
// services through the teaching-service service, in one transaction: when
// one service cannot change, nothing does and the grouping stays.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSurMatiere : public TServiceMarvixDe<mc::IServiceSurMatiere> {
 public:
  using TServiceMarvixDe<mc::IServiceSurMatiere>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeSurMatiere& ASurMatiere, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroSurMatiere, const core::String& ALibelle) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroSurMatiere) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauSurMatieres, TOption AOption) override;
};

}  // namespace services::shared
