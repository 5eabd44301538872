#pragma once
// Where a label is shown: on screen or in print.
#include "core/DescriptionTypes.h"
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeDestinationLibelle : core::Byte { PourEcran, PourImpression };
QUORVEL_DECRIRE_ENUM(TypeDestinationLibelle, PourEcran, PourImpression)

using TypeTableauAffichageSequence =
    core::TTableauParEnum<TypeDestinationLibelle, bool, TypeDestinationLibelle::PourImpression>;
// One Boolean a destination: two bytes, as the grid's sequence rows store them.
static_assert(sizeof(TypeTableauAffichageSequence) == 2, "one byte a destination");

}  // namespace model::shared
