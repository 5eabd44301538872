#pragma once
// Idle-time services. Work to do when nothing else is pending (freeing
// temporary objects, checking objects, background duties) is packaged as
// services (IServiceQuorvel) registered in TServicesApplication under a kind
// and a priority. The main loop invokes every active service of a kind:
// S_Defaut each time the message queue is found empty, S_OnIdle from the
// idle event; PS_1 runs first. A service never runs inside its own run, may
// be marked to run once, and announces its errors and activations through
// the process-wide multicast events manager.
//
// A service that raises lets the exception reach the main loop (which
// reports it); its re-entry guard is cleared, so it runs again at the next
// pass. Services are registered, invoked and stopped on the main thread.
#include <memory>

#include "core/EvenementsMulticast.h"
#include "core/ObjetInterfacable.h"
#include "core/StockageThread.h"

namespace core {

struct IErreur;

struct IServiceQuorvel : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
  virtual String GetNom() = 0;
  virtual bool GetServiceActif() = 0;
  virtual void SetServiceActif(bool AValeur) = 0;
  virtual bool GetInvoquerUneSeuleFois() = 0;
  virtual void SetInvoquerUneSeuleFois(bool AValeur) = 0;
  // nil when the run succeeded.
  [[nodiscard]] virtual TRef<IErreur> Invoquer() = 0;
};

struct IServiceObjets : virtual IServiceQuorvel {
  static constexpr TGUID IID = GuidDe("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}");
  virtual bool Ajouter(TObject* AObjet) = 0;
  virtual bool Enlever(TObject* AObjet) = 0;
  virtual Integer Chercher(TObject* AObjet) = 0;
};

struct IServiceInterfaces : virtual IServiceQuorvel {
  static constexpr TGUID IID = GuidDe("{F8BCB4C7-9BA5-4079-A002-0A0301413796}");
  virtual bool Ajouter(IInterface* AInterface) = 0;
  virtual bool Enlever(IInterface* AInterface) = 0;
};

using TActivationServiceEvent = TMethode<struct TActivationServiceEventTag, void(IServiceQuorvel* AServiceQuorvel)>;
using TErreurServiceEvent =
    TMethode<struct TErreurServiceEventTag, void(IServiceQuorvel* AServiceQuorvel, IErreur* AResultat)>;

// The process-wide events manager; nullptr once the program's statics are
// being destroyed.
TMulticastEventsManager* GestionnaireEvenements();

// Base of the services: created owned (not detached) and inactive.
class TServiceQuorvel : public TObjetInterfacable, public virtual IServiceQuorvel {
 public:
  // The storage is freed with the service when its owner is the service.
  TServiceQuorvel(String ANom, TStockageDonnees* AStockageDonnees);
  ~TServiceQuorvel() override;

  String GetNom() override { return FNom; }
  bool GetServiceActif() override { return FServiceActif; }
  // Announces a change through TActivationServiceEvent.
  void SetServiceActif(bool AValeur) override;
  bool GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
  void SetInvoquerUneSeuleFois(bool AValeur) override { FInvoquerUneSeuleFois = AValeur; }
  [[nodiscard]] TRef<IErreur> Invoquer() override;

  TStockageDonnees* StockageDonnees() const { return FStockageDonnees; }
  bool InvocationEnCours() const { return FInvocationEnCours; }

 protected:
  [[nodiscard]] virtual TRef<IErreur> Executer() = 0;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  // Frees the storage when the service owns it (called once).
  void LibererStockage();
  // For constructors whose storage names the service as its owner.
  void SetStockageDonnees(TStockageDonnees* AStockage) { FStockageDonnees = AStockage; }

 private:
  String FNom;
  bool FInvoquerUneSeuleFois = false;
  bool FInvocationEnCours = false;
  bool FServiceActif = false;
  TStockageDonnees* FStockageDonnees;
};

// A service working on a list of objects per storage (GetDonnees must be a
// TListeObjets).
class TServiceObjets : public TServiceQuorvel, public virtual IServiceObjets {
 public:
  // With a shared object list owned by the service.
  TServiceObjets(String ANom, bool AOwnsObjects);
  TServiceObjets(String ANom, TStockageDonnees* AStockageDonnees);

