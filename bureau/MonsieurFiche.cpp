#include "bureau/MonsieurFiche.h"

namespace bureau {

core::TRef<IMonsieurFiche> ObtenirMonsieurFiche() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IMonsieurFiche>(IMonsieurFiche::IID);
}

}  // namespace bureau
