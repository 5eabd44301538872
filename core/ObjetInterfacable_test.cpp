#include "core/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace core {
namespace {

struct ITestA : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{11111111-2222-3333-4444-555555555555}");
  virtual int Valeur() = 0;
};
struct ITestB : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
  virtual int Autre() = 0;
};

// Counts destructions through a flag owned by the test.
class TSonde : public TObjetInterfacable, public virtual ITestA {
 public:
  TSonde(bool ADetacher, bool* ADetruit, int AValeur = 1) : TObjetInterfacable(ADetacher), FDetruit(ADetruit), FValeur(AValeur) {}
  TSonde(IInterface* AConteneur, bool ADetacher, bool* ADetruit)
      : TObjetInterfacable(AConteneur, ADetacher), FDetruit(ADetruit), FValeur(1) {}
  ~TSonde() override {
    if (FDetruit) *FDetruit = true;
  }
  int Valeur() override { return FValeur; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<ITestA>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  bool* FDetruit;
  int FValeur;
};

// Takes and drops a reference inside its constructor.
class TReferenceDansConstructeur : public TSonde {
 public:
  explicit TReferenceDansConstructeur(bool* ADetruit) : TSonde(true, ADetruit) {
    AddRef();
    Release();
  }
};

class TExtensionB : public TObjetInterfacable, public virtual ITestB {
 public:
  TExtensionB(bool ADetacher, bool* ADetruit) : TObjetInterfacable(ADetacher), FDetruit(ADetruit) {}
  ~TExtensionB() override {
    if (FDetruit) *FDetruit = true;
  }
  int Autre() override { return 42; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<ITestB>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  bool* FDetruit;
};

class TExtensible : public TObjetInterfacableExtensible {
 public:
  TExtensible(bool ADetacher, bool* ADetruit) : TObjetInterfacableExtensible(ADetacher), FDetruit(ADetruit) {}
  ~TExtensible() override {
    if (FDetruit) *FDetruit = true;
  }

