#pragma once
// An absence or a lateness, each with its reason table.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeGenreAbsence : core::Byte { T_Absence, T_Retard };
QUORVEL_DECRIRE_ENUM(TypeGenreAbsence, T_Absence, T_Retard)

}  // namespace model::schoollife
