#include "business/people/ServiceQdr_SMSEnvoye.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "model/contracts/ServicesNuls.h"

namespace business::people::service_qdr_sms_envoye_test {
namespace {

namespace mc = model::contracts;
using business::assessment::essai::kReponses;
using business::assessment::essai::Repondre;
using O = objectdb::TypeOptionOperationTableau;

class TSMSEnvoyes : public core::TObjetInterfacable, public mc::TServiceSMSEnvoyeQdrNul {
 public:
  TSMSEnvoyes() : core::TObjetInterfacable(true) {}
  essai::TypeReponse Reponse = essai::TypeReponse::Nil;
  std::vector<O> Options;
  core::TRef<core::IResultat> SupprimerTous(O AOption) override {
    Options.push_back(AOption);
    return Repondre(Reponse);
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceSMSEnvoyeQdr>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class SMSEnvoyes : public essai::TFixtureBase {
 protected:
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
};

TEST_F(SMSEnvoyes, EmptyingTheSentSMSGoesOnPastErrorsAndNothingGetsOut) {
  EXPECT_FALSE(SupprimerTousSMSEnvoyes()) << "no proxy list";
  auto service = core::CreerRef<TSMSEnvoyes>();
  essai::TProxiesEssai proxies;
  proxies.Ajouter<mc::IServiceSMSEnvoyeQdr>(static_cast<mc::IServiceSMSEnvoyeQdr*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &proxies.Liste);
  for (const auto& c : kReponses) {
    service->Reponse = c.Reponse;
    EXPECT_EQ(SupprimerTousSMSEnvoyes(), c.Attendu) << static_cast<int>(c.Reponse);
  }
  EXPECT_EQ(service->Options, std::vector<O>(4, O::OOT_ContinuerSiErreur));
  // The accessor gives the service registered under the contract's GUID.
  EXPECT_EQ(static_cast<core::IInterface*>(GetServiceSMSEnvoyeQdr(proxies.Liste).Get()),
            static_cast<core::IInterface*>(static_cast<mc::IServiceSMSEnvoyeQdr*>(service.Get())));
}

}  // namespace
}  // namespace business::people::service_qdr_sms_envoye_test
