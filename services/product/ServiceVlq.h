#pragma once
// The base of the product services: the product base (the same object the
// shared-layer base keeps as the shared base) and the stored base. Product
// services register their contract with the mask 8 (the web server only);
// a second construction in the same list replaces the first registration.
#include "services/shared/FormesOperations.h"
#include "services/shared/ServiceMarvix.h"

namespace services::product {

using services::shared::Cardinal;
using services::shared::TGUID;

class TServiceVlq : public services::shared::TServiceMarvix {
 public:
  TServiceVlq(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXiVlq,
              objectdb::TNetBase* ANetBase)
      : services::shared::TServiceMarvix(AListeProxies, ABaseXiVlq, ANetBase), FBaseXiVlq(ABaseXiVlq) {}
  objectdb::TBaseXi* BaseXiVlq() const { return FBaseXiVlq; }

 protected:
  objectdb::TBaseXi* FBaseXiVlq;
};

template <class C>
using TServiceVlqDe = services::shared::TServiceDe<TServiceVlq, C, services::shared::kVisibiliteServeurWeb>;

}  // namespace services::product
