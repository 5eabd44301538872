#pragma once
// The alternations of the national import: created as given, their
// numerator changed alone.
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

class TServiceAlternanceGEP : public TServiceMarvixDe<mc::IServiceAlternanceGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceAlternanceGEP>::TServiceDe;
  model::shared::TXiAlternanceGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiAlternanceGEP(); }

  void CreerSurModele(const mc::TypeAlternanceGEP& AAlternanceGEP, Cardinal& ANumeroCree) override;
  void ModifierNumerateur(Cardinal ANumeroAlternanceGEP, Cardinal ANumerateur) override;
};

}  // namespace services::shared
