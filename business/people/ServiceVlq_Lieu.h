#pragma once
// The places' writes: the deletion's Boolean wrapper, through the current
// base's places service (true on no result or a result that is no error,
// false on an error result, a missing service or any exception), and the
// clean-up of the places no student was born in, one of the corrections
// of a base being converted.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

bool SupprimerLieu(Cardinal ANumeroLieu);
// Only while the stored base being loaded is being converted: every place
// no student's birth information names is deleted; a place that cannot go
// stays and the walk goes on.
void SupprimerLieuxInutilisesEnConversion();

}  // namespace business::people
