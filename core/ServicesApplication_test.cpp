#include "core/ServicesApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/ObjetTemporaire.h"
#include "core/Resultat.h"
#include "platform/Texte.h"

namespace core {
namespace {

using G = TServicesApplication::TypeGenreService;
using P = TServicesApplication::TypePriorite;

std::string GJournal;

class TServiceTest : public TServiceQuorvel {
 public:
  explicit TServiceTest(String ANom) : TServiceQuorvel(std::move(ANom), nullptr) {}
  std::function<TRef<IErreur>()> FAction;
  int FExecutions = 0;

 protected:
  TRef<IErreur> Executer() override {
    ++FExecutions;
    GJournal += platform::U8(GetNom());
    return FAction ? FAction() : TRef<IErreur>();
  }
};

// Listens to the process-wide announcements.
struct TEcouteur {
  TEcouteur() {
    GestionnaireEvenements()->Event<TActivationServiceEvent>().Add(TActivationServiceEvent::De<&TEcouteur::SurActivation>(this));
    GestionnaireEvenements()->Event<TErreurServiceEvent>().Add(TErreurServiceEvent::De<&TEcouteur::SurErreur>(this));
  }
  ~TEcouteur() {
    GestionnaireEvenements()->Event<TActivationServiceEvent>().Remove(TActivationServiceEvent::De<&TEcouteur::SurActivation>(this));
    GestionnaireEvenements()->Event<TErreurServiceEvent>().Remove(TErreurServiceEvent::De<&TEcouteur::SurErreur>(this));
  }
  void SurActivation(IServiceQuorvel* s) { activations += platform::U8(s->GetNom()) + (s->GetServiceActif() ? "+" : "-"); }
  void SurErreur(IServiceQuorvel* s, IErreur* e) { erreurs += platform::U8(s->GetNom()) + ":" + platform::U8(e->GetMessage()); }
  std::string activations, erreurs;
};

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { GJournal.clear(); }
  // The services unregister themselves when freed; the collector, if any,
  // stays registered for the other tests.
  std::unique_ptr<TServiceTest> Service(const char16_t* nom) { return Creer<TServiceTest>(String(nom)); }
};

TEST_F(ServicesTest, RegisteringTwiceLeavesOneList) {
  auto a = Service(u"a");
  EXPECT_TRUE(TServicesApplication::Ajouter(a.get(), G::S_Defaut, P::PS_1, true));
  EXPECT_FALSE(TServicesApplication::Ajouter(a.get(), G::S_OnIdle, P::PS_3, true));
  EXPECT_EQ(TServicesApplication::NombreServices(G::S_Defaut, P::PS_1), 0);
  EXPECT_EQ(TServicesApplication::NombreServices(G::S_OnIdle, P::PS_3), 1);
  TServicesApplication::Invoquer(G::S_Defaut);
  EXPECT_EQ(GJournal, "");
  TServicesApplication::Invoquer(G::S_OnIdle);
  EXPECT_EQ(GJournal, "a");
  EXPECT_TRUE(TServicesApplication::Enlever(a.get()));
  EXPECT_FALSE(TServicesApplication::Enlever(a.get()));
  EXPECT_FALSE(TServicesApplication::EstEnregistre(a.get()));
  TServicesApplication::Ajouter(a.get(), G::S_Defaut, P::PS_1, true);
  a.reset();  // a service freed while registered leaves the registry
  EXPECT_NO_THROW(TServicesApplication::Invoquer(G::S_Defaut));
  EXPECT_EQ(TServicesApplication::NombreServices(G::S_Defaut, P::PS_1), 0);
}

TEST_F(ServicesTest, PrioritiesAndInactiveServices) {
  auto a = Service(u"a"), b = Service(u"b"), c = Service(u"c"), d = Service(u"d");
  TServicesApplication::Ajouter(c.get(), G::S_Defaut, P::PS_3);
  TServicesApplication::Ajouter(a.get(), G::S_Defaut, P::PS_1);
  TServicesApplication::Ajouter(b.get(), G::S_Defaut, P::PS_2);
  TServicesApplication::Ajouter(d.get(), G::S_Defaut, P::PS_2, false);
  TServicesApplication::Invoquer(G::S_Defaut);
  EXPECT_EQ(GJournal, "abc");
  const bool collecteur = TSingletonRamasseMiettes::GetServiceActif();
  TServicesApplication::Arreter();
  EXPECT_TRUE(TServicesApplication::EstEnregistre(a.get()));
  EXPECT_FALSE(a->GetServiceActif());
  GJournal.clear();
  TServicesApplication::Invoquer(G::S_Defaut);
  EXPECT_EQ(GJournal, "");
  if (collecteur) TSingletonRamasseMiettes::SetServiceActif(true);
}

TEST_F(ServicesTest, OnceThenReactivation) {
  TEcouteur ecoute;
  auto a = Service(u"a");
  a->SetInvoquerUneSeuleFois(true);
  TServicesApplication::Ajouter(a.get(), G::S_Defaut, P::PS_1);
  TServicesApplication::Invoquer(G::S_Defaut);
  TServicesApplication::Invoquer(G::S_Defaut);
  EXPECT_EQ(a->FExecutions, 1);
  EXPECT_FALSE(a->GetServiceActif());
  EXPECT_TRUE(TServicesApplication::EstEnregistre(a.get()));
  a->SetServiceActif(true);
  a->SetServiceActif(true);  // unchanged: no announcement
  TServicesApplication::Invoquer(G::S_Defaut);
  EXPECT_EQ(a->FExecutions, 2);
  EXPECT_EQ(ecoute.activations, "a+a-a+a-");
}

TEST_F(ServicesTest, NoReentryIntoItsOwnRun) {
  auto a = Service(u"a");
  auto b = Service(u"b");
  a->FAction = [] {
    TServicesApplication::Invoquer(G::S_Defaut);  // inner pass: a is skipped, b runs
    return TRef<IErreur>();
  };
  TServicesApplication::Ajouter(a.get(), G::S_Defaut, P::PS_1);
  TServicesApplication::Ajouter(b.get(), G::S_Defaut, P::PS_2);
  TServicesApplication::Invoquer(G::S_Defaut);
  EXPECT_EQ(GJournal, "abb");
  EXPECT_EQ(a->FExecutions, 1);
}

TEST_F(ServicesTest, ReportedErrorAndAnExceptionThatDoesNotBlockTheService) {
  TEcouteur ecoute;
  auto a = Service(u"a"), b = Service(u"b");
  a->FAction = [] { return TRef<IErreur>(CreerRef<TErreur>(String(u"disque plein"))); };
  TServicesApplication::Ajouter(a.get(), G::S_Defaut, P::PS_1);
  TServicesApplication::Ajouter(b.get(), G::S_Defaut, P::PS_1);
  TServicesApplication::Invoquer(G::S_Defaut);
  EXPECT_EQ(ecoute.erreurs, "a:disque plein");
  EXPECT_EQ(GJournal, "ab");

  bool lever = true;
  a->FAction = [&]() -> TRef<IErreur> {
    if (lever) throw std::runtime_error("panne");
    return {};
  };
  GJournal.clear();
  EXPECT_THROW(TServicesApplication::Invoquer(G::S_Defaut), std::runtime_error);
  EXPECT_EQ(GJournal, "a");  // the pass ends there
  EXPECT_FALSE(a->InvocationEnCours());
  lever = false;
  TServicesApplication::Invoquer(G::S_Defaut);
  EXPECT_EQ(GJournal, "aab");  // runs again at the next pass
}

TEST_F(ServicesTest, RemovalDuringThePassSkipsNobody) {
  auto a = Service(u"a"), b = Service(u"b"), c = Service(u"c");
  a->FAction = [&] {
    TServicesApplication::Enlever(a.get());
    return TRef<IErreur>();
  };
  b->FAction = [&] {
    TServicesApplication::Enlever(c.get());
    return TRef<IErreur>();
  };
  for (auto* s : {a.get(), b.get(), c.get()}) TServicesApplication::Ajouter(s, G::S_Defaut, P::PS_1);
  EXPECT_NO_THROW(TServicesApplication::Invoquer(G::S_Defaut));
  EXPECT_EQ(GJournal, "ab");
}

// A lazily created singleton service, for the static access.
class TSingletonTest : public TSingletonServiceObjets<TSingletonTest> {
 public:
  static TRef<IServiceQuorvel> GetService(bool ACreer) {
    if (!FInstance && ACreer) {
      FInstance = Creer<TServiceObjetsTest>(u"TSingletonTest", false);
      TServicesApplication::Ajouter(FInstance.get(), G::S_OnIdle, P::PS_3);
      AjouterClasse<TSingletonTest>();
    }
    return TRef<IServiceQuorvel>(FInstance.get());
  }
  static void Finaliser() {
    if (FInstance) TServicesApplication::Enlever(FInstance.get());
    FInstance.reset();
  }
  static bool Existe() { return FInstance != nullptr; }

