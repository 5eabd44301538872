#pragma once
// The contract of the families of generic appraisals: its accessor fetches
// IServiceFamilleGenerique by its GUID from a proxy list ("Service non recensé"
// when none is registered, the interface-cast error for an object without
// the contract). Its callers are the data services and the imports: no
// wrapper of this layer writes through it.
#include "model/contracts/Contrats.h"

namespace business::assessment {

using model::contracts::GetServiceFamilleGenerique;
using model::contracts::IServiceFamilleGenerique;

}  // namespace business::assessment
