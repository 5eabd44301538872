#include "core/Resultat.h"

void Verifier() {
  core::NouvelleErreur(u"lost");
}
