#pragma once
// The root of every data service. A service is created detached and
// publishes itself while it completes its construction: AfterConstruction
// runs DefinirProxies before the object counts as constructed, and the proxy
// that DefinirProxies registers in the service's list holds the service's
// only lasting reference. Replacing or removing that proxy frees the
// service. Services are made with CreerService, never on the stack.
//
// The list is not owned; it outlives its services. Main thread only.
#include "objectdb/ObjetsReseau.h"

namespace services::shared {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TGUID;
using core::TRef;

// Visibility masks of the registrations: the client kinds that see them.
inline constexpr Cardinal kVisibiliteServeurWeb = 8;          // client kind 8 only
inline constexpr Cardinal kVisibiliteServeurWebEtClient2 = 10;  // kinds 8 and 2
inline constexpr Cardinal kVisibiliteClient2 = 2;              // kind 2 only
inline constexpr Cardinal kVisibiliteLocale = 0x80000000u;    // never published

class TServiceInvocable : public core::TObjetInterfacable {
 public:
  explicit TServiceInvocable(objectdb::TListeProxiesServicesInvocables* AListeProxies);

  void AfterConstruction() override;
  objectdb::TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

  // Binds AProxy to this service (its GUID, the service as implementation,
  // the mask) and stores it in the list under AGuid, replacing any proxy
  // already there.
  void EnregistrerProxy(const TGUID& AGuid, const TRef<objectdb::IProxyServiceInvocable>& AProxy,
                        Cardinal AVisibilite);

 protected:
  // Builds and registers this service's proxies; every concrete service has one.
  virtual void DefinirProxies() = 0;

  objectdb::TListeProxiesServicesInvocables* FListeProxies;
};

// Makes a service and hands it over counted; once the caller drops the
// reference, the registered proxy keeps it alive.
template <class S, class... A>
TRef<S> CreerService(A&&... AArguments) {
  return core::CreerRef<S>(std::forward<A>(AArguments)...);
}

}  // namespace services::shared
