#pragma once
// GRADE: teachers' grades, a list of 25-character labels
// (NetTableQdr_ListePersonnelAncienne.h).
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_Grade.h"

namespace formats::shared {

// The origin an old label names ("PEGC" 1, "AGREGE" 2, "AE" 3), else the user's.
QUORVEL_LISTE_PERSONNEL(Grade)

// The built-in grades, by their labels' keys.
QUORVEL_LISTE_PERSONNEL_PAR_TEXTE(Grade, (OCG_Pre_PEGC, u"WinGrade/PEGC"), (OCG_Pre_AGREGE, u"WinGrade/AGREGE"),
                                  (OCG_Pre_AE, u"WinGrade/AE"))

}  // namespace formats::shared
