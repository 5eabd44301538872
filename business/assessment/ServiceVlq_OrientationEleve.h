#pragma once
// The contract of the orientation wishes of students: its accessor fetches
// IServiceOrientationEleve by its GUID from a proxy list ("Service non recensé"
// when none is registered, the interface-cast error for an object without
// the contract). Its callers are the data services and the imports: no
// wrapper of this layer writes through it.
#include "model/contracts/Contrats.h"

namespace business::assessment {

using model::contracts::GetServiceOrientationEleve;
using model::contracts::IServiceOrientationEleve;

}  // namespace business::assessment
