#include "app/ChargeurOptions.h"

#include "platform/ContexteProcessus.h"

namespace app {

namespace {
TChargeurOptions& Chargeur() {
  static platform::EtatProcessus<TChargeurOptions> c("app.ChargeurOptions");
  return *c;
}
}  // namespace

void EnregistrerChargeurOptions(TChargeurOptions c) { Chargeur() = std::move(c); }

bool ChargerOptionsAuDemarrage(const TContexteChargementOptions& contexte) {
  if (!Chargeur()) return false;
  Chargeur()(contexte);
  return true;
}

}  // namespace app
