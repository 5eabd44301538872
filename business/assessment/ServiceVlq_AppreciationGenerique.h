#pragma once
// The contract of the generic appraisals teachers pick from: its accessor fetches
// IServiceAppreciationGenerique by its GUID from a proxy list ("Service non recensé"
// when none is registered, the interface-cast error for an object without
// the contract). Its callers are the data services and the imports: no
// wrapper of this layer writes through it.
#include "model/contracts/Contrats.h"

namespace business::assessment {

using model::contracts::GetServiceAppreciationGenerique;
using model::contracts::IServiceAppreciationGenerique;

}  // namespace business::assessment
