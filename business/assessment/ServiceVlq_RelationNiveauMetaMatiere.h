#pragma once
// The contract of the levels' meta-subject links, IServiceRelationNiveauMetaMatiere
// (GetServiceRelationNiveauMetaMatiere fetches it from a proxy list), and
// its Boolean writes over the current base: true when the call gave no
// result or a result that is no error, false on an error result, a missing
// service or any exception, and nothing gets out.
#include "business/assessment/BaseVlqCourante.h"
#include "model/contracts/Contrats.h"

namespace business::assessment {

using model::contracts::GetServiceRelationNiveauMetaMatiere;
using model::contracts::IServiceRelationNiveauMetaMatiere;

// On success the link table is on the new row.
bool AffecterNiveauALaMetaMatiere(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere);
bool SupprimerRelationNiveauMetaMatiere(Cardinal ANumero);
// The link table's current row; false without the table.
bool SupprimerRelationNiveauMetaMatiereCourante();

}  // namespace business::assessment
