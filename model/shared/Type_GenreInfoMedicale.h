#pragma once
// The kind of a medical information item. The ordinals are stored and must
// stay as they are.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenreInfoMedicale : core::Byte { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
QUORVEL_DECRIRE_ENUM(TypeGenreInfoMedicale, IFM_Vaccination, IFM_Allergie, IFM_Restriction)

}  // namespace model::shared
