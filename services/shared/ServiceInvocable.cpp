#include "services/shared/ServiceInvocable.h"

namespace services::shared {

TServiceInvocable::TServiceInvocable(objectdb::TListeProxiesServicesInvocables* AListeProxies)
    : core::TObjetInterfacable(true), FListeProxies(AListeProxies) {}

void TServiceInvocable::AfterConstruction() {
  DefinirProxies();
  core::TObjetInterfacable::AfterConstruction();
}

void TServiceInvocable::EnregistrerProxy(const TGUID& AGuid, const TRef<objectdb::IProxyServiceInvocable>& AProxy,
                                         Cardinal AVisibilite) {
  AProxy->SetService(AGuid);
  AProxy->SetServiceImpl(TRef<core::IInterface>(InterfaceObjet()));
  AProxy->SetVisibilite(AVisibilite);
  FListeProxies->SetProxy(AGuid, AProxy);
}

}  // namespace services::shared
