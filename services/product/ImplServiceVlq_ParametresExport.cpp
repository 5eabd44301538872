#include "services/product/ImplServiceVlq_ParametresExport.h"

#include "model/params/ParametresVLQ_Export.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;

namespace {
mp::TParametresExport& Export(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).ParametresExport(); }
}  // namespace

void TServiceParametresExport::ModifierOptionExportMMNonCalculees(mc::TypeOptionExportMMNonCalculees AOption) {
  const auto o = static_cast<Cardinal>(AOption);
  if (o > mp::kDerniereOptionExportMMNonCalculees) throw core::EResultat(u"Option d'export inconnue");
  Export(FBaseXiVlq).SetOptionExportMMNonCalculees(static_cast<mp::TypeOptionExportMMNonCalculees>(o));
}

void TServiceParametresExport::ModifierOptionExportMMFacultative(bool AFacultative) {
  Export(FBaseXiVlq).SetOptionExportMMFacultative(AFacultative);
}

}  // namespace services::product
