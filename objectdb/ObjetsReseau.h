#pragma once
// Network objects and service proxies. A network object carries a GUID and
// is listed in a process-wide directory, where an incoming call finds it; it
// travels on the wire as its 16-byte identifier only (declaration form). A
// base keeps a list of service proxies: for each service GUID a proxy that
// holds the local implementation or forwards calls to the database server;
// callers ask by GUID and get an interface, local or remote.
//
// Ownership: the directory references objects (an object leaves it when it
// is destroyed); proxies are detached, held by counted references in their
// list. Main thread only.
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/Flux.h"
#include "core/ObjetSerialisableParametres.h"
#include "core/Resultat.h"

namespace objectdb {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TGUID;
using core::TRef;

// The run time's interface-cast error.
class EInterfaceNonSupportee : public std::runtime_error {
 public:
  EInterfaceNonSupportee() : std::runtime_error("Interface non supportée") {}
};
// An unknown service: "Service non recensé {GUID}".
class EServiceNonRecense : public core::EResultat {
 public:
  explicit EServiceNonRecense(const TGUID& AService);
};

struct IIdentificationObjetReseau : virtual core::IInterface {
  static constexpr TGUID IID = core::GuidDe("{ACD3522B-93E2-47D4-8BCB-BB7F0700DB82}");
  virtual TGUID GetIdentifiantReseau() = 0;
  virtual void SetIdentifiantReseau(const TGUID& AValeur) = 0;
};

class TObjetReseau : public core::TSerializable,
                     public virtual IIdentificationObjetReseau,
                     public virtual core::IDeclarationObjet {
  QUORVEL_CLASSE(TObjetReseau, core::TSerializable)

 public:
  // Declared in the directory (a null identifier receives a fresh GUID).
  explicit TObjetReseau(bool ADetacher = false, const TGUID& AIdentifiant = {});
  ~TObjetReseau() override;

  TGUID GetIdentifiantReseau() override { return FIdentifiant; }
  void SetIdentifiantReseau(const TGUID& AValeur) override { FIdentifiant = AValeur; }
  void SerialiserDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  TGUID FIdentifiant;
};

// The directory of network objects.
class TGestionnaireIdentificationReseau {
 public:
  static bool DeclarerObjetReseau(core::IInterface* AObjetReseau);
  // False (nothing raised) when the GUID is already present.
  static bool DeclarerObjetReseau(core::IInterface* AObjetReseau, const TGUID& AIdentifiant);
  static bool EnleverObjetReseau(core::IInterface* AObjetReseau);
  static void EnleverObjetReseau(const TGUID& AIdentifiant);
  static core::IInterface* AccederObjetReseau(const TGUID& AIdentifiant);
};

// Sends calls of a proxy to the peer: ADonnees holds the in-values and, on
// return, the out-values, positioned at 0. A failure raises.
struct IInvocateurService : virtual core::IInterface {
  static constexpr TGUID IID = core::GuidDe("{2F6C1B8E-93A4-4D57-B0E2-6A9C3D71F845}");
  virtual void Invoquer(const TGUID& AService, Integer AIndiceMethode, core::TStream& ADonnees,
                        Integer AAutorisations) = 0;
  // The kind of client this program is for the peer (a visibility bit).
  virtual Cardinal GetTypeDeClient() = 0;
  // Sent with every call, or-ed with the method's own.
  virtual Integer GetAutorisationsDeBase() = 0;
  virtual void SetAutorisationsDeBase(Integer AValeur) = 0;
  // The serialization context of the peer, given to every formatter of a call.
  virtual TRef<core::IInterface> GetContexteSerialisation() = 0;
};

struct IProxyServiceInvocable : virtual core::IInterface {
  static constexpr TGUID IID = core::GuidDe("{B670E164-117C-42AD-A167-7BED7ED77EDA}");
  virtual TGUID GetService() = 0;
  virtual void SetService(const TGUID& AValeur) = 0;
  virtual TRef<core::IInterface> GetServiceImpl() = 0;
  virtual void SetServiceImpl(const TRef<core::IInterface>& AValeur) = 0;
  virtual Cardinal GetVisibilite() = 0;
  virtual void SetVisibilite(Cardinal AValeur) = 0;
  virtual TRef<IInvocateurService> GetInvocateur() = 0;
  virtual void SetInvocateur(const TRef<IInvocateurService>& AValeur) = 0;
  virtual void InvoquerLocalement(Integer AIndiceMethode, core::IInterface* AContexteSerialisation,
                                  core::TStream& ADonnees) = 0;
};

// Stored form (full): the temporary flag, then the service GUID.
class TProxyServiceInvocable : public core::TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual core::ITraceInfoInvocation {
  QUORVEL_CLASSE(TProxyServiceInvocable, core::TObjetSerialisable)

