#pragma once
// MODALITESERVICE: service modes, a list of 25-character labels
// (NetTableQdr_ListePersonnelAncienne.h).
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_ModaliteService.h"

namespace formats::shared {

// The origin an old label names ("MI-TMPS" 3, "TMPS PART" 2, "TMPS PLEIN" ("TEMPO PIENO" in country 1) 1), else the
// user's.
QUORVEL_LISTE_PERSONNEL(ModaliteService)

// The built-in modes, by their labels' keys.
QUORVEL_LISTE_PERSONNEL_PAR_TEXTE(ModaliteService, (OCMS_Pre_MiTemps, u"WinModaliteService/DefautMITMPS"),
                                  (OCMS_Pre_TempsPlein, u"WinModaliteService/DefautTMPSPLEIN"),
                                  (OCMS_Pre_TempsPartage, u"WinModaliteService/DefautTMPSPART"))

}  // namespace formats::shared