  // Appends unless present; true when added.
  bool Ajouter(TObject* AObjet) override;
  // Takes the object out without freeing it; true when it was there.
  bool Enlever(TObject* AObjet) override;
  Integer Chercher(TObject* AObjet) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  TListeObjets& Liste();
};

// A service working on a list of interfaces (counted references).
class TServiceInterfaces : public TServiceQuorvel, public virtual IServiceInterfaces {
 public:
  // A nil storage is replaced by a shared interface list owned by the service.
  explicit TServiceInterfaces(String ANom, TStockageDonnees* AStockageDonnees = nullptr);

  bool Ajouter(IInterface* AInterface) override;
  bool Enlever(IInterface* AInterface) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  TListeInterfaces& Liste();
};

// The process-wide registry of services: two kinds x three priority lists.
class TServicesApplication : public TClasseFinalisable {
 public:
  enum class TypeGenreService { S_Defaut, S_OnIdle };
  enum class TypePriorite { PS_1, PS_2, PS_3 };

  // Moves the service to (kind, priority), activating it when asked; true
  // when it was not registered before.
  static bool Ajouter(IServiceQuorvel* AServiceQuorvel, TypeGenreService AGenreService, TypePriorite APriorite,
                      bool AActiverService = true);
  static bool Enlever(IServiceQuorvel* AServiceQuorvel);
  // Runs every active service of the kind, PS_1 first. A service removed
  // during the pass is not run by it.
  static void Invoquer(TypeGenreService AGenreService);
  // Deactivates every registered service; they stay registered.
  static void Arreter();
  static bool EstEnregistre(IServiceQuorvel* AServiceQuorvel);
  static Integer NombreServices(TypeGenreService AGenreService, TypePriorite APriorite);
  static void Finaliser();
};

// Static access to one lazily created service per class D. D provides
//   static TRef<IServiceQuorvel> GetService(bool ACreer);
// creating (and registering) the instance when ACreer and there is none, and
// nil when there is none and ACreer is false.
template <class D>
class TSingletonService : public TClasseFinalisable {
 public:
  static String GetNom() {
    auto s = D::GetService(true);
    return s ? s->GetNom() : String();
  }
  static bool GetServiceActif() {
    auto s = D::GetService(false);
    return s && s->GetServiceActif();
  }
  static void SetServiceActif(bool AServiceActif) {
    if (auto s = D::GetService(AServiceActif)) s->SetServiceActif(AServiceActif);
  }
  static bool GetInvoquerUneSeuleFois() {
    auto s = D::GetService(false);
    return s && s->GetInvoquerUneSeuleFois();
  }
  static void SetInvoquerUneSeuleFois(bool AUneSeuleFois) {
    if (auto s = D::GetService(AUneSeuleFois)) s->SetInvoquerUneSeuleFois(AUneSeuleFois);
  }
  [[nodiscard]] static TRef<IErreur> Invoquer() {
    auto s = D::GetService(true);
    return s ? s->Invoquer() : TRef<IErreur>();
  }
};

template <class D>
class TSingletonServiceObjets : public TSingletonService<D> {
 public:
  static bool Ajouter(TObject* AObjet) {
    auto s = Interroger<IServiceObjets>(D::GetService(true));
    return s && s->Ajouter(AObjet);
  }
  static bool Enlever(TObject* AObjet) {
    auto s = Interroger<IServiceObjets>(D::GetService(false));
    return s && s->Enlever(AObjet);
  }
  static Integer Chercher(TObject* AObjet) {
    auto s = Interroger<IServiceObjets>(D::GetService(false));
    return s ? s->Chercher(AObjet) : -1;
  }
};

template <class D>
class TSingletonServiceInterfaces : public TSingletonService<D> {
 public:
  static bool Ajouter(IInterface* AInterface) {
    auto s = Interroger<IServiceInterfaces>(D::GetService(true));
    return s && s->Ajouter(AInterface);
  }
  static bool Enlever(IInterface* AInterface) {
    auto s = Interroger<IServiceInterfaces>(D::GetService(false));
    return s && s->Enlever(AInterface);
  }
};

}  // namespace core
