#pragma once
// Tests that count on a local creation's refusal by an index.
#include "core/Resultat.h"
#include "objectdb/OrdresReseau.h"

namespace objectdb::essai {

inline bool EstCreationRefusee(core::EResultat& AException) {
  return dynamic_cast<TResultatBaseCreationImpossible*>(AException.GetResultat().Get()) != nullptr;
}

// The row's number, or 0 when an index refuses it, which the table raises.
template <class T, class R>
core::Cardinal CreeOuRefusee(T& ATable, R& ALigne) {
  try {
    return ATable.CreerCS(ALigne);
  } catch (core::EResultat& e) {
    if (!EstCreationRefusee(e)) throw;
    return 0;
  }
}

}  // namespace objectdb::essai
