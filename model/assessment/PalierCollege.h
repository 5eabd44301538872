#pragma once
// The college palier ("P3") of the palier table, through its own lookup;
// 0 while the table has none to offer, as for a base without that palier.
#include "core/Types.h"
#include "model/shared/TableQdr_Palier.h"

namespace model::assessment {

template <class P = model::shared::TXiPalier>
core::Cardinal NumeroPalierCollege(P* ATable) {
  if constexpr (requires { ATable->GetNumeroPalierCollege(); }) return ATable ? ATable->GetNumeroPalierCollege() : 0;
  else return 0;
}

}  // namespace model::assessment
