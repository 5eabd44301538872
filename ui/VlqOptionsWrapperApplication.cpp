#include "ui/VlqOptionsWrapperApplication.h"

namespace ui {

TOptionsWrapperVelmare::TOptionsWrapperVelmare() { InitialiserDepuisRTTI(app::OptionsApplication(), app::OptionsApplicationParDefaut()); }

}  // namespace ui
