#pragma once
// The unit of a sanction's length.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeGenreDureeSanction : core::Byte { DS_Jour, DS_Semaine, DS_Mois };
QUORVEL_DECRIRE_ENUM(TypeGenreDureeSanction, DS_Jour, DS_Semaine, DS_Mois)

}  // namespace model::schoollife
