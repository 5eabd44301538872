#include "ui/ChargementOptions.h"

#include "app/ChargeurOptions.h"
#include "app/OptionsApplicationServeurHttp.h"
#include "ui/OptionsWrapperCommunProduits.h"
#include "ui/OptionsWrapperLibrairies.h"
#include "ui/VlqOptionsWrapperApplication.h"
#include "ui/VlqOptionsWrapperApplicationImpression.h"
#include "ui/VlqOptionsWrapperApplicationServeurHttp.h"

namespace ui {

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

}  // namespace ui
