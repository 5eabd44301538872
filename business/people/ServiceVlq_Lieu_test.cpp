// The places' deletion wrapper and the clean-up of unused places during a
// conversion.
#include "business/people/ServiceVlq_Lieu.h"

#include <gmock/gmock.h>

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/EssaiBasePeople_test.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ChargementBase.h"

namespace business::people::essai::service_vlq_lieu_test {
namespace {

using ::testing::ElementsAre;
using business::assessment::essai::kReponses;
using business::assessment::essai::TypeReponse;
using model::schoollife::TypeLieu;
namespace mc = model::contracts;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Deletes the place as the database server would, when its answer is a success.
class TServiceLieuxEssai : public core::TObjetInterfacable, public virtual mc::IServiceLieu {
 public:
  explicit TServiceLieuxEssai(model::schoollife::TXiLieu* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  core::TRef<core::IResultat> Supprimer(Cardinal ANumeroLieu) override {
    Appels.push_back(ANumeroLieu);
    const TypeReponse reponse = ANumeroLieu == Refuse ? TypeReponse::Erreur : Reponse;
    return RepondreEtAppliquer(reponse, [&] { Table->DetruireArticle(ANumeroLieu); });
  }
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeLieu&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(Cardinal, Cardinal, const String&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Modifier(Cardinal, const mc::TypeLieu&) override { return {}; }
  core::TRef<core::IResultat> ModifierNumeroDepartement(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierNumeroPays(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  core::TRef<core::IResultat> ModifierCodeCommuneInsee(Cardinal, const String&) override { return {}; }

  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceLieu>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

  model::schoollife::TXiLieu* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  Cardinal Refuse = 0;
  std::vector<Cardinal> Appels;
};
#pragma GCC diagnostic pop

class TLieux : public TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Service = core::CreerRef<TServiceLieuxEssai>(Base->XiLieu());
    Proxies = std::make_unique<business::assessment::essai::TListeUnService<mc::IServiceLieu>>(
        static_cast<core::IInterface*>(Service.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies->Liste);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    business::assessment::ModifierBaseVlq().NetBase = nullptr;
    TFixtureBase::TearDown();
  }
  Cardinal Lieu(const String& ALibelle) {
    return Ligne(Base->XiLieu(), [&](TypeLieu& l) { l.Libelle = ALibelle; });
  }
  Cardinal NeA(Cardinal ALieu) {
    const Cardinal e = Eleve(u"ELEVE" + Base->XiLieu()->Get(ALieu).Libelle);
    auto r = Base->XiEleve()->Get(e);
    r.InfoNaissance.NumeroLieu = ALieu;
    Base->XiEleve()->ModifierArticle(e, r);
    return e;
  }
  void Nettoyer(bool AEnConversion) {
    objectdb::jouet::TBaseJouet net;
    auto chargement = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq");
    if (AEnConversion) chargement.Convertir();
    const objectdb::TNetBase::TChargementEnCours enCours(net, chargement);
    business::assessment::ModifierBaseVlq().NetBase = &net;
    SupprimerLieuxInutilisesEnConversion();
    business::assessment::ModifierBaseVlq().NetBase = nullptr;
  }

  core::TRef<TServiceLieuxEssai> Service;
  std::unique_ptr<business::assessment::essai::TListeUnService<mc::IServiceLieu>> Proxies;
};

TEST_F(TLieux, TheWrapperAnswersTheServicesVerdict) {
  for (const auto& r : kReponses) {
    const Cardinal n = Lieu(u"L" + String(1, static_cast<char16_t>(u'A' + static_cast<int>(r.Reponse))));
    Service->Reponse = r.Reponse;
    EXPECT_EQ(SupprimerLieu(n), r.Attendu) << static_cast<int>(r.Reponse);
  }
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(SupprimerLieu(1));
}

TEST_F(TLieux, CleanUpRunsOnlyDuringAConversionAndKeepsBirthPlaces) {
  const Cardinal lyon = Lieu(u"Lyon"), nantes = Lieu(u"Nantes"), brest = Lieu(u"Brest"), metz = Lieu(u"Metz");
  NeA(lyon);
  Service->Refuse = brest;
  Nettoyer(false);
  EXPECT_TRUE(Service->Appels.empty());
  business::assessment::ModifierBaseVlq().NetBase = nullptr;
  SupprimerLieuxInutilisesEnConversion();  // no stored base: nothing either
  EXPECT_TRUE(Service->Appels.empty());

  Nettoyer(true);
  EXPECT_THAT(Service->Appels, ElementsAre(nantes, brest, metz));  // creation order, past a refusal
  EXPECT_TRUE(Base->XiLieu()->Existe(lyon));
  EXPECT_TRUE(Base->XiLieu()->Existe(brest));
  EXPECT_FALSE(Base->XiLieu()->Existe(nantes));
  EXPECT_FALSE(Base->XiLieu()->Existe(metz));
}

}  // namespace
}  // namespace business::people::essai::service_vlq_lieu_test
