#pragma once
// The contacts' service: its accessor and the wrapper of the base's
// cleaning, reaching the service in the current base's proxy list: true on
// no result or a result that is no error, false otherwise; nothing gets out.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"

namespace business::people {

using model::contracts::GetServiceCommunication;

// Goes on past a contact that fails.
bool SupprimerToutesLesCommunications();

}  // namespace business::people
