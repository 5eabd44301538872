#include "services/shared/ProxyServiceLocal.h"

namespace services::shared {

EInvocationDistanteRefusee::EInvocationDistanteRefusee()
    : core::EExceptionSerialisable(u"L'invocation à distance n'est pas autorisée pour ce type de service") {}

void TProxyServiceLocal::InvoquerLocalement(core::Integer, core::IInterface*, core::TStream&) {
  throw EInvocationDistanteRefusee();
}

}  // namespace services::shared
