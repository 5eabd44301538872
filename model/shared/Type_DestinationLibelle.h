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

}  // namespace model::shared
