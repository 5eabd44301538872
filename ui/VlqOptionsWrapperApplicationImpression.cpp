#include "ui/VlqOptionsWrapperApplicationImpression.h"

namespace ui {

TOptionsWrapperImpressionVelmare::TOptionsWrapperImpressionVelmare() { InitialiserDepuisRTTI(app::OptionsApplicationImpression(), app::OptionsApplicationImpressionParDefaut()); }

}  // namespace ui
