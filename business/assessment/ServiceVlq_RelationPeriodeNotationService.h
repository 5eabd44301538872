#pragma once
// The Boolean writes of the period settings of teaching services: each
// fetches IServiceRelationPeriodeNotationService from the current base's
// proxies and calls one operation; true when the call gave no result or a
// result that is no error, false on an error result, a missing service or
// any exception, and nothing gets out.
#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/Type_Arrondi.h"

namespace business::assessment {

// On success the period-service table is on the new row.
bool CreerRelationPeriodeNotationService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService,
                                         Cardinal& ANumeroCree);
bool ModifierPeriodeActiveRelationPeriodeNotationService(Cardinal ANumero, bool AActiverPeriode);
bool ModifierMoyenneParSousMatiereRelationPeriodeNotationService(Cardinal ANumero, bool AMoyenneParSousMatiere);
bool ModifierAvecBonusRelationPeriodeNotationService(Cardinal ANumero, bool AAvecBonus);
bool ModifierUniquementNotesSupA10RelationPeriodeNotationService(Cardinal ANumero, bool AUniquementNotesSupA10);
bool ModifierCoefficientServiceRelationPeriodeNotationService(Cardinal ANumero, Cardinal ACoefficient);
bool ModifierArrondiRelationPeriodeNotationService(Cardinal ANumero, model::assessment::TypeArrondi AArrondi);
bool SupprimerRelationPeriodeNotationService(Cardinal ANumero);

// Gives a service its missing row for a period: a part service gets none
// (it reads its group service's); an existing row is left alone. A subject
// service's new row is active unless the period is already closed for it; a
// sub-subject service's is active only if its parent's is too, and takes
// its parent's above-the-middle setting. True when the row exists after
// the call.
bool CreerRelationManquantePeriodeService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation);

// After the row of (service, period) became active or not (AActive), keeps
// the service's other periods consistent with the notation kind of its
// group, else of its class: the year follows the service's trimesters or
// semesters, and the periods of the other rhythm follow the change. Closed
// periods are never touched. True when every write succeeded.
bool AlignerActivitesPeriodesDuService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation, bool AActive);

}  // namespace business::assessment
