// The infirmary visits' deletion wrapper: the service's verdict, and false
// without a service or a base, never raising.
#include "business/people/ServiceVlq_PassageInfirmerie.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/EssaiBasePeople_test.h"

namespace business::people::service_vlq_passage_infirmerie_test {
namespace {

namespace mc = model::contracts;
using business::assessment::essai::kReponses;
using business::assessment::essai::Repondre;
using business::assessment::essai::TListeUnService;
using business::assessment::essai::TypeReponse;

class TServicePassagesEssai : public core::TObjetInterfacable, public virtual mc::IServicePassageInfirmerie {
 public:
  TServicePassagesEssai() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<Cardinal> Supprimes;
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    Supprimes.push_back(ANumero);
    return Repondre(Reponse);
  }
  // Not called by the wrapper.
  core::TRef<core::IResultat> CreerSurModele(const mc::TypePassageInfirmerie&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> ModifierHeureDepart(Cardinal, TDateTime) override { return {}; }
  core::TRef<core::IResultat> ModifierHeureRetour(Cardinal, TDateTime) override { return {}; }
  core::TRef<core::IResultat> ModifierAccompagnateur(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierCommentaire(Cardinal, const String&) override { return {}; }
  core::TRef<core::IResultat> ModifierHorsCours(Cardinal, bool) override { return {}; }
  core::TRef<core::IResultat> ModifierSymptomeMedical(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierActeMedical(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierTypeIntervention(Cardinal, mc::TypeTypeInterventionInfirmerie) override {
    return {};
  }
  core::TRef<core::IResultat> ModifierIssueIntervention(Cardinal, mc::TypeIssueInterventionInfirmerie) override {
    return {};
  }
  core::TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServicePassageInfirmerie>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class ServicePassagesInfirmerie : public essai::TFixtureBase {
 protected:
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
};

TEST_F(ServicePassagesInfirmerie, TheDeletionAnswersTheServicesVerdict) {
  auto service = core::CreerRef<TServicePassagesEssai>();
  TListeUnService<mc::IServicePassageInfirmerie> liste(static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);
  for (const auto& r : kReponses) {
    service->Reponse = r.Reponse;
    EXPECT_EQ(SupprimerPassageInfirmerie(7), r.Attendu);
  }
  EXPECT_EQ(service->Supprimes, std::vector<Cardinal>(std::size(kReponses), 7u));
  EXPECT_EQ(GetServicePassageInfirmerie(liste.Liste).Get(),
            static_cast<mc::IServicePassageInfirmerie*>(service.Get()));
}

TEST_F(ServicePassagesInfirmerie, WithoutAServiceOrABaseTheDeletionAnswersFalse) {
  EXPECT_FALSE(SupprimerPassageInfirmerie(1));
  objectdb::TListeProxiesServicesInvocables vide(false);
  objectdb::TBaseXi::SetListeProxies(*Base, &vide);
  EXPECT_FALSE(SupprimerPassageInfirmerie(1));
  model::queries::TContexteBaseCourante::Retirer(*Base);
  bool r = true;
  EXPECT_NO_THROW(r = SupprimerPassageInfirmerie(1));
  EXPECT_FALSE(r);
  model::queries::TContexteBaseCourante::Recenser(*Base);
}

}  // namespace
}  // namespace business::people::service_vlq_passage_infirmerie_test
