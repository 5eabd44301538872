#include "core/StockageThread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace core {

namespace detail {

struct TJetonThread {
  std::atomic<bool> FTermine{false};
};

namespace {
// Each thread's token, marked ended by the thread's own exit. A thread still
// running code after its thread-locals are gone (the main thread during the
// exit handlers) gets a late token of its own.
thread_local bool tGardienDetruit = false;
thread_local TJetonThread* tJetonTardif = nullptr;
struct TGardienThread {
  std::shared_ptr<TJetonThread> FJeton = std::make_shared<TJetonThread>();
  ~TGardienThread() {
    FJeton->FTermine = true;
    tGardienDetruit = true;
  }
};
thread_local TGardienThread tGardien;
}  // namespace

std::shared_ptr<TJetonThread> JetonCourant() {
  if (!tGardienDetruit) return tGardien.FJeton;
  if (!tJetonTardif) tJetonTardif = new TJetonThread();  // lives until the process ends
  return std::shared_ptr<TJetonThread>(tJetonTardif, [](TJetonThread*) {});
}

const TJetonThread* JetonCourantBrut() { return tGardienDetruit ? tJetonTardif : tGardien.FJeton.get(); }

}  // namespace detail

// ---------------------------------------------------------------------------
// TObjetDeThread

TObjetDeThread::TObjetDeThread(TObject* AObjet)
    : FHandleThread(static_cast<Cardinal>(::syscall(SYS_gettid))), FObjet(AObjet), FJeton(detail::JetonCourant()) {}

TObjetDeThread::~TObjetDeThread() = default;

bool TObjetDeThread::EstThreadCourant() const { return FJeton.get() == detail::JetonCourantBrut(); }

bool TObjetDeThread::EstThreadTermine() const { return FJeton->FTermine.load(); }

// ---------------------------------------------------------------------------
// TStockageParThread

struct TStockageParThread::TVerrou {
  std::mutex Mutex;
};

TStockageParThread::TStockageParThread(TObject* AProprietaire)
    : TStockageDonnees(AProprietaire), FVerrou(std::make_unique<TVerrou>()) {}

TStockageParThread::~TStockageParThread() { LibererEntrees(); }

void TStockageParThread::LibererEntrees() {
  std::lock_guard<std::mutex> verrou(FVerrou->Mutex);
  for (auto& entree : FObjetsParThread) {
    if (!entree) continue;
    LibererDonnees(entree->Objet(), entree->EstThreadCourant(), entree->EstThreadTermine());
    entree.reset();
  }
  FObjetsParThread.clear();
}

TObject* TStockageParThread::GetDonnees() {
  std::lock_guard<std::mutex> verrou(FVerrou->Mutex);
  for (auto& entree : FObjetsParThread) {
    if (!entree || !entree->EstThreadCourant()) continue;
    if (entree->Objet()) return entree->Objet();
    break;
  }
  TPossede<TObject> donnees = CreerDonnees();
  FObjetsParThread.push_back(std::make_unique<TObjetDeThread>(donnees.get()));
  // From here the entry's data, freed through LibererDonnees.
  return donnees.release();
}

void TStockageParThread::Nettoyer() {
  TListeObjets termines(false);
  {
    std::lock_guard<std::mutex> verrou(FVerrou->Mutex);
    bool vide = false;
    for (auto& entree : FObjetsParThread) {
      if (!entree || !entree->EstThreadTermine()) continue;
      if (entree->Objet()) termines.Add(entree->Objet());
      entree.reset();
      vide = true;
    }
    if (vide) std::erase(FObjetsParThread, nullptr);
  }
  RecupererDonneesThreadsTermines(termines);
}

Integer TStockageParThread::NombreThreads() const {
  std::lock_guard<std::mutex> verrou(FVerrou->Mutex);
  return static_cast<Integer>(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(TObject* AObjet, bool, bool) { Liberer(AObjet); }

void TStockageParThread::RecupererDonneesThreadsTermines(TListeObjets& ADonnees) {
  for (Integer i = 0; i < ADonnees.Count(); ++i) LibererDonnees(ADonnees[i], false, true);
}

// ---------------------------------------------------------------------------
// TStockageObjetsParThread

TPossede<TObject> TStockageObjetsParThread::CreerDonnees() { return Creer<TListeObjets>(FOwnsObjects); }

void TStockageObjetsParThread::LibererDonnees(TObject* AObjet, bool AEstThreadCourant, bool AEstThreadTermine) {
  // A live thread other than the caller may still use its objects: only its
  // list goes.
  auto* liste = static_cast<TListeObjets*>(AObjet);
  if (liste && !AEstThreadCourant && !AEstThreadTermine) liste->SetOwnsObjects(false);
  TStockageParThread::LibererDonnees(AObjet, AEstThreadCourant, AEstThreadTermine);
}

void TStockageObjetsParThread::RecupererDonneesThreadsTermines(TListeObjets& ADonnees) {
  if (FOwnsObjects && ADonnees.Count() > 0) {
    // The objects of ended threads pass to the thread doing the housekeeping.
    auto* miennes = static_cast<TListeObjets*>(GetDonnees());
    for (Integer i = 0; i < ADonnees.Count(); ++i) {
      auto* terminee = static_cast<TListeObjets*>(ADonnees[i]);
      for (Integer j = 0; j < terminee->Count(); ++j)
        if (miennes->IndexOf((*terminee)[j]) < 0) miennes->Add((*terminee)[j]);
      terminee->SetOwnsObjects(false);
    }
  }
  TStockageParThread::RecupererDonneesThreadsTermines(ADonnees);
}

// ---------------------------------------------------------------------------
// TStockageInterfacesParThread

TPossede<TObject> TStockageInterfacesParThread::CreerDonnees() { return Creer<TListeInterfaces>(); }

}  // namespace core
