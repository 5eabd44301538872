#pragma once
// The kinds of resource the timetabling product's correspondences name.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::assessment {

enum class TypeCorrespondanceRessourceZkT : core::Byte { MatiereZkT, ProfZkT, ClasseZkT, GroupeZkT };
QUORVEL_DECRIRE_ENUM(TypeCorrespondanceRessourceZkT, MatiereZkT, ProfZkT, ClasseZkT, GroupeZkT)

}  // namespace model::assessment
