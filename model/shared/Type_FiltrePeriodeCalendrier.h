#pragma once
// Which periods of a calendar a list keeps: the whole-year period is left
// out when the calendar has others, always, or never.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeFiltrePeriodeCalendrier : core::Byte {
  tFPRetirerAnneeCompleteSiNonUnique,
  tFPTjsRetirerAnneeComplete,
  tFPAvecAnneeComplete
};
QUORVEL_DECRIRE_ENUM(TypeFiltrePeriodeCalendrier, tFPRetirerAnneeCompleteSiNonUnique, tFPTjsRetirerAnneeComplete,
                     tFPAvecAnneeComplete)

}  // namespace model::shared
