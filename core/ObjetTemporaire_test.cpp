#include "core/ObjetTemporaire.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace core {
namespace {

using G = TServicesApplication::TypeGenreService;
using P = TServicesApplication::TypePriorite;

std::string GLiberes;

class TTemporaireTest : public TObjetTemporaire {
 public:
  explicit TTemporaireTest(char ANom, bool ADetacher = false) : TObjetTemporaire(ADetacher), FNom(ANom) {}
  ~TTemporaireTest() override {
    GLiberes += FNom;
    if (FAction) FAction();
  }
  char FNom;
  std::function<void()> FAction;
};

TTemporaireTest* Nouveau(char ANom) { return Creer<TTemporaireTest>(ANom).release(); }

class ObjetTemporaireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TSingletonRamasseMiettes::Collecter();  // start from an empty list
    GLiberes.clear();
  }
};

TEST_F(ObjetTemporaireTest, CollectorCreatedOnTheFirstMark) {
  TSingletonRamasseMiettes::Finaliser();  // only this thread has a list: the collector goes
  ASSERT_FALSE(TSingletonRamasseMiettes::GetService(false));
  auto* a = Nouveau('a');
  a->SetEstTemporaire(true);
  auto service = TSingletonRamasseMiettes::GetService(false);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->GetNom(), u"TSingletonRamasseMiettes");
  EXPECT_TRUE(service->GetServiceActif());
  EXPECT_TRUE(TServicesApplication::EstEnregistre(service.Get()));
  EXPECT_GE(TServicesApplication::NombreServices(G::S_Defaut, P::PS_2), 1);
  service.Reset();
  TServicesApplication::Invoquer(G::S_Defaut);  // the queue-empty pass collects
  EXPECT_EQ(GLiberes, "a");
}

TEST_F(ObjetTemporaireTest, LastMarkedFreedFirst) {
  auto* a = Nouveau('a');
  auto* b = Nouveau('b');
  a->SetEstTemporaire(true);
  b->SetEstTemporaire(true);
  a->SetEstTemporaire(true);  // already flagged: nothing changes
  EXPECT_TRUE(a->EstTemporaire());
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(a), 0);
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(b), 1);
  TSingletonRamasseMiettes::Collecter();
  EXPECT_EQ(GLiberes, "ba");
}

TEST_F(ObjetTemporaireTest, UnmarkOrDestroyBeforeTheCollection) {
  auto a = Creer<TTemporaireTest>('a');
  a->SetEstTemporaire(true);
  a->SetEstTemporaire(false);
  EXPECT_FALSE(a->EstTemporaire());
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(a.get()), -1);
  auto* b = Nouveau('b');
  b->SetEstTemporaire(true);
  Liberer(b);  // freed by hand: leaves the collector
  EXPECT_EQ(GLiberes, "b");
  TSingletonRamasseMiettes::Collecter();
  EXPECT_EQ(GLiberes, "b");
  EXPECT_FALSE(a->EstTemporaire());
}

TEST_F(ObjetTemporaireTest, ObjectMarkedByADestructorFreedInTheSamePass) {
  auto* a = Nouveau('a');
  a->FAction = [] {
    auto* c = Nouveau('c');
    c->SetEstTemporaire(true);
  };
  auto* b = Nouveau('b');
  a->SetEstTemporaire(true);
  b->SetEstTemporaire(true);
  b->FAction = [a] { a->SetEstTemporaire(false); Liberer(a); };  // a destructor that frees another flagged one
  TSingletonRamasseMiettes::Collecter();
  EXPECT_EQ(GLiberes, "bac");
}

TEST_F(ObjetTemporaireTest, DetachedReferencedObjectIsFreedAnyway) {
  TRef<IObjetTemporaire> r(Creer<TTemporaireTest>('d', true).release());
  r->SetEstTemporaire(true);
  EXPECT_TRUE(r->GetEstTemporaire());
  r.Abandonner();  // whatever its count, the collection frees it
  TSingletonRamasseMiettes::Collecter();
  EXPECT_EQ(GLiberes, "d");
}

TEST_F(ObjetTemporaireTest, ObjectsOfAFinishedThreadFreedByTheNextCollection) {
  std::thread([] {
    auto* t = Nouveau('t');
    t->SetEstTemporaire(true);
  }).join();
  EXPECT_EQ(GLiberes, "");
  EXPECT_EQ(TSingletonRamasseMiettes::NombreThreads(), 2);
  TSingletonRamasseMiettes::Collecter();
  EXPECT_EQ(GLiberes, "t");
  EXPECT_EQ(TSingletonRamasseMiettes::NombreThreads(), 1);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// At exit the main thread's thread-locals go before the finalisers: the
// collector must not use the list it had cached for the thread.
// A base's constructor flags the object before the derived parts exist, in
// objects whose virtual bases sit elsewhere: each layout finds its own
// interfaces, flagged, unflagged and collected alike.
struct IAutreInterface : virtual IInterface {
  virtual int Valeur() = 0;
};
class TFlagueALaConstruction : public TTemporaireTest {
 public:
  explicit TFlagueALaConstruction(char ANom) : TTemporaireTest(ANom) { SetEstTemporaire(true); }
};
class TDeriveAvecBaseVirtuelle : public TFlagueALaConstruction, public virtual IAutreInterface {
 public:
  explicit TDeriveAvecBaseVirtuelle(char ANom) : TFlagueALaConstruction(ANom) { FNombres.assign(16, 7); }
  int Valeur() override { return FNombres.back(); }
  std::vector<int> FNombres;
};

TEST_F(ObjetTemporaireTest, ObjectsFlaggedByABaseConstructorInEveryLayoutAreCollected) {
  auto* seul = Creer<TFlagueALaConstruction>('s').release();
  auto* derive = Creer<TDeriveAvecBaseVirtuelle>('d').release();
  auto* autre = Creer<TDeriveAvecBaseVirtuelle>('e').release();
  EXPECT_TRUE(seul->EstTemporaire());
  EXPECT_TRUE(derive->EstTemporaire());
  EXPECT_EQ(derive->Valeur(), 7);
  autre->SetEstTemporaire(false);  // taken back through the complete object's layout
  EXPECT_FALSE(autre->EstTemporaire());
  EXPECT_EQ(TSingletonRamasseMiettes::Chercher(autre), -1);
  TSingletonRamasseMiettes::Collecter();
  EXPECT_EQ(GLiberes, "ds");
  Liberer(autre);
  EXPECT_EQ(GLiberes, "dse");
}

TEST(ObjetTemporaireDeathTest, ExitFreesTheMarkedWithoutAStaleList) {
  EXPECT_EXIT(
      {
        auto* a = Creer<TTemporaireTest>('z').release();
        a->FAction = [] { std::fputs("libere z\n", stderr); };
        a->SetEstTemporaire(true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "libere z");
}

}  // namespace
}  // namespace core
