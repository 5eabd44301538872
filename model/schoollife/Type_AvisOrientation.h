#pragma once
// The class council's opinion on a guidance row, and where the row was
// entered. One byte each, as stored.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeAvisOrientation : core::Byte {
  AVO_Aucun,
  AVO_Favorable,
  AVO_Reserve,
  AVO_Defavorable,
  AVO_TresFavorable
};
QUORVEL_DECRIRE_ENUM(TypeAvisOrientation, AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable, AVO_TresFavorable)

enum class TypeOrigineSaisieOrientation : core::Byte { OSO_Aucune, OSO_Internet, OSO_Velmare, OSO_Brisquet };
QUORVEL_DECRIRE_ENUM(TypeOrigineSaisieOrientation, OSO_Aucune, OSO_Internet, OSO_Velmare, OSO_Brisquet)

}  // namespace model::schoollife
