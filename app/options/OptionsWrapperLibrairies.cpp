#include "app/options/OptionsWrapperLibrairies.h"

namespace app::options {

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies() { InitialiserDepuisRTTI(core::OptionsLibrairies(), core::OptionsLibrairiesParDefaut()); }

}  // namespace app::options
