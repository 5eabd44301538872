#pragma once
// The punishments' service: its accessor and the Boolean wrappers, each
// reaching the service in the current base's proxy list: true on no result
// or a result that is no error, false on an error result, a missing base or
// service or anything raised; nothing gets out. Array operations go on
// past an element that fails.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"

namespace business::people {

using model::contracts::GetServicePunition;

bool ModifierNaturePunition(Cardinal ANumeroPunition, Cardinal ANumeroNature);
bool ModifierNatureDeLaPunitionCourante(Cardinal ANumeroNature);
bool ModifierDateDemandePunition(Cardinal ANumeroPunition, TDateTime ADate);
bool ModifierDateDemandeDeLaPunitionCourante(TDateTime ADate);
// Called even for an empty array.
bool DepersonnaliserPunitions(const TCardinalDynArray& ATableau);
bool SupprimerToutesLesPunitions();

}  // namespace business::people
