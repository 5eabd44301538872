#pragma once
// The Boolean wrapper of the year parameters' service that moves the first
// date of the school year, in the base of the given rank. The call may be
// long: the waiting text is shown around it and hidden on every exit.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

// False for no base at that rank, a missing service, an error result or
// anything raised.
bool AffecterPremiereDateAnnee(Cardinal ARangBase, TDateTime APremiereDate, bool AffecterDerniereDate,
                               bool AForcerAnneeScolaire, bool APourConstructionBaseExemple);

}  // namespace business::people
