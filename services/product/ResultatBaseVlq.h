#pragma once
// The results only product services raise, declared at start-up in this
// order so that a peer's instance is rebuilt as itself. None is a
// cancellation; TResultatErreurFichierPhoto is not even an error (so an
// array operation counts it as a success).
#include "objectdb/OrdresReseau.h"
#include "services/shared/ResultatBase.h"

namespace services::product {

using core::String;

QUORVEL_RESULTAT_MESSAGE(TResultatBaseLoginDejaUtilise, objectdb::TResultatBase)
QUORVEL_RESULTAT_MESSAGE(TResultatErreurFichierPhoto, core::TResultat)
QUORVEL_RESULTAT_MESSAGE(TResultatCourrierModeleOriginalInexistant, objectdb::TResultatBase)
QUORVEL_RESULTAT_MESSAGE(TResultatErreurFichierCourrier, objectdb::TResultatBase)
QUORVEL_RESULTAT_MESSAGE(TResultatErreurLogiqueMetier, objectdb::TResultatBase)

// Declares the five classes, then TExceptionFichierExistant (idempotent;
// also run at start-up).
void DeclarerResultatsVlq();

}  // namespace services::product
