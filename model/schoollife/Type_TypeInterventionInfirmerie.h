#pragma once
// The kind of care a visit to the infirmary received; one byte as stored.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeTypeInterventionInfirmerie : core::Byte { TII_Aucun, TII_Breve, TII_Prolongee, TII_Temporaire };
QUORVEL_DECRIRE_ENUM(TypeTypeInterventionInfirmerie, TII_Aucun, TII_Breve, TII_Prolongee, TII_Temporaire)

}  // namespace model::schoollife
