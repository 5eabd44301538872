#pragma once
// The Boolean wrapper of the teachers' authorisation-profile service, fetched
// from the current base's proxy list: true when the call does not raise (its
// result is not read), false for anything that does, a missing service
// included.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"

namespace business::people {

bool ModifierSurModeleAutorisationProfesseur(Cardinal ANumero,
                                             const model::shared::TypeAutorisationProfesseur& AAutorisationProfesseur);

}  // namespace business::people
