#pragma once
// The service of the absences kept in the national exchange format: its
// accessor (the contract's, over a proxy list) and the Boolean wrappers,
// each reaching the service in the current base's proxy list: true on no
// result or a result that is no error, false on an error result, a missing
// base or service or anything raised; nothing gets out. The creations leave
// the table on the new row.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"

namespace business::people {

using model::contracts::GetServiceAbsenceFormatGEP;

bool CreerAbsenceFormatGEP(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                           TDateTime ADateHeureFin, double ADjAjustees);
bool CreerRetardFormatGEP(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                          TDateTime ADateHeureFin, Cardinal ANbRetards);
bool SupprimerAbsenceFormatGEP(Cardinal ANumero);
bool SupprimerAbsenceFormatGEPCourante();

}  // namespace business::people
