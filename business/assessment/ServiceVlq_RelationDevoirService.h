#pragma once
// The contract of the assignment–service links, IServiceRelationDevoirService
// (GetServiceRelationDevoirService fetches it from a proxy list), and its
// Boolean writes over the current base: true when the call gave no result or
// a result that is no error, false on an error result, a missing service or
// any exception, and nothing gets out. The "…Courante" forms act on the
// link table's current row (false without the table).
#include "business/assessment/BaseVlqCourante.h"
#include "model/contracts/Contrats.h"

namespace model::assessment {
struct TypeRelationDevoirService;
}

namespace business::assessment {

using model::contracts::GetServiceRelationDevoirService;
using model::contracts::IServiceRelationDevoirService;

// On success the link table is on the new row.
bool AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService, Cardinal ANumeroPeriodePrincipale,
                             Cardinal ANumeroPeriodeSecondaire);
bool ModifierRelationDevoirService(Cardinal ANumero, const model::assessment::TypeRelationDevoirService& ARelation);
bool ModifierRelationDevoirServiceCourante(const model::assessment::TypeRelationDevoirService& ARelation);
bool ModifierPeriodePrincipaleRelationDevoirService(Cardinal ANumero, Cardinal ANumeroPeriodeNotation);
bool ModifierPeriodePrincipaleRelationDevoirServiceCourante(Cardinal ANumeroPeriodeNotation);
bool ModifierPeriodeSecondaireRelationDevoirService(Cardinal ANumero, Cardinal ANumeroPeriodeNotation);
bool ModifierPeriodeSecondaireRelationDevoirServiceCourante(Cardinal ANumeroPeriodeNotation);
bool ModifierNumeroServiceRelationDevoirService(Cardinal ANumero, Cardinal ANumeroService);
bool ModifierNumeroServiceRelationDevoirServiceCourante(Cardinal ANumeroService);
bool DetruireRelationDevoirService(Cardinal ANumero);
bool DetruireRelationDevoirServiceCourante();

}  // namespace business::assessment
