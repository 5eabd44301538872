#pragma once
// The disciplinary files' service: its accessor (the contract's, over a
// proxy list) and the Boolean wrappers, each reaching the service in the
// current base's proxy list: true on no result or a result that is no
// error, false on an error result, a missing base or service or anything
// raised; nothing gets out.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/Type_GenreElementDossier.h"

namespace business::people {

using model::contracts::GetServiceDossier;
using model::schoollife::TypeGenreElementDossier;

// A file of the reason for the event. True when the service answers
// nothing; with a result that is no error, the file table is positioned on
// the new file and the positioning's outcome answered.
bool CreerDossierPourElementDeGenre(TypeGenreElementDossier AGenre, Cardinal ANumeroElement,
                                    Cardinal ANumeroObjetDossier);
bool SupprimerDossier(Cardinal ANumeroDossier);
bool SupprimerDossierCourant();
// True without a call for an empty array; continues past an element's error.
bool SupprimerTableauDossiers(const TCardinalDynArray& ATableauDossiers);

}  // namespace business::people
