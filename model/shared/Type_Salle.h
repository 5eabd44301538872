#pragma once
// What a room row is: a simple room or a group (two occurrences or more),
// and whether it sits in a group, itself in a group.
#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenreSalle : core::Byte { GS_SalleSimple, GS_Groupe, GS_EstDansUnGroupe, GS_EstDansUnGroupeDeGroupe };
QUORVEL_DECRIRE_ENUM(TypeGenreSalle, GS_SalleSimple, GS_Groupe, GS_EstDansUnGroupe, GS_EstDansUnGroupeDeGroupe)

using TypeGenresSalle =
    core::TEnsemble<TypeGenreSalle, 0, static_cast<int>(TypeGenreSalle::GS_EstDansUnGroupeDeGroupe)>;

}  // namespace model::shared
