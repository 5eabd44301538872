#pragma once
// The infirmary visits' service: its accessor (the contract's, over a proxy
// list) and the Boolean wrapper of the deletion, which reaches the service in
// the current base's proxy list: true on no result or a result that is no
// error, false on an error result, a missing base or service or anything
// raised; nothing gets out.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"

namespace business::people {

using model::contracts::GetServicePassageInfirmerie;

bool SupprimerPassageInfirmerie(Cardinal ANumero);

}  // namespace business::people
