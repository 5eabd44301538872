#pragma once
// Checks of a returned result in the tests: a step whose result a test does
// not look at must still not fail unseen.
#include <gtest/gtest.h>

#include "core/Resultat.h"
#include "platform/Texte.h"

namespace core::essai {

// Success when the result is nil or no error; otherwise its message and
// those of the sub-results that are errors.
inline ::testing::AssertionResult SansErreur(const TRef<IResultat>& AResultat) {
  if (!AResultat || !AResultat->GetEstUneErreur()) return ::testing::AssertionSuccess();
  auto echec = ::testing::AssertionFailure() << platform::U8(AResultat->GetMessage());
  for (const TRef<IResultat>& d : AResultat->Descendants())
    if (d && d->GetEstUneErreur()) echec << "\n  " << platform::U8(d->GetMessage());
  return echec;
}

// Success when the result is an error.
inline ::testing::AssertionResult EnErreur(const TRef<IResultat>& AResultat) {
  if (AResultat && AResultat->GetEstUneErreur()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << (AResultat ? "the result is no error" : "no result");
}

}  // namespace core::essai