 public:
  // Always detached.
  explicit TProxyServiceInvocable(const TGUID& AService = {});

  TGUID GetService() override { return FService; }
  void SetService(const TGUID& AValeur) override { FService = AValeur; }
  TRef<core::IInterface> GetServiceImpl() override { return FServiceImpl; }
  void SetServiceImpl(const TRef<core::IInterface>& AValeur) override { FServiceImpl = AValeur; }
  Cardinal GetVisibilite() override { return FVisibilite; }
  void SetVisibilite(Cardinal AValeur) override { FVisibilite = AValeur; }
  TRef<IInvocateurService> GetInvocateur() override { return FInvocateur; }
  void SetInvocateur(const TRef<IInvocateurService>& AValeur) override { FInvocateur = AValeur; }
  // The remote-invocation layer's proxies implement it; a bare proxy has no
  // description to run a call with.
  void InvoquerLocalement(Integer AIndiceMethode, core::IInterface*, core::TStream&) override;
  void TracerDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  // The invoker's Invoquer with the proxy's service; raises without an invoker.
  void Invoquer(Integer AIndiceMethode, core::TStream& ADonnees, Integer AAutorisations);

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  TGUID FService;
  TRef<core::IInterface> FServiceImpl;
  Cardinal FVisibilite = 0xFFFFFFFFu;
  TRef<IInvocateurService> FInvocateur;
};

using TypeTableauProxies = std::vector<TRef<IProxyServiceInvocable>>;

class TListeProxiesServicesInvocables : public TObjetReseau {
  QUORVEL_CLASSE(TListeProxiesServicesInvocables, TObjetReseau)

 public:
  explicit TListeProxiesServicesInvocables(bool ADetacher = false, const TGUID& AIdentifiant = {})
      : TObjetReseau(ADetacher, AIdentifiant) {}

  bool ProxyRecense(const TGUID& AService) const { return FProxies.count(AService) != 0; }
  // Raises EServiceNonRecense for an unknown GUID.
  TRef<IProxyServiceInvocable> GetProxy(const TGUID& AService) const;
  // None removes the GUID.
  void SetProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy);
  // The local implementation, or the proxy itself when it has none.
  TRef<core::IInterface> GetService(const TGUID& AService) const;
  void Vider() { FProxies.clear(); }
  TypeTableauProxies TableauProxies(Cardinal ATypeDeClient) const;

  // A typed accessor: the service as I, the interface-cast error otherwise.
  template <class I>
  TRef<I> Service() const {
    auto i = core::Interroger<I>(GetService(I::IID));
    if (!i) throw EInterfaceNonSupportee();
    return i;
  }

 private:
  std::map<TGUID, TRef<IProxyServiceInvocable>> FProxies;
};

// The program's own services, addressed by peers under a fixed GUID.
class TSingletonProxiesServicesInvocables {
 public:
  static TListeProxiesServicesInvocables& Liste();
};
inline constexpr TGUID kIdentifiantListeProxiesExecutable = core::GuidDe("{B4FEE8AA-5808-40FE-8EDE-5ABFC6984C61}");

}  // namespace objectdb
