// Readers of what a peer sends for an invocation, on arbitrary bytes: the
// first byte chooses a proxy description (read under the allowed classes)
// or an invocation order's request. Nothing read is run.
#include <cstddef>
#include <cstdint>

#include "serverlink/CanalLien.h"
#include "serverlink/ProxiesBaseCliente.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  using namespace serverlink;
  static const bool kDeclare = (DeclarerClassesProxies(), true);
  (void)kDeclare;
  if (ATaille == 0) return 0;
  const std::string_view corps(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  try {
    if (AData[0] & 1) {
      LireOrdre(corps, true, {TOrdreInvocationService::ClasseStatique()});
    } else {
      core::TMemoryStream flux(std::vector<uint8_t>(corps.begin(), corps.end()));
      TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, nullptr).release());
      TFormateurInvocation::TRestriction restriction(*f, &ClassesDescriptionsProxies());
      auto lu = f->DeserialiserInterface(core::TFSComplet::Format());
      if (auto* p = dynamic_cast<TProxyGeneriqueServiceInvocable*>(core::Interroger<objectdb::IProxyServiceInvocable>(lu).Get()))
        VerifierProxyRecu(*p);
    }
  } catch (const std::exception&) {
  }
  return 0;
}
