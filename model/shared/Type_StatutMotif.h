#pragma once
// The reason status of a teacher's absence, in its stored order.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeStatutMotif : core::Byte { SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve };
QUORVEL_DECRIRE_ENUM(TypeStatutMotif, SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve)

}  // namespace model::shared
