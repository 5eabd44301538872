#pragma once
// The contract of the students' coefficient sets: its accessor fetches
// IServiceRelationEleveJeuCoefficient by its GUID from a proxy list ("Service
// non recensé" when none is registered, the interface-cast error for an
// object without the contract). Its Boolean wrappers stand with the students'
// coefficient sets (business/people/ServiceVlq_CoefficientGeneral.h), which
// read the student tables.
#include "model/contracts/Contrats.h"

namespace business::assessment {

using model::contracts::GetServiceRelationEleveJeuCoefficient;
using model::contracts::IServiceRelationEleveJeuCoefficient;

}  // namespace business::assessment
