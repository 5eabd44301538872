#pragma once
// The boarding absences' service: its accessor (the contract's, over a proxy
// list) and the array wrapper of the deletions, reaching the service in the
// current base's proxy list: true on no result or a result that is no
// error, false on an error result, a missing base or service or anything
// raised; nothing gets out. The deletion continues past an element's error.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"

namespace business::people {

using model::contracts::GetServiceAbsenceInternat;

bool SupprimerTableauAbsenceInternat(const TCardinalDynArray& ATableauAbsenceInternat);

}  // namespace business::people
