#pragma once
// The teaching modalities of the import.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceModaliteGEP : public TServiceMarvixDe<mc::IServiceModaliteGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceModaliteGEP>::TServiceDe;
  ms::TXiModaliteGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiModaliteGEP(); }

  void CreerSurModele(const mc::TypeModaliteGEP& AModaliteGEP, Cardinal& ANumeroCree) override;
  void Creer(const String& ACode, Cardinal& ANumeroCree) override;
  void ModifierTraite(Cardinal ANumeroModaliteGEP, bool ATraite) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTraiteTableau(const core::TCardinalDynArray& ATableauModalitesGEP, bool ATraite,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierCoEns(Cardinal ANumeroModaliteGEP, bool ACoEns) override;
  // Every modality marked handled, in one transaction.
  void TransfererVersZkT() override;
  void Supprimer(Cardinal ANumeroModaliteGEP) override;
};

}  // namespace services::shared
