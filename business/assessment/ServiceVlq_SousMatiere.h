#pragma once
// The contract of the sub-subjects, IServiceSousMatiere (GetServiceSousMatiere
// fetches it from a proxy list), and its creation over the current base.
#include "business/assessment/BaseVlqCourante.h"
#include "model/contracts/Contrats.h"

namespace business::assessment {

using model::contracts::GetServiceSousMatiere;
using model::contracts::IServiceSousMatiere;

// True when the service created the row (no result, or a result that is no
// error) and the sub-subject table could be put on it; false otherwise, a
// missing service or any exception included, and nothing gets out.
bool CreerSousMatiere(Cardinal ANumeroMatiereMere, const core::String& ALibelleSousMatiere);

}  // namespace business::assessment
