#pragma once
// The scale on which a competence, a pillar element, a pillar or a sub-item
// is assessed for a student. The ordinals are stored in rows and files and
// must stay as they are.
#include <cstdint>

#include "core/DescriptionTypesMacros.h"
#include "core/TableauIndex.h"
#include "core/Types.h"

namespace model::shared {

using core::String;
using core::StringView;
using core::TCardinalDynArray;

enum class TypeEvaluationCompetence : uint8_t {
  TEC_NonRempli,
  TEC_Acquis,
  TEC_NonAcquis,
  TEC_Absent,
  TEC_NonEvalue,
  TEC_DebutAcquisition,
  TEC_EnCoursAcquisition,
  TEC_PresqueAcquis,
  TEC_ValMultiple,
};
QUORVEL_DECRIRE_ENUM(TypeEvaluationCompetence, TEC_NonRempli, TEC_Acquis, TEC_NonAcquis, TEC_Absent, TEC_NonEvalue,
                     TEC_DebutAcquisition, TEC_EnCoursAcquisition, TEC_PresqueAcquis, TEC_ValMultiple)

// Texts (translated resource strings, read at each call), image names and the
// value lists the input screens offer. An ordinal above the last value gives
// an empty text and an empty or blank image.
class TTypeEvaluationCompetence {
 public:
  static String EnumToChaine(TypeEvaluationCompetence AEvaluation);
  // The value whose text is exactly the argument; TEC_NonRempli for any other.
  static TypeEvaluationCompetence ChaineToEnum(StringView AEvaluation);
  static String EnumToNomImage(TypeEvaluationCompetence AEvaluation, bool APourItems);
  static String EnumToNomImageImpression(TypeEvaluationCompetence AEvaluation, bool ANoirEtBlanc);
  static TCardinalDynArray GetListeValidationCompetence();
  static TCardinalDynArray GetListeValidationPilierA2Brevet();
  static TCardinalDynArray GetListeValidationPilierB2IBrevet();
  static TCardinalDynArray GetListeValidationRecapitulatif();
};

}  // namespace model::shared
