// The Boolean writes of the assignments, their service links and the
// sub-subjects, against doubles of the generated contracts; and the
// accessors of the contracts that no wrapper of this layer writes through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "business/assessment/ServiceVlq_Appreciation.h"
#include "business/assessment/ServiceVlq_AppreciationGenerique.h"
#include "business/assessment/ServiceVlq_CommentaireOrientation.h"
#include "business/assessment/ServiceVlq_Devoir.h"
#include "business/assessment/ServiceVlq_FamilleGenerique.h"
#include "business/assessment/ServiceVlq_JeuCoefficient.h"
#include "business/assessment/ServiceVlq_OrientationEleve.h"
#include "business/assessment/ServiceVlq_RelationEleveJeuCoefficient.h"
#include "business/assessment/ServiceVlq_RelationDevoirService.h"
#include "business/assessment/ServiceVlq_RelationNiveauMetaMatiere.h"
#include "business/assessment/ServiceVlq_RelationProfMetaMatiere.h"
#include "business/assessment/ServiceVlq_Simulation.h"
#include "business/assessment/ServiceVlq_SousMatiere.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/contracts/ServicesNuls.h"
#include "platform/Guid.h"

namespace business::assessment::enveloppes_vlq_test {
namespace {

namespace mc = model::contracts;
using essai::TypeReponse;
using O = objectdb::TypeOptionOperationTableau;
using R = core::TRef<core::IResultat>;

// What a double was asked: each call as "operation number".
struct TJournalAppels {
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;
  std::vector<O> Options;
  R Noter(const char* AOperation, Cardinal ANumero) {
    Appels.push_back(std::string(AOperation) + " " + std::to_string(ANumero));
    return essai::Repondre(Reponse);
  }
};

template <class Nul, class I>
class TDouble : public core::TObjetInterfacable, public Nul {
 public:
  TDouble() : core::TObjetInterfacable(true) {}
  TJournalAppels* Journal = nullptr;
  // The row a creation makes (0 makes none and names none).
  std::function<Cardinal()> NouvelleLigne = [] { return 0u; };

 protected:
  R Noter(const char* AOperation, Cardinal ANumero) { return Journal->Noter(AOperation, ANumero); }
  R Creation(const char* AOperation, Cardinal& ACree) {
    auto r = Noter(AOperation, 0);
    ACree = NouvelleLigne();
    return r;
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TDevoirs : public TDouble<mc::TServiceDevoirNul, mc::IServiceDevoir> {
 public:
  R Modifier(Cardinal ANumero, const mc::TypeDevoir&) override { return Noter("Modifier", ANumero); }
  R ModifierNumeroService(Cardinal ANumero, Cardinal) override { return Noter("ModifierNumeroService", ANumero); }
  R ModifierModificationClient(Cardinal ANumero, bool) override { return Noter("ModifierModificationClient", ANumero); }
  R Supprimer(Cardinal ANumero) override { return Noter("Supprimer", ANumero); }
  R SupprimerTableau(const core::TCardinalDynArray& ATableau, O AOption) override {
    Journal->Options.push_back(AOption);
    return Noter("SupprimerTableau", static_cast<Cardinal>(ATableau.size()));
  }
};

class TLiens : public TDouble<mc::TServiceRelationDevoirServiceNul, mc::IServiceRelationDevoirService> {
 public:
  R AffecterDevoirAuService(Cardinal, Cardinal, Cardinal, Cardinal, Cardinal& ACree) override {
    return Creation("AffecterDevoirAuService", ACree);
  }
  R Modifier(Cardinal ANumero, const mc::TypeRelationDevoirService&) override { return Noter("Modifier", ANumero); }
  R ModifierPeriodePrincipale(Cardinal ANumero, Cardinal) override {
    return Noter("ModifierPeriodePrincipale", ANumero);
  }
  R ModifierPeriodeSecondaire(Cardinal ANumero, Cardinal) override {
    return Noter("ModifierPeriodeSecondaire", ANumero);
  }
  R ModifierNumeroService(Cardinal ANumero, Cardinal) override { return Noter("ModifierNumeroService", ANumero); }
  R Detruire(Cardinal ANumero) override { return Noter("Detruire", ANumero); }
};

class TSousMatieres : public TDouble<mc::TServiceSousMatiereNul, mc::IServiceSousMatiere> {
 public:
  R Creer(Cardinal, const core::String&, Cardinal& ACree) override { return Creation("Creer", ACree); }
};

class TProfsMetaMatieres : public TDouble<mc::TServiceRelationProfMetaMatiereNul, mc::IServiceRelationProfMetaMatiere> {
 public:
  R Supprimer(Cardinal ANumero) override { return Noter("Supprimer", ANumero); }
};

class TNiveauxMetaMatieres
    : public TDouble<mc::TServiceRelationNiveauMetaMatiereNul, mc::IServiceRelationNiveauMetaMatiere> {
 public:
  R Supprimer(Cardinal ANumero) override { return Noter("Supprimer", ANumero); }
};

template <class I, class D>
void Enregistrer(objectdb::TListeProxiesServicesInvocables& AListe, const core::TRef<D>& ADouble) {
  auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
  proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(static_cast<I*>(ADouble.Get()))));
  AListe.SetProxy(I::IID, proxy);
}

class EcrituresDevoirs : public essai::FixtureParcours {
 protected:
  void SetUp() override {
    essai::FixtureParcours::SetUp();
    devoirs->Journal = liens->Journal = sousMatieres->Journal = profs->Journal = niveaux->Journal = &journal;
    Enregistrer<mc::IServiceDevoir>(liste, devoirs);
    Enregistrer<mc::IServiceRelationDevoirService>(liste, liens);
    Enregistrer<mc::IServiceSousMatiere>(liste, sousMatieres);
    Enregistrer<mc::IServiceRelationProfMetaMatiere>(liste, profs);
    Enregistrer<mc::IServiceRelationNiveauMetaMatiere>(liste, niveaux);
    ModifierBaseVlq().Proxies = &liste;
    model::assessment::TypePeriodeNotation p;
    p.Libelle = u"T1";
    periode = model::shared::essai::Creer(*base.Periodes, p);
    model::assessment::TypeDevoir d;
    d.NumeroService = sMathsA;
    for (Cardinal& n : devoir) n = model::shared::essai::Creer(*base.Devoirs, d);
  }
  Cardinal Lien(Cardinal ADevoir) {
    model::assessment::TypeRelationDevoirService l;
    l.NumeroDevoir = ADevoir;
    l.NumeroService = sMathsA;
    l.NumeroPeriodeNotationPrincipale = periode;
    return model::shared::essai::Creer(*base.RelationsDevoirService, l);
  }

