#include "ui/OptionsWrapperLibrairies.h"

namespace ui {

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies() { InitialiserDepuisRTTI(core::OptionsLibrairies(), core::OptionsLibrairiesParDefaut()); }

}  // namespace ui
