#include "app/options/VlqOptionsWrapperApplication.h"

namespace app::options {

TOptionsWrapperVelmare::TOptionsWrapperVelmare() { InitialiserDepuisRTTI(app::OptionsApplication(), app::OptionsApplicationParDefaut()); }

}  // namespace app::options
