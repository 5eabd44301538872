#pragma once
// The kind of a case-file place: internship or school life. The ordinals are
// stored and must stay as they are.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenreLieuDossier : core::Byte { LD_Stage, LD_VieScolaire };
QUORVEL_DECRIRE_ENUM(TypeGenreLieuDossier, LD_Stage, LD_VieScolaire)

}  // namespace model::shared
