#pragma once
// The Boolean writes of the class-period rows: each fetches
// IServiceRelationPeriodeNotationClasse from the current base's proxies and
// calls one operation; true when the call gave no result or a result that
// is no error, false on an error result, a missing service or any
// exception, and nothing gets out.
#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/Type_ArrondiMoyenne.h"

namespace business::assessment {

// On success the class-period table is on the new row.
bool CreerRelationPeriodeNotationClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                                        Cardinal& ANumeroCree);
bool ModifierArrondiRelationPeriodeNotationClasse(Cardinal ANumero, model::assessment::TypeArrondi AArrondi);
bool ModifierBulletinRelationPeriodeNotationClasse(Cardinal ANumero, Cardinal ANumeroBulletin);
bool ModifierDateClotureVSRelationPeriodeNotationClasse(Cardinal ANumero, TDateTime ADateClotureVS);
bool ModifierNoteClotureRelationPeriodeNotationClasse(Cardinal ANumero, bool ACloturer);
bool ModifierApprClotureRelationPeriodeNotationClasse(Cardinal ANumero, bool ACloturer);

}  // namespace business::assessment
