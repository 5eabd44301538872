#pragma once
// The marking mode of a class or group: the kind of its marking periods, and
// the default of the marking parameters.
#include <cstdint>

#include "core/DescriptionTypesMacros.h"

namespace model::params {

enum class TypeGenreNotation : uint8_t { Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple };
QUORVEL_DECRIRE_ENUM(TypeGenreNotation, Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple)
inline constexpr int kDernierGenreNotation = static_cast<int>(TypeGenreNotation::Multiple);

}  // namespace model::params
