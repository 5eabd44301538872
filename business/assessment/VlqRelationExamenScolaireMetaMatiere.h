#pragma once
// The tests of the national exams over the current base: the row of an
// exam and a meta-subject, 0 when none; and the history-of-arts test, whose
// meta-subject is the one labelled as the exam definitions name it (case
// and accents aside).
#include "core/Types.h"

namespace business::assessment {

class TRelationExamenScolaireMetaMatiere {
 public:
  TRelationExamenScolaireMetaMatiere() = delete;
  static core::Cardinal GetNumero(core::Cardinal ANumeroMetaMatiere, core::Cardinal ANumeroExamenScolaire);
  static bool Existe(core::Cardinal ANumeroMetaMatiere, core::Cardinal ANumeroExamenScolaire) {
    return GetNumero(ANumeroMetaMatiere, ANumeroExamenScolaire) != 0;
  }
  // The history-of-arts test of the college LV2 Latin series weighs 2, as
  // the 2011 exam has it; false without that exam, meta-subject or test.
  static bool HistoireDesArtsDansSerieCollegeLV2EstConformeBrevet2011();
  // The row exists and is a test of the history-of-arts meta-subject.
  static bool EstRelationHistoireDesArts(core::Cardinal ANumero);
};

}  // namespace business::assessment
