#pragma once
// The disciplinary-file elements' service: its accessor, the contract's,
// over a proxy list.
#include "model/contracts/Contrats.h"

namespace business::people {

using model::contracts::GetServiceElementDossier;

}  // namespace business::people
