#include "core/ObjetTemporaire.h"

#include <atomic>

#include "core/Resultat.h"

namespace core {

// ---------------------------------------------------------------------------
// TObjetTemporaire

TObjetTemporaire::~TObjetTemporaire() {
  BeforeDestruction();
  SetEstTemporaire(false);
}

void TObjetTemporaire::SetEstTemporaire(bool AValeur) {
  if (AValeur == FEstTemporaire) return;
  if (AValeur)
    TSingletonRamasseMiettes::Ajouter(this);
  else
    TSingletonRamasseMiettes::Enlever(this);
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

// The flag is stored without a reference being taken: the object may be a
// detached one that nothing references yet.
void Marquer(TObject* AObjet, bool AValeur) {
  if (auto* m = dynamic_cast<IMarqueTemporaire*>(AObjet)) m->StockerEstTemporaire(AValeur);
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
  auto* temporaire = dynamic_cast<IObjetTemporaire*>(AObjet);
  if (temporaire && dynamic_cast<IMarqueTemporaire*>(AObjet)) {
    if (temporaire->GetEstTemporaire()) return false;
    Liste().Add(AObjet);
  } else if (!TServiceObjets::Ajouter(AObjet)) {
    return false;
  }
  Marquer(AObjet, true);
  return true;
}

bool TServiceRamasseMiettes::Enlever(TObject* AObjet) {
  if (!AObjet) return false;
  auto* temporaire = dynamic_cast<IObjetTemporaire*>(AObjet);
  if (temporaire && dynamic_cast<IMarqueTemporaire*>(AObjet) && !temporaire->GetEstTemporaire()) return false;
  // Objects are mostly taken back soon after being flagged: look from the end.
  if (!Liste().Extract(AObjet, true)) return false;
  Marquer(AObjet, false);
  return true;
}

TRef<IErreur> TServiceRamasseMiettes::Executer() {
  // The count is read at each step: a destructor may flag or unflag others.
  TListeObjets& liste = Liste();
  while (liste.Count() > 0) {
    const Integer dernier = liste.Count() - 1;
    Marquer(liste[dernier], false);
    liste.Delete(dernier);
  }
  return {};
}

// ---------------------------------------------------------------------------
// TSingletonRamasseMiettes

namespace {
TServiceRamasseMiettes* gRamasseMiettes = nullptr;
TStockageObjetsADetruireParThread* gStockageRamasseMiettes = nullptr;
}  // namespace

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

void TSingletonRamasseMiettes::Collecter() { Invoquer(); }

Integer TSingletonRamasseMiettes::NombreThreads() {
  return gStockageRamasseMiettes ? gStockageRamasseMiettes->NombreThreads() : 0;
}

void TSingletonRamasseMiettes::Finaliser() {
  if (!gRamasseMiettes) return;
  gRamasseMiettes->Invoquer();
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
