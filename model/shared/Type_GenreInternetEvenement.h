#pragma once
// The kinds of event of the published agenda: an ordinary event, or a
// class council carrying the identity of its meeting in the timetabling
// product. Stored as one byte.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenreInternetEvenement : core::Byte { GIE_Autres, GIE_ConseilDeClasse };
QUORVEL_DECRIRE_ENUM(TypeGenreInternetEvenement, GIE_Autres, GIE_ConseilDeClasse)

}  // namespace model::shared
