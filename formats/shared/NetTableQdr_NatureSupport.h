#pragma once
// NATURESUPPORT: natures of teaching posts, a list of 25-character labels
// (NetTableQdr_ListePersonnelAncienne.h), its origin stored as a byte.
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_NatureSupport.h"

namespace formats::shared {

// The origin an old label stands for: "BMP", "CH", "PEPS", "SNB", case
// ignored; any other label is a user's.
QUORVEL_LISTE_PERSONNEL_STOCKEE(NatureSupport, core::Byte)

// The four built-in natures, by their labels' keys.
QUORVEL_LISTE_PERSONNEL_PAR_TEXTE(NatureSupport, (OCNS_Pre_CH, u"WinNatureSupport/CH"),
                                  (OCNS_Pre_PEPS, u"WinNatureSupport/PEPS"), (OCNS_Pre_BMP, u"WinNatureSupport/BMP"),
                                  (OCNS_Pre_SNB, u"WinNatureSupport/SNB"))

QUORVEL_TABLES_SELON(NatureSupport)

}  // namespace formats::shared
