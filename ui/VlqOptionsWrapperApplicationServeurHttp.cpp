#include "ui/VlqOptionsWrapperApplicationServeurHttp.h"

namespace ui {

TOptionsWrapperServeurHttp::TOptionsWrapperServeurHttp() { InitialiserDepuisRTTI(app::OptionsApplicationServeurHttp(), app::OptionsApplicationServeurHttpParDefaut()); }

}  // namespace ui
