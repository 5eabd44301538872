#include "services/product/ImplServiceVlq_SymptomeMedical.h"

#include "core/EssaiResultat_test.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_symptome_medical_test {
namespace {

namespace sl = model::schoollife;
namespace mc = model::contracts;

class SymptomeMedical : public ::testing::Test {
 protected:
  SymptomeMedical() {
    C.Persister(C.Base->XiSymptomeMedical(), u"SymptomeMedical");
    C.Creer<TServiceSymptomeMedical>();
    Service = mc::Acceder<mc::IServiceSymptomeMedical>(C.Liste);
    EXPECT_TRUE(core::essai::SansErreur(Service->Creer(u"Fièvre", Integre)));
    EXPECT_TRUE(core::essai::SansErreur(Service->Creer(String(45, u'm'), Libre)));
    C.Base->XiSymptomeMedical()->AjouterPreExistants(Integre);
  }
  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  Cardinal Integre = 0, Libre = 0;
  core::TRef<mc::IServiceSymptomeMedical> Service;
};

TEST_F(SymptomeMedical, ABuiltInSymptomCanBeNeitherRelabelledNorDeleted) {
  EXPECT_ANY_THROW(core::IgnorerResultat(Service->ModifierLibelle(Integre, u"Toux"), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(Service->Supprimer(Integre), u"it raises"));
  EXPECT_EQ(C.Base->XiSymptomeMedical()->Get(Integre).Libelle.VersChaine(), u"Fièvre");
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierLibelle(Libre, u"Toux")));
  EXPECT_EQ(C.Base->XiSymptomeMedical()->Get(Libre).Libelle.VersChaine(), u"Toux");
}

TEST_F(SymptomeMedical, ALabelKeepsFortyCharactersAndADeletionCallsNoVisitService) {
  EXPECT_EQ(C.Base->XiSymptomeMedical()->Get(Libre).Libelle.VersChaine(), String(40, u'm'));
  // No visit names it: nothing to detach, no call.
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(Libre)));
  EXPECT_FALSE(C.Base->XiSymptomeMedical()->Existe(Libre));
  EXPECT_TRUE(Faux.Journal.empty());
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_symptome_medical_test
