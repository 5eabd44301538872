#pragma once
// The import constants.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceConstanteGEP : public TServiceMarvixDe<mc::IServiceConstanteGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceConstanteGEP>::TServiceDe;
  ms::TXiConstanteGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiConstanteGEP(); }

  void CreerSurModele(const mc::TypeConstanteGEP& AConstanteGEP, Cardinal& ANumeroCree) override;
  void ModifierNombreSemainesAnnuelles(Cardinal ANumeroConstanteGEP, Cardinal ANombreSemainesAnnuelles) override;
  void Supprimer(Cardinal ANumeroConstanteGEP) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauConstantesGEP,
                                                       TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
