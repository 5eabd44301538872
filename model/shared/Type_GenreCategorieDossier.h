#pragma once
// The file category of a case-file subject; the school-life files carry the
// same type. The ordinals are stored and must stay as they are.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenreCategorieDossier : core::Byte { CD_Comportement, CD_Sante, CD_Social, CD_Divers, CD_Stage, CD_Aucun };
QUORVEL_DECRIRE_ENUM(TypeGenreCategorieDossier, CD_Comportement, CD_Sante, CD_Social, CD_Divers, CD_Stage, CD_Aucun)

}  // namespace model::shared
