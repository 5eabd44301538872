#pragma once
// FONCTIONPROF: teachers' functions, a list of 25-character labels
// (NetTableQdr_ListePersonnelAncienne.h).
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_FonctionProf.h"

namespace formats::shared {

// The origin an old label names ("ENSEIGNT" 1 to "ASSIST ETR" 6), else the user's.
QUORVEL_LISTE_PERSONNEL(FonctionProf)

using TGestionnaireFonctionsProfMarques = TGestionnaireArticlesMarques<TXiFonctionProf>;
QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxFonctionProf, TGestionnaireFonctionsProfMarques,
                                       PreExistants)

}  // namespace formats::shared
