#pragma once
// The base of the shared-layer services: the shared base (the same object
// as the service's base) and the stored base, whose persisted tables the
// proxy declarations name. TServiceMarvixDe<C> is a service of contract C:
// it answers C and defines its proxies from the schema with its mask.
#include "objectdb/NetBase.h"
#include "services/shared/DefinitionProxies.h"
#include "services/shared/ServicesBaseTransactionnel.h"

namespace services::shared {

class TServiceMarvix : public TServicesBaseTransactionnel {
 public:
  // Neither base is owned; both outlive the service.
  TServiceMarvix(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXiQDR,
                 objectdb::TNetBase* ANetBase)
      : TServicesBaseTransactionnel(AListeProxies, ABaseXiQDR), FBaseXiQDR(ABaseXiQDR), FNetBase(ANetBase) {}
  objectdb::TBaseXi* BaseXiQDR() const { return FBaseXiQDR; }
  objectdb::TNetBase* NetBase() const { return FNetBase; }
  // While the base is being read: a row a service makes in a table whose
  // section is still to come would take an ident one of that section's rows
  // holds, so the cascades that reach such tables wait.
  bool BaseEnChargement() const { return FNetBase && FNetBase->AEtat(objectdb::TypeEtatBase::ebEnChargement); }

 protected:
  void DefinirProxiesDuContrat(const TGUID& AContrat, Cardinal AVisibilite) {
    services::shared::DefinirProxiesDuContrat(*this, AContrat, AVisibilite, *FNetBase, *FBaseXiQDR);
  }

  objectdb::TBaseXi* FBaseXiQDR;
  objectdb::TNetBase* FNetBase;
};

// A service of the contract C over the base class B (a TServiceMarvix),
// registered with the mask V.
template <class B, class C, Cardinal V>
class TServiceDe : public B, public virtual C {
 public:
  using TContrat = C;
  using B::B;

 protected:
  void DefinirProxies() override { this->DefinirProxiesDuContrat(C::IID, V); }
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return this->template Offrir<C>(this, AIID, AObjet) || B::GetInterfacePropre(AIID, AObjet);
  }
};

// The shared-layer services publish their contract to client kinds 8 and 2.
template <class C>
using TServiceMarvixDe = TServiceDe<TServiceMarvix, C, kVisibiliteServeurWebEtClient2>;

}  // namespace services::shared
