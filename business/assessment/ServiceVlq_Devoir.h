#pragma once
// The contract of the assignments, IServiceDevoir (GetServiceDevoir fetches
// it from a proxy list), and its Boolean writes over the current base: true
// when the call gave no result or a result that is no error, false on an
// error result, a missing service or any exception, and nothing gets out.
// The "…Courant" forms act on the assignment table's current row (false
// without the table).
#include "business/assessment/BaseVlqCourante.h"
#include "core/TableauIndex.h"
#include "model/contracts/Contrats.h"

namespace model::assessment {
struct TypeDevoir;
}

namespace business::assessment {

using model::contracts::GetServiceDevoir;
using model::contracts::IServiceDevoir;

bool ModifierDevoir(Cardinal ANumeroDevoir, const model::assessment::TypeDevoir& ADevoir);
bool ModifierNumeroServiceDevoir(Cardinal ANumeroDevoir, Cardinal ANumeroService);
bool ModifierNumeroServiceDevoirCourant(Cardinal ANumeroService);
bool ModifierModificationClientDevoir(Cardinal ANumeroDevoir, bool AModificationClient);
bool ModifierModificationClientDevoirCourant(bool AModificationClient);
bool SupprimerDevoir(Cardinal ANumeroDevoir);
bool SupprimerDevoirCourant();
// Goes on past an element's error; an empty array is true and fetches
// nothing.
bool SupprimerTableauDevoir(const core::TCardinalDynArray& ATableauDevoirs);

}  // namespace business::assessment
