#pragma once
// Walks over the relations of establishments and first languages. A walk
// makes each visited row current, calls back until the callback answers
// true (and then answers true), and gives back every cursor it moved on
// every exit. Called without a loaded base they raise std::logic_error
// naming the walk; a table the base lacks is walked as empty.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

// The relations of the current establishment, in the order of the
// relations' index (establishment, then language), with the language table
// on each relation's language.
bool ParcourirLV1DeLEtablissementCourant(const TRappelParcours& ARappel);

// While the base is being converted, deletes the relations without a
// language through the current-row wrapper, going on past a refusal; the
// numbers are taken before the first deletion.
void CorrigerRelationsEtablissementLV1AuChargement();

}  // namespace business::people
