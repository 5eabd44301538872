#pragma once
// The sent-SMS contract of the school base, IServiceSMSEnvoyeQdr
// (GetServiceSMSEnvoyeQdr fetches it from a proxy list; the people services
// clear the references of sent SMS through it), and its one Boolean write.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"

namespace business::people {

using model::contracts::GetServiceSMSEnvoyeQdr;
using model::contracts::IServiceSMSEnvoyeQdr;

// Deletes every sent SMS of the current base, going on past an element's
// error: true when the result is nil or no error; false on an error result,
// a missing service or any exception, and nothing gets out.
bool SupprimerTousSMSEnvoyes();

}  // namespace business::people
