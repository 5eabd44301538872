#pragma once
// The genres of punishment kinds: the four built-in kinds take the first
// four, a user's kind is GP_Autre until given another.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeGenrePunition : core::Byte { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
QUORVEL_DECRIRE_ENUM(TypeGenrePunition, GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre)

}  // namespace model::schoollife
