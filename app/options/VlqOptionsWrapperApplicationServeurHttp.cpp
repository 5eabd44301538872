#include "app/options/VlqOptionsWrapperApplicationServeurHttp.h"

namespace app::options {

TOptionsWrapperServeurHttp::TOptionsWrapperServeurHttp() { InitialiserDepuisRTTI(app::OptionsApplicationServeurHttp(), app::OptionsApplicationServeurHttpParDefaut()); }

}  // namespace app::options
