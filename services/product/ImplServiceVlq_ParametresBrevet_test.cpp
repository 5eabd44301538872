#include "services/product/ImplServiceVlq_ParametresBrevet.h"

#include "model/params/ParametresVLQ_Brevet.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

namespace services::product::essai::impl_service_vlq_parametres_brevet_test {
namespace {

namespace mp = model::params;
using model::params::essai::TEntree;

class ParametresBrevet : public ServicesParametres {
 protected:
  ParametresBrevet() { Enregistre(C.Base->ParametresBrevet()); }
  const mp::TParametresBrevet& B() { return *C.Base->ParametresBrevet(); }
  core::TRef<mc::IServiceParametresBrevet> Service = S<mc::IServiceParametresBrevet>();
};

TEST_F(ParametresBrevet, EachOperationReachesItsSetterAndUnknownOrdinalsAreRefused) {
  Service->ModifierSeuilAffectationMaitrise(static_cast<mc::TypeGenreAffectationAuto>(1), 2816);
  Service->ModifierArrondiGeneral(static_cast<mc::TypeArrondi>(6));
  Service->ModifierMasquerMatiereHistoireDesArts(true);
  EXPECT_EQ(B().SeuilAffectationMaitrise(), (mp::TypeSeuilAffectationMaitriseBrevet{2560, 2816}));
  EXPECT_EQ(B().ArrondiGeneral(), mp::TypeArrondi::DixiemePointLePlusProche);
  EXPECT_TRUE(B().MasquerMatiereHistoireDesArts());
  ASSERT_EQ(Envois().size(), 3u);
  EXPECT_EQ(Envois()[0].Entrees, (std::vector<TEntree>{{u"GSAM", u"1"}, {u"SAM", u"2816"}}));
  EXPECT_THROW(Service->ModifierArrondiGeneral(static_cast<mc::TypeArrondi>(7)), core::EResultat);
  EXPECT_THROW(Service->ModifierSeuilAffectationMaitrise(static_cast<mc::TypeGenreAffectationAuto>(2), 1),
               core::EResultat);
  EXPECT_EQ(Envois().size(), 3u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_parametres_brevet_test