 private:
  bool* FDetruit;
};

TEST(GuidDe, ReadsTheTextAtCompileTime) {
  constexpr TGUID g = GuidDe("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(g.EnTexte(), "{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(g, *TGUID::DepuisTexte(std::string_view("{9f05f894-1d75-4419-9290-49726a62faa8}")));
}

TEST(ObjetInterfacable, DetachedUnreferencedObjectLivesUntilDetacherOrPaire) {
  bool detruit = false;
  TSonde* o = Creer<TSonde>(true, &detruit).release();
  EXPECT_EQ(o->CompteurReferences(), 0);
  EXPECT_FALSE(detruit);
  o->AddRef();
  EXPECT_EQ(o->Release(), 0);
  EXPECT_TRUE(detruit);

  bool detruit2 = false;
  TSonde* p = Creer<TSonde>(false, &detruit2).release();
  p->Detacher();  // unreferenced, no container: freed at once
  EXPECT_TRUE(detruit2);
}

TEST(ObjetInterfacable, OwnedIsNeverFreedByTheCount) {
  bool detruit = false;
  auto o = Creer<TSonde>(false, &detruit);
  {
    TRef<ITestA> r(o.get());
    EXPECT_EQ(o->CompteurReferences(), 1);
  }
  EXPECT_EQ(o->CompteurReferences(), 0);
  EXPECT_FALSE(detruit);
  o->AddRef();
  o->Detacher();  // referenced: only becomes detached
  EXPECT_FALSE(detruit);
  o.release()->Release();
  EXPECT_TRUE(detruit);
}

// A counted reference is the only holder CreerRef hands out: an object whose
// constructor makes it owned is detached, one inside a container is not.
TEST(ObjetInterfacable, CreerRefFreesOnTheLastRelease) {
  for (const bool detacher : {false, true}) {
    bool detruit = false;
    TRef<TSonde> r = CreerRef<TSonde>(detacher, &detruit);
    EXPECT_TRUE(r->EstDetache());
    TRef<ITestA> autre(r.Get());
    r.Reset();
    EXPECT_FALSE(detruit);
    autre.Reset();
    EXPECT_TRUE(detruit) << detacher;
  }
  bool dc = false, dx = false;
  auto conteneur = Creer<TExtensionB>(false, &dc);
  {
    TRef<TSonde> contenu = CreerRef<TSonde>(static_cast<IInterface*>(conteneur.get()), false, &dx);
    EXPECT_FALSE(contenu->EstDetache());
    EXPECT_EQ(conteneur->CompteurReferences(), 1);
    std::unique_ptr<TSonde, TLibereur> possede(contenu.Get());
    contenu.Reset();
    EXPECT_EQ(conteneur->CompteurReferences(), 0);
  }
  EXPECT_TRUE(dx);
  EXPECT_FALSE(dc);
}

// Either factory frees an object whose construction fails after its
// constructor (the sanitizer build reports a leak otherwise).
TEST(ObjetInterfacable, AfterConstructionThatThrowsFreesTheObject) {
  class TRefuse : public TSonde {
   public:
    using TSonde::TSonde;
    void AfterConstruction() override { throw std::runtime_error("refuse"); }
  };
  for (bool detache : {false, true}) {
    bool detruit = false;
    EXPECT_THROW(Creer<TRefuse>(detache, &detruit), std::runtime_error);
    EXPECT_TRUE(detruit);
    detruit = false;
    EXPECT_THROW(CreerRef<TRefuse>(detache, &detruit), std::runtime_error);
    EXPECT_TRUE(detruit);
  }
}

TEST(ObjetInterfacable, AReferenceInTheConstructorFreesNothing) {
  bool detruit = false;
  TRef<ITestA> r(Creer<TReferenceDansConstructeur>(&detruit).release());
  EXPECT_FALSE(detruit);
  EXPECT_EQ(r->Valeur(), 1);
  r.Reset();
  EXPECT_TRUE(detruit);
}

TEST(ObjetInterfacable, QueryWithoutAndWithContainer) {
  bool dc = false, dx = false;
  auto conteneur = Creer<TExtensionB>(false, &dc);
  auto seul = Creer<TSonde>(false, &dx);
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(seul->QueryInterface(ITestB::IID, &p), E_NOINTERFACE);
  EXPECT_EQ(p, nullptr);
  EXPECT_TRUE(Interroger<ITestA>(static_cast<IInterface*>(seul.get())));

  bool dy = false;
  auto contenu = Creer<TSonde>(static_cast<IInterface*>(conteneur.get()), false, &dy);
  // Only the container's interfaces are answered.
  auto b = Interroger<ITestB>(static_cast<IInterface*>(contenu.get()));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Autre(), 42);
  EXPECT_FALSE(Interroger<ITestA>(static_cast<IInterface*>(contenu.get())));
  EXPECT_EQ(conteneur->CompteurReferences(), 1);
  EXPECT_EQ(contenu->CompteurReferences(), 0);
}

TEST(ObjetInterfacable, SetConteneurTransfersTheReferences) {
  bool dc = false, dx = false;
  auto conteneur = Creer<TExtensionB>(false, &dc);
  auto contenu = Creer<TSonde>(false, &dx);
  contenu->AddRef();
  contenu->AddRef();
  EXPECT_FALSE(contenu->SetConteneur(nullptr));  // refused: the references stay
  EXPECT_EQ(contenu->CompteurReferences(), 2);
  EXPECT_TRUE(contenu->SetConteneur(conteneur.get()));
  EXPECT_EQ(contenu->CompteurReferences(), 0);
  EXPECT_EQ(conteneur->CompteurReferences(), 2);
  EXPECT_EQ(contenu->Release(), 1);
  EXPECT_EQ(conteneur->CompteurReferences(), 1);
  bool dz = false;
  auto autre = Creer<TExtensionB>(false, &dz);
  EXPECT_FALSE(contenu->SetConteneur(autre.get()));  // a container is never replaced
  EXPECT_EQ(contenu->Conteneur(), static_cast<IInterface*>(conteneur.get()));
  contenu->Release();
}

TEST(ObjetInterfacable, AReleaseThatFreesTheContainerNoLongerTouchesTheContent) {
  // The last release, made through the extension, frees the extended object,
  // which frees the (detached) extension while that release is still running.
  bool de = false, dx = false;
  TExtensible* x = Creer<TExtensible>(true, &de).release();
  TExtensionB* ext = Creer<TExtensionB>(true, &dx).release();
  TRef<ITestB> b(ext);
  ASSERT_TRUE(x->Etendre(ITestB::IID, ext));
  EXPECT_EQ(x->CompteurReferences(), 1);
  b.Reset();
  EXPECT_TRUE(de);
  EXPECT_TRUE(dx);
}

// A container whose release fails.
struct TConteneurDefaillant : IInterface {
  Integer QueryInterface(const TGUID&, void** AObjet) override {
    *AObjet = nullptr;
    return E_NOINTERFACE;
  }
  Integer AddRef() override { return ++FCompte; }
  Integer Release() override { throw std::runtime_error("release"); }
  Integer FCompte = 0;
};

TEST(ObjetInterfacable, ContainerExceptionSwallowedAndDetachWithContainer) {
  TConteneurDefaillant conteneur;
  bool detruit = false;
  TSonde* o = Creer<TSonde>(static_cast<IInterface*>(&conteneur), true, &detruit).release();
  o->AddRef();
  EXPECT_EQ(conteneur.FCompte, 1);
  EXPECT_EQ(o->Release(), -1);  // swallowed; the object is left alone
  EXPECT_FALSE(detruit);

  bool detruit2 = false;
  auto contenu = Creer<TSonde>(static_cast<IInterface*>(&conteneur), false, &detruit2);
  contenu->Detacher();  // with a container: only becomes detached
  EXPECT_FALSE(detruit2);
  EXPECT_TRUE(contenu->EstDetache());
  Liberer(o);
}

TEST(ObjetInterfacableExtensible, EtendreAnswersTheInterfaceAndRefusesDuplicates) {
  bool de = false, d1 = false, d2 = false, d3 = false;
  TRef<IInterfaceExtensible> x(Creer<TExtensible>(true, &de).release());
  EXPECT_FALSE(Interroger<ITestB>(x));

  TExtensionB* e1 = Creer<TExtensionB>(true, &d1).release();
  ASSERT_TRUE(x->Etendre(ITestB::IID, e1));
  auto b = Interroger<ITestB>(x);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Autre(), 42);

  TRef<IAvecConteneur> e2(Creer<TExtensionB>(true, &d2).release());
  EXPECT_FALSE(x->Etendre(ITestB::IID, e2.Get()));  // GUID already associated
  EXPECT_FALSE(x->Etendre(ITestA::IID, e2.Get()));  // lacks the interface
  e2.Reset();
  EXPECT_TRUE(d2);

  // An extension that already has a container is refused.
  auto c = Creer<TExtensionB>(false, &d3);
  TRef<IAvecConteneur> e3(Creer<TExtensionB>(true, nullptr).release());
  e3->SetConteneur(c.get());
  TRef<IInterfaceExtensible> y(Creer<TExtensible>(true, nullptr).release());
  EXPECT_FALSE(y->Etendre(ITestB::IID, e3.Get()));

  b.Reset();
  EXPECT_FALSE(d1);
  x.Reset();
  EXPECT_TRUE(de);
  EXPECT_TRUE(d1);  // the detached extension goes with the extended object
}

TEST(ListeObjetsInterfacable, CountingHasNoEffectAndQueriesGoToTheContainer) {
  bool dc = false;
  auto conteneur = Creer<TExtensionB>(false, &dc);
  {
    TListeObjetsInterfacable liste(true, conteneur.get());
    EXPECT_EQ(conteneur->CompteurReferences(), 1);
    EXPECT_EQ(liste.AddRef(), 1);
    EXPECT_EQ(liste.Release(), 1);
    EXPECT_TRUE(Interroger<ITestB>(static_cast<IInterface*>(&liste)));
    bool d = false;
    liste.Add(Creer<TSonde>(false, &d).release());
    liste.Clear();
    EXPECT_TRUE(d);
  }
  EXPECT_EQ(conteneur->CompteurReferences(), 0);
  TListeObjetsInterfacable seule(false, nullptr);
  EXPECT_TRUE(Interroger<IInterface>(static_cast<IInterface*>(&seule)));
  EXPECT_FALSE(Interroger<ITestB>(static_cast<IInterface*>(&seule)));
}

TEST(ListeObjets, DeleteRemovesBeforeFreeing) {
  struct TVoyeur : TObject {
    TListeObjets* FListe = nullptr;
    int* FVu = nullptr;
    ~TVoyeur() override { *FVu = FListe->IndexOf(this); }
  };
  TListeObjets liste(true);
  int vu = 99;
  auto* v = new TVoyeur;
  v->FListe = &liste;
  v->FVu = &vu;
  liste.Add(v);
  liste.Delete(0);
  EXPECT_EQ(vu, -1);
  EXPECT_THROW(liste.Delete(0), std::out_of_range);

  TObject a, b;
  TListeObjets paires(false);
  for (TObject* o : {&a, &b, &a, &b}) paires.Add(o);
  EXPECT_EQ(paires.Extract(&a, true), &a);
  EXPECT_EQ(paires.Extract(&b), &b);
  ASSERT_EQ(paires.Count(), 2);
  EXPECT_EQ(paires[0], &a);  // the first a and the last b are left
  EXPECT_EQ(paires[1], &b);
  TObject c;
  EXPECT_EQ(paires.Extract(&c, true), nullptr);
}

// Finalisers share one call log and one list.
std::vector<int> GJournal;
int GReinscriptions = 0;
TListeFinalisation* GListe = nullptr;
struct TFinA {
  static void Finaliser() { GJournal.push_back(1); }
};
struct TFinB {
  static void Finaliser() {
    GJournal.push_back(2);
    if (GReinscriptions-- > 0) GListe->Ajouter(&TFinB::Finaliser);
  }
};
struct TFinLeve {
  static void Finaliser() {
    GJournal.push_back(3);
    throw std::runtime_error("x");
  }
};

TEST(ListeFinalisation, RegistrationOrderAndBoundOnReregistrations) {
  TListeFinalisation liste;
  GListe = &liste;
  GJournal.clear();
  GReinscriptions = 1000;
  liste.Ajouter(&TFinLeve::Finaliser);
  liste.Ajouter(&TFinA::Finaliser);
  liste.Ajouter(&TFinA::Finaliser);  // once only
  liste.Ajouter(&TFinB::Finaliser);
  liste.Finaliser();
  ASSERT_GE(GJournal.size(), 3u);
  EXPECT_EQ(GJournal[0], 3);  // a raising finaliser does not stop the others
  EXPECT_EQ(GJournal[1], 1);
  EXPECT_EQ(GJournal[2], 2);
  EXPECT_EQ(GJournal.size(), 3u + 101u);  // 3 classes at the start + 101
  EXPECT_TRUE(liste.EstVide());

  GReinscriptions = 2;  // a bounded re-registration is honoured in full
  GJournal.clear();
  liste.Ajouter(&TFinB::Finaliser);
  liste.Ajouter(&TFinA::Finaliser);
  liste.Enlever(&TFinA::Finaliser);
  liste.Finaliser();
  EXPECT_EQ(GJournal, (std::vector<int>{2, 2, 2}));
}


// A singleton's holder built just before its class registers: at exit the
// finaliser must still find the holder alive.
bool GDetenteurDetruit = false;
struct TDetenteurSonde {
  ~TDetenteurSonde() { GDetenteurDetruit = true; }
};
TDetenteurSonde& DetenteurSonde() {
  static TDetenteurSonde d;
  return d;
}
struct TFinSonde {
  static void Finaliser() {
    if (GDetenteurDetruit) std::_Exit(3);
  }
};
struct TFinPremier {
  static void Finaliser() {}
};

TEST(ClasseFinalisableDeathTest, ExitFinalisesBeforeDestroyingTheHolders) {
  EXPECT_EXIT(
      {
        TClasseFinalisable::AjouterClasse<TFinPremier>();  // an earlier class
        DetenteurSonde();
        TClasseFinalisable::AjouterClasse<TFinSonde>();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace core