  TJournalAppels journal;
  objectdb::TListeProxiesServicesInvocables liste;
  core::TRef<TDevoirs> devoirs = core::CreerRef<TDevoirs>();
  core::TRef<TLiens> liens = core::CreerRef<TLiens>();
  core::TRef<TSousMatieres> sousMatieres = core::CreerRef<TSousMatieres>();
  core::TRef<TProfsMetaMatieres> profs = core::CreerRef<TProfsMetaMatieres>();
  core::TRef<TNiveauxMetaMatieres> niveaux = core::CreerRef<TNiveauxMetaMatieres>();
  Cardinal periode = 0, devoir[2]{};
};

TEST_F(EcrituresDevoirs, DeletingAnEmptyArrayOfAssignmentsIsTrueAndFetchesNothing) {
  ModifierBaseVlq().Proxies = nullptr;  // a fetch could only fail
  EXPECT_TRUE(SupprimerTableauDevoir({}));
  ModifierBaseVlq().Proxies = &liste;
  EXPECT_TRUE(journal.Appels.empty());
  for (const auto& c : essai::kReponses) {
    journal.Reponse = c.Reponse;
    EXPECT_EQ(SupprimerTableauDevoir({devoir[0], devoir[1]}), c.Attendu) << static_cast<int>(c.Reponse);
  }
  EXPECT_EQ(journal.Options, std::vector<O>(4, O::OOT_ContinuerSiErreur));
}

TEST_F(EcrituresDevoirs, ACreationPutsItsTableOnTheNewRowOnlyWhenTheServiceAgrees) {
  struct Cas {
    const char* Nom;
    objectdb::TXiCourant* Table;
    std::function<Cardinal()> Ligne;  // what the service creates
    std::function<bool()> Creer;
  };
  const Cas cas[] = {
      {"AffecterDevoirAuService", base.RelationsDevoirService,
       [&] {
         model::assessment::TypeDevoir d;
         d.NumeroService = sMathsA;
         return Lien(model::shared::essai::Creer(*base.Devoirs, d));
       },
       [&] { return AffecterDevoirAuService(devoir[1], sMathsA, periode, 0); }},
      {"CreerSousMatiere", base.SousMatieres,
       [&] {
         model::assessment::TypeSousMatiere s;
         s.NumeroMatiereMere = maths;
         s.Libelle = core::TypeChaineCourte20(u"Ecrit" + core::String(1, char16_t(u'0' + journal.Appels.size())));
         return model::shared::essai::Creer(*base.SousMatieres, s);
       },
       [&] { return CreerSousMatiere(maths, u"Ecrit"); }},
  };
  const Cardinal premierLien = Lien(devoir[0]);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Cardinal creee = 0;
    liens->NouvelleLigne = sousMatieres->NouvelleLigne = [&] { return creee = c.Ligne(); };
    const Cardinal avant = c.Table == base.SousMatieres ? sousMatiere : premierLien;
    ASSERT_TRUE(c.Table->AccederParNumero(avant));
    // An error leaves the cursor, even when the service did make a row.
    journal.Reponse = TypeReponse::Erreur;
    EXPECT_FALSE(c.Creer());
    ASSERT_NE(creee, 0u);
    EXPECT_EQ(c.Table->NumArticleCourant, avant);
    journal.Reponse = TypeReponse::Exception;
    EXPECT_FALSE(c.Creer());
    EXPECT_EQ(c.Table->NumArticleCourant, avant);
    journal.Reponse = TypeReponse::Nil;
    ASSERT_TRUE(c.Creer());
    EXPECT_NE(creee, avant);
    EXPECT_EQ(c.Table->NumArticleCourant, creee);
    // A success that names no local row.
    liens->NouvelleLigne = sousMatieres->NouvelleLigne = [] { return 0u; };
    journal.Reponse = TypeReponse::Succes;
    EXPECT_FALSE(c.Creer());
  }
}

TEST_F(EcrituresDevoirs, ACurrentRowVariantPassesTheCurrentRowsNumber) {
  const Cardinal lien = Lien(devoir[0]);
  base.Devoirs->AccederParNumero(devoir[1]);
  base.RelationsDevoirService->AccederParNumero(lien);
  const model::assessment::TypeRelationDevoirService ligne = base.RelationsDevoirService->Get(lien);
  const std::pair<const char*, std::function<bool()>> variantes[] = {
      {"ModifierNumeroService", [] { return ModifierNumeroServiceDevoirCourant(3); }},
      {"ModifierModificationClient", [] { return ModifierModificationClientDevoirCourant(true); }},
      {"Supprimer", [] { return SupprimerDevoirCourant(); }},
      {"Modifier", [&] { return ModifierRelationDevoirServiceCourante(ligne); }},
      {"ModifierPeriodePrincipale", [&] { return ModifierPeriodePrincipaleRelationDevoirServiceCourante(periode); }},
      {"ModifierPeriodeSecondaire", [&] { return ModifierPeriodeSecondaireRelationDevoirServiceCourante(0); }},
      {"ModifierNumeroService", [&] { return ModifierNumeroServiceRelationDevoirServiceCourante(sMathsB); }},
      {"Detruire", [] { return DetruireRelationDevoirServiceCourante(); }},
  };
  for (size_t i = 0; i < std::size(variantes); ++i) {
    journal.Appels.clear();
    EXPECT_TRUE(variantes[i].second());
    const Cardinal attendu = i < 3 ? devoir[1] : lien;
    EXPECT_EQ(journal.Appels, std::vector<std::string>{variantes[i].first + (" " + std::to_string(attendu))});
  }
}

TEST_F(EcrituresDevoirs, AnErrorAMissingServiceOrAnExceptionIsFalseAndNothingGetsOut) {
  const Cardinal lien = Lien(devoir[0]);
  const auto d = base.Devoirs->Get(devoir[0]);
  const auto l = base.RelationsDevoirService->Get(lien);
  const std::function<bool()> toutes[] = {
      [&] { return ModifierDevoir(devoir[0], d); },
      [&] { return ModifierNumeroServiceDevoir(devoir[0], sMathsB); },
      [&] { return ModifierModificationClientDevoir(devoir[0], false); },
      [&] { return SupprimerDevoir(devoir[0]); },
      [&] { return SupprimerTableauDevoir({devoir[0]}); },
      [&] { return ModifierRelationDevoirService(lien, l); },
      [&] { return ModifierPeriodePrincipaleRelationDevoirService(lien, periode); },
      [&] { return ModifierPeriodeSecondaireRelationDevoirService(lien, 0); },
      [&] { return ModifierNumeroServiceRelationDevoirService(lien, sMathsB); },
      [&] { return DetruireRelationDevoirService(lien); },
      [&] { return SupprimerRelationProfMetaMatiere(1); },
      [&] { return SupprimerRelationNiveauMetaMatiere(1); },
  };
  for (const auto& c : essai::kReponses) {
    journal.Reponse = c.Reponse;
    for (size_t i = 0; i < std::size(toutes); ++i) EXPECT_EQ(toutes[i](), c.Attendu) << i;
  }
  EXPECT_EQ(journal.Appels.size(), std::size(toutes) * std::size(essai::kReponses));
  // The meta-subject links' tables are not in this base: a creation or a
  // current row has no table to stand on, and calls nothing.
  journal.Reponse = TypeReponse::Nil;
  journal.Appels.clear();
  EXPECT_FALSE(CreerRelationProfMetaMatiere(prof, metaHDA, niveau[0]));
  EXPECT_FALSE(AffecterNiveauALaMetaMatiere(niveau[0], metaHDA));
  EXPECT_FALSE(SupprimerRelationProfMetaMatiereCourante());
  EXPECT_FALSE(SupprimerRelationNiveauMetaMatiereCourante());
  EXPECT_TRUE(journal.Appels.empty());
  ModifierBaseVlq().Proxies = nullptr;
  for (size_t i = 0; i < std::size(toutes); ++i) EXPECT_FALSE(toutes[i]()) << i << ": no proxy list";
  objectdb::TListeProxiesServicesInvocables vide;
  ModifierBaseVlq().Proxies = &vide;
  for (size_t i = 0; i < std::size(toutes); ++i) EXPECT_FALSE(toutes[i]()) << i << ": no service";
}

// The accessor A of contract I: I's GUID is AGuid; from a list holding a
// double under it, A gives that double; a list without it raises "Service
// non recensé", and an object without the contract the interface-cast error.
template <class I, class Nul>
void VerifierAccesseur(core::TRef<I> (*AAccesseur)(const objectdb::TListeProxiesServicesInvocables&),
                       const char* AGuid) {
  SCOPED_TRACE(AGuid);
  EXPECT_EQ(I::IID, platform::Guid::De(AGuid));
  const auto service = core::CreerRef<TDouble<Nul, I>>();
  objectdb::TListeProxiesServicesInvocables liste;
  Enregistrer<I>(liste, service);
  EXPECT_EQ(static_cast<I*>(AAccesseur(liste).Get()), static_cast<I*>(service.Get()));

  objectdb::TListeProxiesServicesInvocables vide;
  try {
    AAccesseur(vide);
    ADD_FAILURE() << "nothing raised for an unregistered service";
  } catch (const objectdb::EServiceNonRecense& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé " + I::IID.EnTexte16());
  }
  objectdb::TListeProxiesServicesInvocables autre;
  auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
  proxy->SetServiceImpl(core::TRef<core::IInterface>(core::CreerRef<TDevoirs>()));
  autre.SetProxy(I::IID, proxy);
  EXPECT_THROW(AAccesseur(autre), objectdb::EInterfaceNonSupportee);
}

TEST(AccesseursVlq, EachAccessorFetchesItsContractByItsGuid) {
  VerifierAccesseur<mc::IServiceAppreciation, mc::TServiceAppreciationNul>(
      &GetServiceAppreciation, "{573B8596-E97E-421C-B832-377AF69FEBBD}");
  VerifierAccesseur<mc::IServiceAppreciationGenerique, mc::TServiceAppreciationGeneriqueNul>(
      &GetServiceAppreciationGenerique, "{946760E8-52DB-4734-98C3-6E409B960DB0}");
  VerifierAccesseur<mc::IServiceCommentaireOrientation, mc::TServiceCommentaireOrientationNul>(
      &GetServiceCommentaireOrientation, "{5B5E3101-6EEE-4127-86CF-AEB1F4E62138}");
  VerifierAccesseur<mc::IServiceFamilleGenerique, mc::TServiceFamilleGeneriqueNul>(
      &GetServiceFamilleGenerique, "{D1F9D9B2-4260-48E9-827C-FB16D5D9183F}");
  VerifierAccesseur<mc::IServiceJeuCoefficient, mc::TServiceJeuCoefficientNul>(
      &GetServiceJeuCoefficient, "{81851C5E-C517-441A-8333-64B3EB7AAEBC}");
  VerifierAccesseur<mc::IServiceOrientationEleve, mc::TServiceOrientationEleveNul>(
      &GetServiceOrientationEleve, "{1B3CA107-00A6-4DFA-9ABE-EB024AA486B5}");
  VerifierAccesseur<mc::IServiceSimulation, mc::TServiceSimulationNul>(
      &GetServiceSimulation, "{0D5115EC-702E-400B-9F9A-2C2BBACEFCDB}");
  VerifierAccesseur<mc::IServiceRelationEleveJeuCoefficient, mc::TServiceRelationEleveJeuCoefficientNul>(
      &GetServiceRelationEleveJeuCoefficient, "{85690B4F-E307-4AC1-8CD6-0FF6E4FBA62B}");
}

}  // namespace
}  // namespace business::assessment::enveloppes_vlq_test
