#pragma once
// The letterhead's text alignment and the capacity of its entry list.
#include "core/Types.h"

namespace model::params {

enum class TypeAlignementTexte : core::Byte { Gauche, Centre, Droit };
inline constexpr int kDernierAlignementTexte = static_cast<int>(TypeAlignementTexte::Droit);

// The most entries a letterhead command holds.
inline constexpr int NombreEntreesLogo = 36;

}  // namespace model::params
