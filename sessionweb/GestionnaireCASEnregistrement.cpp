// Apart from the manager, so that only the program links the token module
// through it; the tests and benchmarks give the manager their own tokens.
#include "core/DictionnaireExtensions.h"
#include "sessionweb/GestionnaireCAS.h"

namespace sessionweb {

std::vector<core::TGUID> EnregistrerGestionnaireCAS(std::function<core::String()> AVersion) {
  const auto gestionnaire =
      core::CreerRef<TGestionnaireCAS>(std::move(AVersion), TypeJetonsCAS{&CreerJetonUtilisateur, &ViderMarquageXiti});
  core::TSingletonDictionnaireExtensions::AjouterExtension(webclient::IGestionnaireCAS::IID,
                                                          static_cast<webclient::IGestionnaireCAS*>(gestionnaire.Get()));
  return {webclient::IGestionnaireCAS::IID};
}

}  // namespace sessionweb
