#pragma once
// The follow-ups' service: its accessor (the contract's, over a proxy list)
// and the Boolean wrappers, each reaching the service in the current base's
// proxy list: true on no result or a result that is no error, false on an
// error result, a missing base or service or anything raised; nothing gets
// out. The array wrapper continues past an element's error; the creation
// leaves the follow-up table on the new row.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"

namespace business::people {

using model::contracts::GetServiceSuiviAbsenceRetard;

bool CreerSuiviAbsenceRetard(const model::schoollife::TypeSuiviAbsenceRetard& ASuivi);
bool SupprimerSuiviAbsenceRetard(Cardinal ANumeroSuivi);
bool SupprimerSuiviAbsenceRetardCourant();
bool SupprimerTableauSuiviAbsenceRetard(const TCardinalDynArray& ATableauSuivis);

}  // namespace business::people
