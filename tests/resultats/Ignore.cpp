#include "core/Resultat.h"

core::TRef<core::IErreur> Verifier() {
  core::IgnorerResultat(core::NouvelleErreur(u"dropped"), u"the fixture drops it on purpose");
  return core::NouvelleErreur(u"passed up");
}
