#pragma once
// The export settings' service. An option ordinal past the last one is
// refused (core::EResultat) and changes nothing.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceParametresExport : public TServiceVlqDe<mc::IServiceParametresExport> {
 public:
  using TServiceVlqDe<mc::IServiceParametresExport>::TServiceDe;
  void ModifierOptionExportMMNonCalculees(mc::TypeOptionExportMMNonCalculees AOption) override;
  void ModifierOptionExportMMFacultative(bool AFacultative) override;
};

}  // namespace services::product
