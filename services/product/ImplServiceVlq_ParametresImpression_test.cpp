#include "services/product/ImplServiceVlq_ParametresImpression.h"

#include "model/params/ParametresVLQ_Impression.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

namespace services::product::essai::impl_service_vlq_parametres_impression_test {
namespace {

namespace mp = model::params;

class ParametresImpression : public ServicesParametres {
 protected:
  ParametresImpression() { Enregistre(C.Base->ParametresImpression()); }
  const mp::TParametresImpression& I() { return *C.Base->ParametresImpression(); }
  core::TRef<mc::IServiceParametresImpression> Service = S<mc::IServiceParametresImpression>();
};

template <class C>
const C& Octet(const core::Byte& AOctet) {
  return *reinterpret_cast<const C*>(&AOctet);
}

TEST_F(ParametresImpression, AZeroThresholdIsIgnored) {
  Service->ModifierImpressionSeuilAlarmeSurNombrePages(12);
  Service->ModifierImpressionSeuilAlarmeSurNombrePages(0);
  EXPECT_EQ(I().ImpressionSeuilAlarmeSurNombrePages(), 12u);
  ASSERT_EQ(Envois().size(), 1u);
  EXPECT_EQ(Envois()[0].Methode, 2);
}

TEST_F(ParametresImpression, TheOptionSetsArriveAsTheirBitsAndReplaceTheWholeRecord) {
  const core::Byte service = 0b101, sousService = 0b010;
  Service->ModifierParamImpServicesReleve(false, Octet<mc::TypeOptionsImpressionServiceReleve>(service),
                                          Octet<mc::TypeOptionsImpressionServiceReleve>(sousService));
  using MR = mp::TMethodesOptionsImpressionServiceReleve;
  EXPECT_EQ(MR::EnsembleEnCardinal(I().ParamImpServicesReleve().Imprimer[0]), 0b101u);
  EXPECT_EQ(MR::EnsembleEnCardinal(I().ParamImpServicesReleve().Imprimer[1]), 0b010u);
  EXPECT_FALSE(I().ParamImpServicesReleve().ImprimerAnnotation);
  Service->ModifierParamImpBulletin(true, Octet<mc::TypeOptionsImpressionServiceBulletin>(sousService),
                                    Octet<mc::TypeOptionsImpressionServiceBulletin>(service));
  using MB = mp::TMethodesOptionsImpressionServiceBulletin;
  EXPECT_EQ(MB::EnsembleEnCardinal(I().ParamImpBulletin().Imprimer[0]), 0b010u);
  EXPECT_EQ(MB::EnsembleEnCardinal(I().ParamImpBulletin().Imprimer[1]), 0b101u);
  EXPECT_TRUE(I().ParamImpBulletin().ImprimerAnnotation);
  ASSERT_EQ(Envois().size(), 2u);
  EXPECT_EQ(Envois()[0].Methode, 3);
  EXPECT_EQ(Envois()[1].Methode, 4);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_parametres_impression_test
