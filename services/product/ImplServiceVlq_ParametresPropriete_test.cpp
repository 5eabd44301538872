#include "services/product/ImplServiceVlq_ParametresPropriete.h"

#include "model/params/ParametresVLQ_Propriete.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

namespace services::product::essai::impl_service_vlq_parametres_propriete_test {
namespace {

namespace mp = model::params;

class ParametresPropriete : public ServicesParametres {
 protected:
  ParametresPropriete() { Enregistre(C.Base->ParametresPropriete()); }
  ~ParametresPropriete() override { CrochetsParametresPropriete() = {}; }
  const mp::TParametresPropriete& P() { return *C.Base->ParametresPropriete(); }
  core::TRef<mc::IServiceParametresPropriete> Service = S<mc::IServiceParametresPropriete>();
};

TEST_F(ParametresPropriete, ArchiveAndBackupTakeEveryArgumentAndTheirFoldersAsGiven) {
  Service->ModifierParametresArchivage(true, 0.5, 4, u"..\\Archives\\", 45000, true, false, true);
  EXPECT_EQ(P().ParametresArchivage(),
            (mp::TypeParametresArchivage{true, 0.5, 4, u"..\\Archives\\", 45000, true, false, true}));
  Service->ModifierParametresSauvegarde(true, 3, u"C:\\Sauvegardes", 7, 45001);
  EXPECT_EQ(P().ParametresSauvegarde(), (mp::TypeParametresSauvegarde{true, 3, u"C:\\Sauvegardes", 7, 45001}));
  ASSERT_EQ(Envois().size(), 2u);
  EXPECT_EQ(Envois()[0].Methode, 3);
  EXPECT_EQ(Envois()[1].Methode, 4);
}

TEST_F(ParametresPropriete, AnImposedServerBackupLeavesBothSettingsUntouched) {
  CrochetsParametresPropriete().SauvegardeServeur = [] { return true; };
  const mp::TypeParametresArchivage archivage = P().ParametresArchivage();
  const mp::TypeParametresSauvegarde sauvegarde = P().ParametresSauvegarde();
  Service->ModifierParametresSauvegarde(true, 3, u"D:\\Ailleurs", 7, 45001);
  Service->ModifierParametresArchivage(true, 0.5, 4, u"D:\\Ailleurs", 45000, true, true, true);
  EXPECT_EQ(P().ParametresSauvegarde(), sauvegarde);
  EXPECT_EQ(P().ParametresArchivage(), archivage);
  EXPECT_TRUE(Envois().empty());
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_parametres_propriete_test
