#include "web/protocol/AccesGestionnaireCAS.h"

#include "core/DictionnaireExtensions.h"

namespace web::protocol {

core::TRef<IGestionnaireCAS> ObtenirGestionnaireCAS() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IGestionnaireCAS>(IGestionnaireCAS::IID);
}

}  // namespace web::protocol
