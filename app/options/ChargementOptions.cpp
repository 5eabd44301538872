#include "app/options/ChargementOptions.h"

#include "app/ChargeurOptions.h"
#include "app/OptionsApplicationServeurHttp.h"
#include "app/options/OptionsWrapperCommunProduits.h"
#include "app/options/OptionsWrapperLibrairies.h"
#include "app/options/VlqOptionsWrapperApplication.h"
#include "app/options/VlqOptionsWrapperApplicationImpression.h"
#include "app/options/VlqOptionsWrapperApplicationServeurHttp.h"

namespace app::options {

void InstallerChargementOptions() {
  app::EnregistrerChargeurOptions([](const app::TContexteChargementOptions& c) {
    DefinirRepertoireFichiersOptions(c.Repertoire, c.RepertoireProgramme);
    const TJournalOptions journal = c.Journaliser ? TJournalOptions(c.Journaliser) : TJournalOptions(JournalOptionsParDefaut);
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>(journal);
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>(journal);
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperVelmare>(journal);
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperImpressionVelmare>(journal);
    // The web server's record starts from the library option `debug` just read.
    app::ReinitialiserOptionsApplicationServeurHttp();
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperServeurHttp>(journal);
  });
}

}  // namespace app::options
