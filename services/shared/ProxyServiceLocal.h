#pragma once
// The proxy of a local-only registration: the list hands its service to
// callers of this process, and any call that arrives as an order is refused
// before anything runs.
#include "objectdb/ObjetsReseau.h"

namespace services::shared {

// "L'invocation à distance n'est pas autorisée pour ce type de service".
class EInvocationDistanteRefusee : public core::EExceptionSerialisable {
 public:
  EInvocationDistanteRefusee();
};

class TProxyServiceLocal : public objectdb::TProxyServiceInvocable {
  QUORVEL_CLASSE(TProxyServiceLocal, objectdb::TProxyServiceInvocable)

 public:
  using objectdb::TProxyServiceInvocable::TProxyServiceInvocable;
  void InvoquerLocalement(core::Integer AIndiceMethode, core::IInterface* AContexteSerialisation,
                          core::TStream& ADonnees) override;
};

}  // namespace services::shared
