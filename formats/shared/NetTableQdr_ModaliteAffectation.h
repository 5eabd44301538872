#pragma once
// MODALITEAFFECTATION: assignment modes, a list of 25-character labels
// (NetTableQdr_ListePersonnelAncienne.h).
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"

namespace formats::shared {

// The origin an old label names ("POSTE DEF" ("POST. DEF." in country 1) 1, "REMPLACEME" 2), else the user's.
QUORVEL_LISTE_PERSONNEL(ModaliteAffectation)

// The built-in modes, by their labels' keys.
QUORVEL_LISTE_PERSONNEL_PAR_TEXTE(ModaliteAffectation, (OCMA_Pre_PosteDefinitif, u"WinModaliteAffectation/POSTEDEF"),
                                  (OCMA_Pre_Remplacement, u"WinModaliteAffectation/REMPLACEME"))

}  // namespace formats::shared