 private:
  class TServiceObjetsTest : public TServiceObjets {
   public:
    using TServiceObjets::TServiceObjets;

   protected:
    TRef<IErreur> Executer() override { return {}; }
  };
  static inline std::unique_ptr<TServiceObjetsTest> FInstance;
};

TEST_F(ServicesTest, SingletonDoesNotCreateToReadOrRemove) {
  TObject o;
  EXPECT_FALSE(TSingletonTest::Enlever(&o));
  EXPECT_FALSE(TSingletonTest::GetServiceActif());
  EXPECT_FALSE(TSingletonTest::GetInvoquerUneSeuleFois());
  EXPECT_EQ(TSingletonTest::Chercher(&o), -1);
  TSingletonTest::SetServiceActif(false);
  EXPECT_FALSE(TSingletonTest::Existe());
  EXPECT_TRUE(TSingletonTest::Ajouter(&o));
  EXPECT_TRUE(TSingletonTest::Existe());
  EXPECT_FALSE(TSingletonTest::Ajouter(&o));
  EXPECT_EQ(TSingletonTest::Chercher(&o), 0);
  EXPECT_TRUE(TSingletonTest::GetServiceActif());
  EXPECT_EQ(TSingletonTest::GetNom(), u"TSingletonTest");
  EXPECT_TRUE(TSingletonTest::Enlever(&o));
  EXPECT_FALSE(TSingletonTest::Invoquer());
  TSingletonTest::Finaliser();
}

TEST_F(ServicesTest, ServiceInterfacesAndOwnedStorage) {
  class TSI : public TServiceInterfaces {
   public:
    TSI() : TServiceInterfaces(u"si") {}

   protected:
    TRef<IErreur> Executer() override { return {}; }
  };
  auto s = Creer<TSI>();
  auto autre = Creer<TServiceTest>(String(u"x"));
  EXPECT_EQ(s->StockageDonnees()->Proprietaire(), static_cast<TObject*>(s.get()));
  EXPECT_TRUE(s->Ajouter(autre.get()));
  EXPECT_FALSE(s->Ajouter(autre.get()));
  EXPECT_EQ(autre->CompteurReferences(), 1);
  EXPECT_TRUE(s->Enlever(autre.get()));
  EXPECT_FALSE(s->Enlever(autre.get()));
  EXPECT_EQ(autre->CompteurReferences(), 0);
  EXPECT_TRUE(Interroger<IServiceInterfaces>(static_cast<IInterface*>(s.get())));
}

}  // namespace
}  // namespace core
