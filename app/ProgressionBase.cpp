#include "app/ProgressionBase.h"

#include <algorithm>

namespace app {

void TProgressionBaseSurProgression::SetMaximum(core::Integer m) {
  FProgression->SetValeurMax(static_cast<core::Cardinal>(std::max(m, 0)));
}

void TProgressionBaseSurProgression::SetValeur(core::Integer v) {
  FValeur = v;
  FProgression->SetValeur(static_cast<core::Cardinal>(std::max(v, 0)));
}

}  // namespace app
