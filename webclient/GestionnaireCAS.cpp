#include "webclient/GestionnaireCAS.h"

#include "core/DictionnaireExtensions.h"

namespace webclient {

core::TRef<IGestionnaireCAS> ObtenirGestionnaireCAS() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IGestionnaireCAS>(IGestionnaireCAS::IID);
}

}  // namespace webclient
