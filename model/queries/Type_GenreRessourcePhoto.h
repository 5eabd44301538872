#pragma once
// The people whose photos the base keeps.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::queries {

enum class TypeGenreRessourcePhoto : core::Byte { PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel };
QUORVEL_DECRIRE_ENUM(TypeGenreRessourcePhoto, PHOTO_Eleve, PHOTO_Professeur, PHOTO_Personnel)

}  // namespace model::queries
