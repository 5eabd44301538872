#pragma once
// The punishment sessions' service: its accessor and the creation wrapper,
// reaching the service in the current base's proxy list: false on an error
// result, a missing base or service or anything raised; nothing gets out.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"

namespace business::people {

using model::contracts::GetServiceProgrammationPunition;

// On success the session table is left on the new row, and the answer is
// that positioning's.
bool CreerProgrammationPunitionSurModele(const model::schoollife::TypeProgrammationPunition& AProgrammation);

}  // namespace business::people
