#include "app/OptionsNettoyage.h"

#include "platform/ContexteProcessus.h"

namespace app {

TypeOptionsNettoyage& TOptionsNettoyage::Courantes() {
  static platform::EtatProcessus<TypeOptionsNettoyage> o("app.OptionsNettoyage");
  return *o;
}

void TOptionsNettoyage::Reinitialiser() { Courantes() = TypeOptionsNettoyage{}; }

}  // namespace app
