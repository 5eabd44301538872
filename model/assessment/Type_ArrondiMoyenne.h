#pragma once
// The rounding mode of an average: the parameter sets hold it too, so it is
// declared with them.
#include "model/params/Type_Arrondi.h"

namespace model::assessment {

using model::params::TypeArrondi;

}  // namespace model::assessment
