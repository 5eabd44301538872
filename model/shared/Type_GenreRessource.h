#pragma once
// The kinds of resource that look at a lesson, in their stored order.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenreRessource : core::Byte { Professeur, Groupe, Classe, PartieDivision, Salle };
QUORVEL_DECRIRE_ENUM(TypeGenreRessource, Professeur, Groupe, Classe, PartieDivision, Salle)

}  // namespace model::shared
