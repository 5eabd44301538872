#pragma once
// Where an idle-time service keeps the data it works on: one list shared by
// every thread, or one list per thread created on first demand. The lists of
// threads that have ended are taken over by the next housekeeping pass
// (Nettoyer), in the thread that runs it.
//
// The entry list of a per-thread storage is the only shared structure and is
// locked; each thread's data object is used by that thread alone.
#include <memory>
#include <vector>

#include "core/ObjetInterfacable.h"

namespace core {

namespace detail {
struct TJetonThread;
// The calling thread's token; another one once its thread-locals are gone
// (the main thread during the exit handlers).
const TJetonThread* JetonCourantBrut();
}

class TStockageDonnees : public TObject {
 public:
  explicit TStockageDonnees(TObject* AProprietaire) : FProprietaire(AProprietaire) {}
  // The data object of the calling thread (never nullptr).
  virtual TObject* GetDonnees() = 0;
  // Housekeeping before each invocation of the owning service.
  virtual void Nettoyer() {}
  TObject* Proprietaire() const { return FProprietaire; }

 protected:
  TObject* FProprietaire;
};

// One object list shared by all threads.
class TStockageObjets : public TStockageDonnees {
 public:
  TStockageObjets(TObject* AProprietaire, bool AOwnsObjects)
      : TStockageDonnees(AProprietaire), FObjets(std::make_unique<TListeObjets>(AOwnsObjects)) {}
  TObject* GetDonnees() override { return FObjets.get(); }

 private:
  std::unique_ptr<TListeObjets> FObjets;
};

// One interface list shared by all threads.
class TStockageInterfaces : public TStockageDonnees {
 public:
  explicit TStockageInterfaces(TObject* AProprietaire)
      : TStockageDonnees(AProprietaire), FInterfaces(std::make_unique<TListeInterfaces>()) {}
  TObject* GetDonnees() override { return FInterfaces.get(); }

 private:
  std::unique_ptr<TListeInterfaces> FInterfaces;
};

// One thread's entry: its identity and its data object (not owned here).
class TObjetDeThread : public TObject {
 public:
  // The calling thread's entry.
  explicit TObjetDeThread(TObject* AObjet);
  ~TObjetDeThread() override;
  Cardinal HandleThread() const { return FHandleThread; }
  TObject* Objet() const { return FObjet; }
  void SetObjet(TObject* AObjet) { FObjet = AObjet; }
  bool EstThreadCourant() const;
  bool EstThreadTermine() const;

 private:
  Cardinal FHandleThread;  // the system's thread id, for traces
  TObject* FObjet;
  // Identity valid from any thread: the token lives as long as someone holds
  // it and is marked when its thread ends.
  std::shared_ptr<detail::TJetonThread> FJeton;
};

class TStockageParThread : public TStockageDonnees {
 public:
  explicit TStockageParThread(TObject* AProprietaire);
  ~TStockageParThread() override;

  TObject* GetDonnees() override;
  void Nettoyer() override;
  Integer NombreThreads() const;

 protected:
  virtual TPossede<TObject> CreerDonnees() = 0;
  virtual void LibererDonnees(TObject* AObjet, bool AEstThreadCourant, bool AEstThreadTermine);
  virtual void RecupererDonneesThreadsTermines(TListeObjets& ADonnees);
  // Gives up every entry's data; concrete classes call it from their own
  // destructor, while their LibererDonnees still exists.
  void LibererEntrees();

 private:
  // The entry list's lock, defined in the .cpp: the header's many includers
  // need not parse <mutex>.
  struct TVerrou;
  std::unique_ptr<TVerrou> FVerrou;
  std::vector<std::unique_ptr<TObjetDeThread>> FObjetsParThread;
};

// An object list per thread, owning its objects when AOwnsObjects.
class TStockageObjetsParThread : public TStockageParThread {
 public:
  TStockageObjetsParThread(TObject* AProprietaire, bool AOwnsObjects)
      : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}
  ~TStockageObjetsParThread() override { LibererEntrees(); }
  bool OwnsObjects() const { return FOwnsObjects; }

 protected:
  TPossede<TObject> CreerDonnees() override;
  void LibererDonnees(TObject* AObjet, bool AEstThreadCourant, bool AEstThreadTermine) override;
  void RecupererDonneesThreadsTermines(TListeObjets& ADonnees) override;

 private:
  bool FOwnsObjects;
};

// An interface list per thread.
class TStockageInterfacesParThread : public TStockageParThread {
 public:
  using TStockageParThread::TStockageParThread;
  ~TStockageInterfacesParThread() override { LibererEntrees(); }

 protected:
  TPossede<TObject> CreerDonnees() override;
};

}  // namespace core
