#pragma once
// The latenesses' service: its accessor (the contract's, over a proxy list)
// and the Boolean wrappers of the pages, each reaching the service in the
// current base's proxy list: true on no result or a result that is no
// error, false on an error result, a missing base or service or anything
// raised; nothing gets out. The array wrapper continues past an element's
// error; the creation leaves the lateness table on the new row.
#include "business/people/CadreObjetsVlq.h"
#include "core/ChaineCourte.h"
#include "model/contracts/Contrats.h"

namespace business::people {

using model::contracts::GetServiceRetard;

// The establishment's national number travels as its text.
bool CreerRetard(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                 const core::TypeChaineCourte8& ARNE, Cardinal ANumeroProfesseur);
bool SupprimerRetard(Cardinal ANumeroRetard);
bool SupprimerRetardCourant();
bool SupprimerTableauRetard(const TCardinalDynArray& ATableauRetards);
bool ConvertirRetardsSuivantJoursOuvres();

}  // namespace business::people
