#include "app/ChargeurOptions.h"

#include "platform/ContexteProcessus.h"

#include "platform/Fichiers.h"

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

std::filesystem::path RepertoireProgrammeOuConfiguration(const std::filesystem::path& programme,
                                                const std::filesystem::path& configuration) {
  return platform::TFile::DroitReelDEcrireDansRepertoire(platform::DepuisChemin(programme)) ? programme
                                                                                           : configuration;
}

}  // namespace app
