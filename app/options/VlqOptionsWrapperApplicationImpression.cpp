#include "app/options/VlqOptionsWrapperApplicationImpression.h"

namespace app::options {

TOptionsWrapperImpressionVelmare::TOptionsWrapperImpressionVelmare() { InitialiserDepuisRTTI(app::OptionsApplicationImpression(), app::OptionsApplicationImpressionParDefaut()); }

}  // namespace app::options
