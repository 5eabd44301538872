#include "business/assessment/ServiceVlq_Service.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"
#include "core/ObjetInterfacable.h"
#include "model/contracts/Contrats.h"
#include "objectdb/ObjetsReseau.h"

namespace business::assessment::service_vlq_service_test {
namespace {

using namespace model::contracts;

using essai::TypeReponse;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// A teaching-service contract that answers as it is told; its creation
// makes the row in the service table, as the data service does.
class TServiceServiceEssai : public core::TObjetInterfacable, public virtual IServiceService {
 public:
  explicit TServiceServiceEssai(model::assessment::TXiService* ATable)
      : core::TObjetInterfacable(true), FTable(ATable) {}
  TypeReponse Reponse = TypeReponse::Nil;
  int Appels = 0;
  core::TRef<core::IResultat> Repondre() {
    ++Appels;
    return essai::Repondre(Reponse);
  }
  core::TRef<core::IResultat> Creer(const TypeService& AService, const core::TCardinalDynArray&,
                                    core::Cardinal& ANumeroCree) override {
    auto r = Repondre();
    auto ligne = reinterpret_cast<const model::assessment::TypeService&>(AService);
    ligne.Ident = FTable->GetIdentValide();
    ligne.IdentServicePere = ligne.Ident;
    ANumeroCree = FTable->CreerCS(ligne);
    return r;
  }
  core::TRef<core::IResultat> CreerSousService(core::Cardinal, core::Cardinal, core::Cardinal, bool, bool,
                                               core::Cardinal, core::Cardinal& ANumeroCree) override {
    ANumeroCree = 999;  // names no row
    return Repondre();
  }
  core::TRef<core::IResultat> Modifier(core::Cardinal ANumeroService, const TypeService& AService) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierStatutCoEnseignement(core::Cardinal ANumeroService, bool AEstEnCoEnseignement) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierStatutCoEnseignementTableau(const core::TCardinalDynArray& ATableauServices, bool AEstEnCoEnseignement, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> AffecterRattachement(core::Cardinal ANumeroService, core::Cardinal ANumeroServiceRattachement) override {
    Rattachements.emplace_back(ANumeroService, ANumeroServiceRattachement);
    return Repondre();
  }
  std::vector<std::pair<core::Cardinal, core::Cardinal>> Rattachements;
  core::TRef<core::IResultat> ModifierSurMatiere(core::Cardinal ANumeroService, core::Cardinal ANumeroSurMatiere) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierSurMatiereTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal ANumeroSurMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> Parametrer(core::Cardinal ANumeroService, core::Cardinal AOrdreRegroupement, core::Cardinal AOrdreDansRegroupement, core::Cardinal ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere, bool AServiceAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService, bool AAfficherProfResponsable, bool AAfficherProfSousMatiere, bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService, bool AEstPersonnalise) override { return Repondre(); }
  core::TRef<core::IResultat> ParametrerTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal AOrdreRegroupement, core::Cardinal AOrdreDansRegroupement, core::Cardinal ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere, bool AServiceAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService, bool AAfficherProfResponsable, bool AAfficherProfSousMatiere, bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService, bool AEstPersonnalise, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierOrdreDansReleve(core::Cardinal ANumeroService, core::Cardinal AOrdreDansReleve) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierOrdreDansReleveTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal AOrdreDansReleve, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierOrdreRegroupement(core::Cardinal ANumeroService, core::Cardinal AOrdreRegroupement) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierOrdreRegroupementTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal AOrdreRegroupement, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierOrdreDansRegroupement(core::Cardinal ANumeroService, core::Cardinal AOrdreDansRegroupement) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierOrdreDansRegroupementTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal AOrdreDansRegroupement, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierVisibiliteDansReleve(core::Cardinal ANumeroService, bool AVisibiliteDansReleve) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierVisibiliteDansReleveTableau(const core::TCardinalDynArray& ATableauServices, bool AVisibiliteDansReleve, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherMoyenneRegroupement(core::Cardinal ANumeroService, bool AAfficherMoyenneRegroupement) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherMoyenneRegroupementTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherMoyenneRegroupement, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAppreciationParSousService(core::Cardinal ANumeroService, bool AAppreciationParSousService) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAppreciationParSousServiceTableau(const core::TCardinalDynArray& ATableauServices, bool AAppreciationParSousService, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAttributFacultatif(core::Cardinal ANumeroService, bool AFacultatif) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierVolumeHoraire(core::Cardinal ANumeroService, core::Cardinal AVolumeHoraire) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierCoefficientGeneral(core::Cardinal ANumeroService, core::Word ACoefficient, core::Cardinal ANumeroPeriodeNotation, TypeChoixNotation AChoixNotation) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierParametrageParDefautDesNonPersonnalises() override { return Repondre(); }
  core::TRef<core::IResultat> AppliquerParametrageReleveDeLaClasseNumeroAuTableauDeClasses(core::Cardinal ANumeroClasse, const core::TCardinalDynArray& ATableauClasses) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierFacultatifTableau(const core::TCardinalDynArray& ATableauServices, bool AFacultatif, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherSurMatiere(core::Cardinal ANumeroService, bool AAfficherSurMatiere) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherSurMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherSurMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherSousMatiere(core::Cardinal ANumeroService, bool AAfficherSousMatiere) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherSousMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherSousMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherMoyenneSousMatiere(core::Cardinal ANumeroService, bool AAfficherMoyenneSousMatiere) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherMoyenneSousMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherMoyenneSousMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAvecMoyenneMatiere(core::Cardinal ANumeroService, bool AAvecMoyenneMatiere) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAvecMoyenneMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAvecMoyenneMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherProfResponsable(core::Cardinal ANumeroService, bool AAfficherProfResponsable) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherProfResponsableTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherProfResponsable, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherProfSousMatiere(core::Cardinal ANumeroService, bool AAfficherProfSousMatiere) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherProfSousMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherProfSousMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherToutProfSurLigneResponsable(core::Cardinal ANumeroService, bool AAfficherToutProfSurLigneResponsable) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherToutProfSurLigneResponsableTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherToutProfSurLigneResponsable, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherMatiereProfSurMemeLigne(core::Cardinal ANumeroService, bool AAfficherMatiereProfSurMemeLigne) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherMatiereProfSurMemeLigneTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherMatiereProfSurMemeLigne, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherMatiereSousService(core::Cardinal ANumeroService, bool AAfficherMatiereSousService) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAfficherMatiereSousTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherMatiereSousService, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierEstPersonnalise(core::Cardinal ANumeroService, bool AEstPersonnalise) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierEstPersonnaliseTableau(const core::TCardinalDynArray& ATableauServices, bool AEstPersonnalise, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> Supprimer(core::Cardinal ANumeroService) override { return Repondre(); }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauServices, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierCoefficientGeneralTableau(const core::TCardinalDynArray& ATableauServices, core::Word ACoefficient, core::Cardinal ANumeroPeriodeNotation, TypeChoixNotation AChoixNotation, objectdb::TypeOptionOperationTableau AOption) override { return Repondre(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceService>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::assessment::TXiService* FTable;
};
#pragma GCC diagnostic pop

class EcrituresServices : public essai::FixtureParcours {
 protected:
  void SetUp() override {
    essai::FixtureParcours::SetUp();
    service = core::CreerRef<TServiceServiceEssai>(base.Services);
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(IServiceService::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(service.Get())));
    liste.SetProxy(IServiceService::IID, proxy);
    ModifierBaseVlq().Proxies = &liste;
  }
  objectdb::TListeProxiesServicesInvocables liste;
  core::TRef<TServiceServiceEssai> service;
};

TEST_F(EcrituresServices, NilOrSuccessIsTrueAnErrorOrAnExceptionFalse) {
  base.Services->AccederParNumero(sMathsA);
  for (const auto& c : essai::kReponses) {
    SCOPED_TRACE(static_cast<int>(c.Reponse));
    service->Reponse = c.Reponse;
    EXPECT_EQ(ModifierVolumeHoraireServiceCourant(3), c.Attendu);
    EXPECT_EQ(SupprimerService(sMathsB), c.Attendu);
    EXPECT_EQ(AffecterRattachementService(sMathsA, 0), c.Attendu);
    EXPECT_EQ(ModifierService(sMathsA, base.Services->Get(sMathsA)), c.Attendu);
  }
  EXPECT_EQ(service->Appels, 16);
  // No service registered, or no proxy list: false, and nothing raised.
  liste.SetProxy(IServiceService::IID, {});
  EXPECT_FALSE(SupprimerServiceCourant());
  ModifierBaseVlq().Proxies = nullptr;
  EXPECT_FALSE(SupprimerServiceCourant());
}

TEST_F(EcrituresServices, CreatingAServiceLeavesTheTableOnTheNewRow) {
  model::assessment::TypeService s = base.Services->Get(sMathsB);
  s.NumeroProfesseur = prof;
  s.NumeroGroupe = groupe[1];
  Cardinal cree = 0;
  EXPECT_TRUE(CreerService(s, {}, cree));
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(base.Services->NumArticleCourant, cree);
  EXPECT_EQ(base.Services->ArticleCourant.NumeroGroupe, groupe[1]);
  // A creation that names no row, or an error, answers false.
  EXPECT_FALSE(CreerSousService(sMathsA, sousMatiere, 256, false, true, prof, cree));
  service->Reponse = TypeReponse::Erreur;
  EXPECT_FALSE(CreerService(s, {}, cree));
}

TEST_F(EcrituresServices, APartIsDetachedWhenNoPeriodIsActiveBothInItsAttachmentAndInItsParent) {
  using model::assessment::TypeGenrePeriodeNotation;
  Cardinal t[3]{};
  for (int k = 0; k < 3; ++k) {
    model::assessment::TypePeriodeNotation p;
    p.Libelle = core::String(u"T") + char16_t(u'1' + k);
    t[k] = model::shared::essai::Creer(*base.Periodes, p);
    base.Periodes->DeclarerPeriodeStd(t[k], static_cast<TypeGenrePeriodeNotation>(k));
  }
  // The class-A part of the group's maths is attached to class A's maths.
  auto partie = base.Services->Get(sMathsG1A);
  partie.IdentServiceRattachement = base.Services->Get(sMathsA).Ident;
  base.Services->ModifierArticle(sMathsG1A, partie);
  auto ligne = [&](Cardinal AService, Cardinal APeriode, bool AActive) {
    return model::assessment::essai::CreerAvecDefauts(
        *base.PeriodesServices, [&](model::assessment::TypeRelationPeriodeNotationService& r) {
          r.NumeroService = AService;
          r.NumeroPeriodeNotation = APeriode;
          r.PeriodeActive = AActive;
        });
  };
  ligne(sMathsG1, t[0], true);
  ligne(sMathsG1, t[1], false);
  const Cardinal a1 = ligne(sMathsA, t[0], false);
  ligne(sMathsA, t[1], true);
  VerifierRattachementsDesServicesParties(sMathsG1);
  EXPECT_EQ(service->Rattachements, (std::vector<std::pair<Cardinal, Cardinal>>{{sMathsG1A, 0}}));
  // One period active in both keeps the attachment.
  auto r = base.PeriodesServices->Get(a1);
  r.PeriodeActive = true;
  base.PeriodesServices->ModifierArticle(a1, r);
  service->Rattachements.clear();
  VerifierRattachementsDesServicesParties(sMathsG1);
  EXPECT_TRUE(service->Rattachements.empty());
}

}  // namespace
}  // namespace business::assessment::service_vlq_service_test
