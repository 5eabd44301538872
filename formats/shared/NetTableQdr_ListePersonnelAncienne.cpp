#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"

namespace formats::shared {

bool LibelleAncienEst(const String& ALibelle, const char16_t* ATexte) {
  return core::TComparerChaineCourte::ComparerTextes(ALibelle, ATexte) == 0;
}

}  // namespace formats::shared
