#pragma once
// The public holidays of the current base as the business objects read
// them, and the holiday service's Boolean delete. A holiday covers whole
// days: every instant of its first to its last day, whatever times the row
// holds (the table's own CEstUnFerie compares the exact instants). Without
// a holiday table there is no holiday and no row.
#include "business/assessment/BaseVlqCourante.h"

namespace business::assessment {

bool EstUnJourFerie(TDateTime ADate);

// Makes the holiday of that ident current; false, the cursor on no row,
// when there is none.
bool AccederAuJourFerieDIdent(Cardinal AIdent);
Cardinal NumeroJourFerieDIdent(Cardinal AIdent);
// 0 for a missing row.
Cardinal IdentDuJourFerieNumero(Cardinal ANumero);

// IServiceJourFerie.Supprimer through the current base's proxies: true when
// no error came back; false on an error result, a missing service or any
// exception, and nothing gets out.
bool SupprimerJourFerie(Cardinal ANumeroJourFerie);

}  // namespace business::assessment
