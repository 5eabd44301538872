#pragma once
// The level-path links' service: its accessor and the Boolean wrappers of
// the creation and of the modification (true on no result or a result that
// is no error, false on an error result, a missing base or service or
// anything raised; nothing gets out). The creation leaves the link table on
// the new row.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"

namespace business::people {

using model::schoollife::TypeRelationOrientationNiveau;

// The service in the proxy list of the base of the current rank; null
// without a base or when the list has no such service.
core::TRef<model::contracts::IServiceRelationOrientationNiveau> GetServiceRelationOrientationNiveau();

bool CreerRelationOrientationNiveau(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau, Cardinal ANumeroNature);
bool ModifierRelationOrientationNiveau(Cardinal ANumero, const TypeRelationOrientationNiveau& ARelation);

}  // namespace business::people
