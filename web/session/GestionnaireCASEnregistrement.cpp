// Apart from the manager, so that only the program links the token module
// through it; the tests and benchmarks give the manager their own tokens.
#include "core/DictionnaireExtensions.h"
#include "web/session/GestionnaireCAS.h"

namespace web::session {

std::vector<core::TGUID> EnregistrerGestionnaireCAS(std::function<core::String()> AVersion) {
  const auto gestionnaire =
      core::CreerRef<TGestionnaireCAS>(std::move(AVersion), TypeJetonsCAS{&CreerJetonUtilisateur, &ViderMarquageXiti});
  core::TSingletonDictionnaireExtensions::AjouterExtension(web::protocol::IGestionnaireCAS::IID,
                                                          static_cast<web::protocol::IGestionnaireCAS*>(gestionnaire.Get()));
  return {web::protocol::IGestionnaireCAS::IID};
}

}  // namespace web::session
