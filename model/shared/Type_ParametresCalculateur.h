#pragma once
// The two-letter code of the installation's country, read from the
// process-wide country byte (model/params/ParametresSelonPays.h): its low
// seven bits, 0 "fr" to 7 "ar", any other value the empty code.
#include "core/Types.h"

namespace model::shared {

core::String CodePays(core::Byte APays);
core::String CodePaysDeLInstallation();

}  // namespace model::shared
