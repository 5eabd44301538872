#pragma once
// The sanctions' service: its accessor (the contract's, over a proxy list)
// and the Boolean wrappers, each reaching the service in the current base's
// proxy list: true on no result or a result that is no error, false on an
// error result, a missing base or service or anything raised; nothing gets
// out. The array wrappers continue past an element's error.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"

namespace business::people {

using model::contracts::GetServiceSanction;

bool ModifierDateDebutSanction(Cardinal ANumeroSanction, TDateTime ADate);
bool ModifierDateDebutDeLaSanctionCourante(TDateTime ADate);
bool ModifierDateFinSanction(Cardinal ANumeroSanction, TDateTime ADate);
bool ModifierDateFinDeLaSanctionCourante(TDateTime ADate);
bool DepersonnaliserSanctions(const TCardinalDynArray& ATableauSanctions);
bool SupprimerToutesLesSanctions();

}  // namespace business::people
