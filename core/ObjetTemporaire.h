#pragma once
// Temporary objects: made while one message is handled and not to outlive
// that handling. Flagging an object (EstTemporaire := true) hands it to the
// collector, an idle-time service of kind S_Defaut: the next time the main
// loop finds the queue empty, the collector frees every object flagged by the
// current thread, the last flagged first, whatever its reference count.
// Unflagging, or destroying the object, takes it back. An object is flagged,
// unflagged and destroyed by one and the same thread; the objects of a thread
// that ended are freed by the next collection, in the thread that runs it.
#include <memory>

#include "core/ServicesApplication.h"
#include "core/StockageThread.h"

namespace core {

struct IObjetTemporaire : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{397ECA05-205C-468F-B884-4B81E979DA40}");
  virtual bool GetEstTemporaire() = 0;
  virtual void SetEstTemporaire(bool AValeur) = 0;
};

// Only the collector calls it: stores the flag without telling the collector.
struct IMarqueTemporaire : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{8638122B-7032-4D53-891D-9CAB88D654E1}");
  virtual void StockerEstTemporaire(bool AValeur) = 0;
};

class TObjetTemporaire : public TObjetInterfacable,
                         public virtual IObjetTemporaire,
                         public virtual IMarqueTemporaire {
 public:
  explicit TObjetTemporaire(bool ADetacher = false) : TObjetInterfacable(ADetacher) {}
  TObjetTemporaire(IInterface* AConteneur, bool ADetacher) : TObjetInterfacable(AConteneur, ADetacher) {}
  // Takes the object back from the collector when flagged.
  ~TObjetTemporaire() override;

  void StockerEstTemporaire(bool AValeur) override { FEstTemporaire = AValeur; }
  bool GetEstTemporaire() override { return FEstTemporaire; }
  void SetEstTemporaire(bool AValeur) override;
  bool EstTemporaire() const { return FEstTemporaire; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  bool FEstTemporaire = false;
};

// Per-thread owning lists of the objects to free, with a thread-local cache
// of the calling thread's list.
class TStockageObjetsADetruireParThread : public TStockageObjetsParThread {
 public:
  TStockageObjetsADetruireParThread() : TStockageObjetsParThread(nullptr, true) {}
  ~TStockageObjetsADetruireParThread() override;
  TObject* GetDonnees() override;
};

// The collector.
class TServiceRamasseMiettes : public TServiceObjets {
 public:
  explicit TServiceRamasseMiettes(TStockageDonnees* AStockage);
  // Adds to the calling thread's list unless present, and flags the object.
  bool Ajouter(TObject* AObjet) override;
  // Takes the object out of the calling thread's list and unflags it.
  bool Enlever(TObject* AObjet) override;

 protected:
  [[nodiscard]] TRef<IErreur> Executer() override;
};

// The process-wide access to the collector, created on the first flagging
// and registered under S_Defaut, PS_2.
class TSingletonRamasseMiettes : public TSingletonServiceObjets<TSingletonRamasseMiettes> {
 public:
  static TRef<IServiceQuorvel> GetService(bool ACreer);
  // One collection of the calling thread's objects (creates the collector).
  static void Collecter();
  // Collects once; frees the collector when only the calling thread still has
  // a list, otherwise asks to be finalised again later.
  static void Finaliser();
  // The number of threads holding a list (0 without collector).
  static Integer NombreThreads();
};

}  // namespace core
