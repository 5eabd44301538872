#include "web/protocol/ExtensionsClientWeb.h"

#include "core/DictionnaireExtensions.h"
#include "web/protocol/ParametresENT.h"

namespace web::protocol {

std::vector<core::TGUID> EnregistrerExtensionsClientWeb(core::IPersistanceParametresApplicatif& APersistance) {
  const auto parametres = core::CreerRef<TParametresENT>(core::TRef<core::IPersistanceParametresApplicatif>(&APersistance));
  core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                          static_cast<IGestionParametresENT*>(parametres.Get()));
  // The constructor's reload came before the registration the black list reads through.
  RechargerIPProxyCASListeNoire();
  return {IGestionParametresENT::IID};
}

}  // namespace web::protocol
