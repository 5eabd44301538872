#pragma once
// The tests of the national exams over the current base: the row of an
// exam and a meta-subject, 0 when none.
#include "core/Types.h"

namespace business::assessment {

class TRelationExamenScolaireMetaMatiere {
 public:
  TRelationExamenScolaireMetaMatiere() = delete;
  static core::Cardinal GetNumero(core::Cardinal ANumeroMetaMatiere, core::Cardinal ANumeroExamenScolaire);
  static bool Existe(core::Cardinal ANumeroMetaMatiere, core::Cardinal ANumeroExamenScolaire) {
    return GetNumero(ANumeroMetaMatiere, ANumeroExamenScolaire) != 0;
  }
};

}  // namespace business::assessment
