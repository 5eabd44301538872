#pragma once
// The meals a student may take at the establishment: the kind that indexes
// the half-board switches.
#include <array>

#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::params {

enum class TypeGenreRepasEleve : core::Byte { RepasMidi, RepasSoir };
QUORVEL_DECRIRE_ENUM(TypeGenreRepasEleve, RepasMidi, RepasSoir)
inline constexpr int kNombreGenresRepasEleve = 2;

// One flag per meal, at the meal's ordinal.
using TypeVlqParametresDemiPension = std::array<bool, kNombreGenresRepasEleve>;

}  // namespace model::params
