#include "core/ObjetTemporaire.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/Resultat.h"

namespace core {

namespace {
TServiceRamasseMiettes* gRamasseMiettes = nullptr;
TStockageObjetsADetruireParThread* gStockageRamasseMiettes = nullptr;
}  // namespace

// ---------------------------------------------------------------------------
// TObjetTemporaire

TObjetTemporaire::~TObjetTemporaire() {
  BeforeDestruction();
  SetEstTemporaire(false);
}

// Straight to the collector: the singleton's way asks for its interface at
// each call, and a received command flags and unflags three objects.
void TObjetTemporaire::SetEstTemporaire(bool AValeur) {
  if (AValeur == FEstTemporaire) return;
  if (AValeur) {
    if (!gRamasseMiettes) TSingletonRamasseMiettes::GetService(true);
    gRamasseMiettes->Ajouter(this);
  } else if (gRamasseMiettes) {
    gRamasseMiettes->Enlever(this);
  }
}

bool TObjetTemporaire::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IObjetTemporaire, IMarqueTemporaire>(this, AIID, AObjet) ||
         TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

// ---------------------------------------------------------------------------
// TStockageObjetsADetruireParThread

namespace {
// Set when a storage's destruction begins, never cleared: from then on the
// cached pointers may be stale and are no longer used.
std::atomic<bool> gDestructionStockageCommencee{false};
thread_local TObject* tListeDuThread = nullptr;
thread_local const detail::TJetonThread* tJetonDeLaListe = nullptr;

// The collector's two interfaces of an object, either null when it has not
// that one. A dynamic_cast across this hierarchy's virtual bases costs
// thousands of instructions, so each adjustment is found once per vtable:
// the vtable an object has at the call (a constructor's own included) fixes
// its layout, hence where both interfaces sit. The cache is a small table
// per thread with nothing to destroy, so the collection that runs at exit,
// after thread-locals are gone, still finds it.
struct TInterfacesTemporaire {
  IObjetTemporaire* Temporaire = nullptr;
  IMarqueTemporaire* Marque = nullptr;
};
struct TDecalages {
  const void* Vtable;
  bool Temporaire, Marque;
  std::ptrdiff_t VersTemporaire, VersMarque;
};
constexpr std::size_t kTailleCacheDecalages = 64;
thread_local TDecalages tDecalages[kTailleCacheDecalages];

TInterfacesTemporaire InterfacesDe(TObject* AObjet) {
  auto* octets = reinterpret_cast<char*>(AObjet);
  const void* vtable = *reinterpret_cast<const void* const*>(AObjet);
  TDecalages& d = tDecalages[(reinterpret_cast<std::uintptr_t>(vtable) >> 4) % kTailleCacheDecalages];
  if (d.Vtable != vtable) {
    auto* t = dynamic_cast<IObjetTemporaire*>(AObjet);
    auto* m = dynamic_cast<IMarqueTemporaire*>(AObjet);
    d = TDecalages{vtable, t != nullptr, m != nullptr, t ? reinterpret_cast<char*>(t) - octets : 0,
                   m ? reinterpret_cast<char*>(m) - octets : 0};
  }
  return {d.Temporaire ? reinterpret_cast<IObjetTemporaire*>(octets + d.VersTemporaire) : nullptr,
          d.Marque ? reinterpret_cast<IMarqueTemporaire*>(octets + d.VersMarque) : nullptr};
}

// The flag is stored without a reference being taken: the object may be a
// detached one that nothing references yet.
void Marquer(IMarqueTemporaire* AMarque, bool AValeur) {
  if (AMarque) AMarque->StockerEstTemporaire(AValeur);
}
}  // namespace

TStockageObjetsADetruireParThread::~TStockageObjetsADetruireParThread() { gDestructionStockageCommencee = true; }

TObject* TStockageObjetsADetruireParThread::GetDonnees() {
  if (gDestructionStockageCommencee) return TStockageObjetsParThread::GetDonnees();
  // The cached list holds for the thread's token only: at exit the main
  // thread's thread-locals go first, housekeeping frees its list as that of
  // an ended thread and hands its objects to a new one.
  const detail::TJetonThread* jeton = detail::JetonCourantBrut();
  if (!tListeDuThread || tJetonDeLaListe != jeton) {
    tListeDuThread = TStockageObjetsParThread::GetDonnees();
    tJetonDeLaListe = detail::JetonCourantBrut();
  }
  return tListeDuThread;
}

// ---------------------------------------------------------------------------
// TServiceRamasseMiettes

TServiceRamasseMiettes::TServiceRamasseMiettes(TStockageDonnees* AStockage)
    : TServiceObjets(u"TSingletonRamasseMiettes", AStockage) {}

// The flag of a marked object tells whether a collector list holds it, which
// spares a walk of the list; other objects are looked for.
bool TServiceRamasseMiettes::Ajouter(TObject* AObjet) {
  if (!AObjet) return false;
  const TInterfacesTemporaire i = InterfacesDe(AObjet);
  if (i.Temporaire && i.Marque) {
    if (i.Temporaire->GetEstTemporaire()) return false;
    Liste().Add(AObjet);
  } else if (!TServiceObjets::Ajouter(AObjet)) {
    return false;
  }
  Marquer(i.Marque, true);
  return true;
}

bool TServiceRamasseMiettes::Enlever(TObject* AObjet) {
  if (!AObjet) return false;
  const TInterfacesTemporaire i = InterfacesDe(AObjet);
  if (i.Temporaire && i.Marque && !i.Temporaire->GetEstTemporaire()) return false;
  // Objects are mostly taken back soon after being flagged: look from the end.
  if (!Liste().Extract(AObjet, true)) return false;
  Marquer(i.Marque, false);
  return true;
}

TRef<IErreur> TServiceRamasseMiettes::Executer() {
  // The count is read at each step: a destructor may flag or unflag others.
  TListeObjets& liste = Liste();
  while (liste.Count() > 0) {
    const Integer dernier = liste.Count() - 1;
    Marquer(InterfacesDe(liste[dernier]).Marque, false);
    liste.Delete(dernier);
  }
  return {};
}

// ---------------------------------------------------------------------------
// TSingletonRamasseMiettes

TRef<IServiceQuorvel> TSingletonRamasseMiettes::GetService(bool ACreer) {
  if (!gRamasseMiettes && ACreer) {
    gStockageRamasseMiettes = Creer<TStockageObjetsADetruireParThread>().release();
    gRamasseMiettes = Creer<TServiceRamasseMiettes>(gStockageRamasseMiettes).release();
    TServicesApplication::Ajouter(gRamasseMiettes, TServicesApplication::TypeGenreService::S_Defaut,
                                  TServicesApplication::TypePriorite::PS_2, true);
    AjouterClasse<TSingletonRamasseMiettes>();
  }
  return TRef<IServiceQuorvel>(gRamasseMiettes);
}

void TSingletonRamasseMiettes::Collecter() {
  IgnorerResultat(Invoquer(), u"a collection run has no failure to report");
}

Integer TSingletonRamasseMiettes::NombreThreads() {
  return gStockageRamasseMiettes ? gStockageRamasseMiettes->NombreThreads() : 0;
}

void TSingletonRamasseMiettes::Finaliser() {
  if (!gRamasseMiettes) return;
  IgnorerResultat(gRamasseMiettes->Invoquer(), u"a collection run has no failure to report");
  if (gStockageRamasseMiettes->NombreThreads() > 1) {
    AjouterClasse<TSingletonRamasseMiettes>();
    return;
  }
  TServiceRamasseMiettes* service = gRamasseMiettes;
  TStockageObjetsADetruireParThread* stockage = gStockageRamasseMiettes;
  // Cleared first: objects freed with the storage no longer find a collector.
  gRamasseMiettes = nullptr;
  gStockageRamasseMiettes = nullptr;
  TServicesApplication::Enlever(service);
  Liberer(service);
  Liberer(stockage);
}

}  // namespace core
