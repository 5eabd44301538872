#pragma once
// The error of an operation called without an argument it needs.
#include "core/Resultat.h"

namespace services::shared {

class TResultatBaseContexteIncorrect : public core::TResultat {
  QUORVEL_CLASSE(TResultatBaseContexteIncorrect, core::TResultat)

 public:
  using core::TResultat::TResultat;
  core::String GetMessage() override;
  bool GetEstUneErreur() override { return true; }
};

// Declares it to the class registry (idempotent; also run at start-up).
void DeclarerResultatsDebug();

}  // namespace services::shared
