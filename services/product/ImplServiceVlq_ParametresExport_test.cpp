#include "services/product/ImplServiceVlq_ParametresExport.h"

#include "model/params/ParametresVLQ_Export.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

namespace services::product::essai::impl_service_vlq_parametres_export_test {
namespace {

namespace mp = model::params;

class ParametresExport : public ServicesParametres {
 protected:
  ParametresExport() { Enregistre(C.Base->ParametresExport()); }
  const mp::TParametresExport& E() { return *C.Base->ParametresExport(); }
  core::TRef<mc::IServiceParametresExport> Service = S<mc::IServiceParametresExport>();
};

TEST_F(ParametresExport, BothOptionsReachTheSetAndAnUnknownOptionIsRefused) {
  Service->ModifierOptionExportMMNonCalculees(static_cast<mc::TypeOptionExportMMNonCalculees>(1));
  Service->ModifierOptionExportMMFacultative(true);
  EXPECT_EQ(E().OptionExportMMNonCalculees(), mp::TypeOptionExportMMNonCalculees::ExportObligatoire);
  EXPECT_TRUE(E().OptionExportMMFacultative());
  EXPECT_THROW(Service->ModifierOptionExportMMNonCalculees(static_cast<mc::TypeOptionExportMMNonCalculees>(3)),
               core::EResultat);
  EXPECT_EQ(E().OptionExportMMNonCalculees(), mp::TypeOptionExportMMNonCalculees::ExportObligatoire);
  ASSERT_EQ(Envois().size(), 2u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_parametres_export_test
