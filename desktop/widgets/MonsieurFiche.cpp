#include "desktop/widgets/MonsieurFiche.h"

namespace desktop::widgets {

core::TRef<IMonsieurFiche> ObtenirMonsieurFiche() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IMonsieurFiche>(IMonsieurFiche::IID);
}

}  // namespace desktop::widgets
