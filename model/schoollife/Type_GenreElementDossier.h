#pragma once
// The kinds of element a disciplinary file gathers.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeGenreElementDossier : core::Byte {
  GE_Absence,
  GE_Retard,
  GE_Dispense,
  GE_Punition,
  GE_Sanction,
  GE_Communication
};
QUORVEL_DECRIRE_ENUM(TypeGenreElementDossier, GE_Absence, GE_Retard, GE_Dispense, GE_Punition, GE_Sanction,
                     GE_Communication)

}  // namespace model::schoollife
