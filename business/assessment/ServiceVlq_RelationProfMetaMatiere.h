#pragma once
// The contract of the teachers' meta-subject links, IServiceRelationProfMetaMatiere
// (GetServiceRelationProfMetaMatiere fetches it from a proxy list), and its
// Boolean writes over the current base: true when the call gave no result or
// a result that is no error, false on an error result, a missing service or
// any exception, and nothing gets out.
#include "business/assessment/BaseVlqCourante.h"
#include "model/contracts/Contrats.h"

namespace model::assessment {
struct TypeRelationProfMetaMatiere;
}

namespace business::assessment {

using model::contracts::GetServiceRelationProfMetaMatiere;
using model::contracts::IServiceRelationProfMetaMatiere;

// On success the link table is on the new row.
bool CreerRelationProfMetaMatiere(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau);
bool ModifierRelationProfMetaMatiere(Cardinal ANumero, const model::assessment::TypeRelationProfMetaMatiere& ARelation);
bool SupprimerRelationProfMetaMatiere(Cardinal ANumero);
// The link table's current row; false without the table.
bool SupprimerRelationProfMetaMatiereCourante();

}  // namespace business::assessment
