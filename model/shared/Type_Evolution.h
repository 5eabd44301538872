#pragma once
// The trend mark of an appraisal and its entered sign.
#include <cstdint>

#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeEvolution : uint8_t { Vide, Hausse, sTable, Baisse };
QUORVEL_DECRIRE_ENUM(TypeEvolution, Vide, Hausse, sTable, Baisse)

// "=", "+" and "-" exactly; any other text, blanks included, gives Vide.
TypeEvolution ChaineVersEvolution(core::StringView AText);
// The sign; empty for Vide and any unknown ordinal.
core::String EvolutionVersChaine(TypeEvolution AEvolution);

}  // namespace model::shared
