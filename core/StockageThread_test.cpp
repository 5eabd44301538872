#include "core/StockageThread.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace core {
namespace {

struct TTemoin : TObject {
  explicit TTemoin(int* ALiberes) : FLiberes(ALiberes) {}
  ~TTemoin() override { ++*FLiberes; }
  int* FLiberes;
};

TListeObjets* ListeDe(TStockageDonnees& s) { return static_cast<TListeObjets*>(s.GetDonnees()); }

TEST(StockageParThread, OneListPerThread) {
  TStockageObjetsParThread s(nullptr, true);
  TObject* ici = s.GetDonnees();
  EXPECT_EQ(s.GetDonnees(), ici);
  TObject* laBas = nullptr;
  std::thread([&] { laBas = s.GetDonnees(); }).join();
  ASSERT_NE(laBas, nullptr);
  EXPECT_NE(laBas, ici);
  EXPECT_EQ(s.NombreThreads(), 2);
}

TEST(StockageParThread, NettoyerReclaimsTheObjectsOfFinishedThreads) {
  int liberes = 0;
  TStockageObjetsParThread s(nullptr, true);
  auto* commun = new TTemoin(&liberes);
  ListeDe(s)->Add(commun);
  std::thread([&] {
    ListeDe(s)->Add(new TTemoin(&liberes));
    ListeDe(s)->Add(new TTemoin(&liberes));
    ListeDe(s)->Add(commun);  // already in the caller's list: not taken twice
  }).join();
  EXPECT_EQ(s.NombreThreads(), 2);
  s.Nettoyer();
  EXPECT_EQ(s.NombreThreads(), 1);
  EXPECT_EQ(liberes, 0);
  EXPECT_EQ(ListeDe(s)->Count(), 3);
  ListeDe(s)->Clear();
  EXPECT_EQ(liberes, 3);
}

TEST(StockageParThread, DestructionDoesNotFreeTheObjectsOfALiveThread) {
  int liberesIci = 0, liberesLaBas = 0;
  std::mutex m;
  std::condition_variable cv;
  bool rempli = false, fin = false;
  auto s = std::make_unique<TStockageObjetsParThread>(nullptr, true);
  TTemoin* objetLaBas = nullptr;
  std::thread t([&] {
    objetLaBas = new TTemoin(&liberesLaBas);
    ListeDe(*s)->Add(objetLaBas);
    std::unique_lock<std::mutex> l(m);
    rempli = true;
    cv.notify_all();
    cv.wait(l, [&] { return fin; });
  });
  {
    std::unique_lock<std::mutex> l(m);
    cv.wait(l, [&] { return rempli; });
  }
  ListeDe(*s)->Add(new TTemoin(&liberesIci));
  s.reset();
  EXPECT_EQ(liberesIci, 1);
  EXPECT_EQ(liberesLaBas, 0);
  {
    std::lock_guard<std::mutex> l(m);
    fin = true;
  }
  cv.notify_all();
  t.join();
  delete objetLaBas;
}

TEST(StockageParThread, InterfacesAndSharedStorages) {
  TStockageInterfacesParThread si(nullptr);
  EXPECT_NE(dynamic_cast<TListeInterfaces*>(si.GetDonnees()), nullptr);
  TObject proprietaire;
  TStockageObjets so(&proprietaire, false);
  TObject* ici = so.GetDonnees();
  TObject* laBas = nullptr;
  std::thread([&] { laBas = so.GetDonnees(); }).join();
  EXPECT_EQ(ici, laBas);
  EXPECT_EQ(so.Proprietaire(), &proprietaire);
  TStockageInterfaces sif(nullptr);
  EXPECT_NE(dynamic_cast<TListeInterfaces*>(sif.GetDonnees()), nullptr);
}

}  // namespace
}  // namespace core
