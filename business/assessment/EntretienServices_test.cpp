// The upkeep rules of the teaching services over the walks' school: the
// teachers of a service's sub-services, the subject average switched on,
// the report-card order copied between classes and the co-teaching
// display, through a service double that notes what it is asked.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "business/assessment/EssaiServicesCours_test.h"
#include "business/assessment/VlqService.h"
#include "model/contracts/ServicesNuls.h"

namespace business::assessment::entretien_services_test {
namespace {

namespace mc = model::contracts;
using essai::FixtureServicesCours;
using R = core::TRef<core::IResultat>;

class TServicesEssai : public core::TObjetInterfacable, public mc::TServiceServiceNul {
 public:
  TServicesEssai() : core::TObjetInterfacable(true) {}
  R Modifier(Cardinal ANumero, const mc::TypeService& AService) override {
    Modifies.emplace_back(ANumero, reinterpret_cast<const model::assessment::TypeService&>(AService));
    return {};
  }
  R ModifierOrdreDansReleve(Cardinal ANumero, Cardinal AOrdre) override {
    Ordres[ANumero].first = AOrdre;
    return {};
  }
  R ModifierVisibiliteDansReleve(Cardinal ANumero, bool AVisible) override {
    Ordres[ANumero].second = AVisible;
    return {};
  }
  std::vector<std::pair<Cardinal, model::assessment::TypeService>> Modifies;
  std::map<Cardinal, std::pair<Cardinal, bool>> Ordres;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceService>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class EntretienServices : public FixtureServicesCours {
 protected:
  void SetUp() override {
    FixtureServicesCours::SetUp();
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(mc::IServiceService::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(Service.Get())));
    Liste.SetProxy(mc::IServiceService::IID, proxy);
    ModifierBaseVlq().Proxies = &Liste;
  }
  void TearDown() override {
    ModifierBaseVlq().Proxies = nullptr;
    FixtureServicesCours::TearDown();
  }
  template <class F>
  void Changer(Cardinal AService, F AChangement) {
    auto s = base.Services->Get(AService);
    AChangement(s);
    base.Services->ModifierArticle(AService, s);
  }
  objectdb::TListeProxiesServicesInvocables Liste;
  core::TRef<TServicesEssai> Service = core::CreerRef<TServicesEssai>();
};

TEST_F(EntretienServices, TheTeachersOfTheSubServicesAgainstTheServicesOwn) {
  bool sansSousService = true, plusieurs = true;
  std::set<Cardinal> profs{99};
  EtatProfesseursDesSousServices(sPhysB, sansSousService, plusieurs, profs);  // T1, with T1 and T2
  EXPECT_EQ(profs, (std::set<Cardinal>{t1, t2}));
  EXPECT_TRUE(plusieurs);
  EXPECT_FALSE(sansSousService);
  Changer(sPhysB, [&](model::assessment::TypeService& s) { s.NumeroProfesseur = t3; });
  EtatProfesseursDesSousServices(sPhysB, sansSousService, plusieurs, profs);
  EXPECT_TRUE(plusieurs);
  EXPECT_TRUE(sansSousService);
  EtatProfesseursDesSousServices(sMathsB, sansSousService, plusieurs, profs);  // no sub-service
  EXPECT_TRUE(profs.empty());
  EXPECT_FALSE(plusieurs);
  EXPECT_FALSE(sansSousService);
  EtatProfesseursDesSousServices(9999, sansSousService, plusieurs, profs);
  EXPECT_FALSE(plusieurs || sansSousService);
}

TEST_F(EntretienServices, TheSubjectAverageIsSwitchedOnOnlyWithACountAndWithoutSubServices) {
  ActiverMoyenneMatiereDesServices(0);
  EXPECT_TRUE(Service->Modifies.empty());
  Changer(sHdaA, [](model::assessment::TypeService& s) { s.AvecMoyenneMatiere = true; });
  Changer(sMathsB, [](model::assessment::TypeService& s) { s.AvecMoyenneMatiere = false; });
  ActiverMoyenneMatiereDesServices(1);
  std::set<Cardinal> modifies;
  for (const auto& [n, s] : Service->Modifies) {
    EXPECT_TRUE(s.AvecMoyenneMatiere) << n;
    modifies.insert(n);
  }
  EXPECT_TRUE(modifies.count(sMathsB));
  for (Cardinal n : {sHdaA, sPhysB, sChimB, sCalculA, sPhys1}) EXPECT_FALSE(modifies.count(n)) << n;
}

TEST_F(EntretienServices, TheReportOrderFollowsTheSourceClassSubjectBySubject) {
  Changer(sMathsA, [](model::assessment::TypeService& s) {
    s.OrdreDansReleve = 7;
    s.VisibleDansReleve = false;
  });
  AppliquerOrdreReleveDeLaClasse(classeA, {classeB});
  const std::pair<Cardinal, bool> commeMaths{7, false}, absente{4294967295u, true};
  EXPECT_EQ(Service->Ordres[sMathsB], commeMaths);
  EXPECT_EQ(Service->Ordres[sPhysB], absente) << "a subject the source class lacks";
  EXPECT_EQ(Service->Ordres[sChimB], absente);
  EXPECT_FALSE(Service->Ordres.count(sPhys1)) << "sub-services are not listed";
  Service->Ordres.clear();
  AppliquerOrdreReleveDeLaClasse(9999, {classeB});
  EXPECT_TRUE(Service->Ordres.empty()) << "nothing to copy from";
}

TEST_F(EntretienServices, CoTeachingDisplayIsWrittenWithItsTeacherAndFlags) {
  for (const bool co : {true, false}) {
    Service->Modifies.clear();
    EXPECT_TRUE(AppliquerAffichageCoEnseignement(sMathsB, t2, co));
    ASSERT_EQ(Service->Modifies.size(), 1u);
    const auto& s = Service->Modifies[0].second;
    EXPECT_EQ(Service->Modifies[0].first, sMathsB);
    EXPECT_EQ(s.NumeroProfesseur, t2);
    EXPECT_EQ(s.EstEnCoEnseignement, co);
    EXPECT_TRUE(s.AfficherSousMatiere);
    EXPECT_EQ(s.AfficherProfSousMatiere, co);
    for (bool v : {s.AfficherMoyenneSousMatiere, s.AfficherProfResponsable, s.AfficherMatiereSousService,
                   s.AfficherMatiereProfSurMemeLigne})
      EXPECT_EQ(v, !co);
  }
  EXPECT_FALSE(AppliquerAffichageCoEnseignement(9999, t2, true));
  Service->Modifies.clear();
  EXPECT_TRUE(AppliquerAffichageCoEnseignementAvecFils(sMathsG1, t2, true));
  std::set<Cardinal> modifies;
  for (const auto& m : Service->Modifies) modifies.insert(m.first);
  EXPECT_EQ(modifies, (std::set<Cardinal>{sMathsG1, sMathsG1A, sMathsG1B})) << "the group service and its sons";
}

}  // namespace
}  // namespace business::assessment::entretien_services_test
