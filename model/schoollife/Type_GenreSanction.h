#pragma once
// The kinds of sanction, from a warning to the exclusions.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeGenreSanction : core::Byte {
  GS_Avertissement,
  GS_Blame,
  GS_ExclusionTemporaire,
  GS_ExclusionDefinitive,
  GS_Autre_Exclusion,
  GS_ExclusionInternat,
  GS_ExclusionDP,  // from the school canteen
  GS_Autre_Sanction
};
QUORVEL_DECRIRE_ENUM(TypeGenreSanction, GS_Avertissement, GS_Blame, GS_ExclusionTemporaire, GS_ExclusionDefinitive,
                     GS_Autre_Exclusion, GS_ExclusionInternat, GS_ExclusionDP, GS_Autre_Sanction)

}  // namespace model::schoollife
