#pragma once
// The kinds of dish, with their display labels. The ordinals are stored in
// the dishes' rows (cheese is numbered after dessert; the menu pages show
// them in another order).
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenrePlat : core::Byte { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
QUORVEL_DECRIRE_ENUM(TypeGenrePlat, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)

inline constexpr int kNombreGenresPlat = 6;

// The label of a kind ("Entrée", "Plat principal", ...); empty past the
// last value. Translated once, at the first call.
core::String LibelleGenrePlat(TypeGenrePlat AGenre);

}  // namespace model::shared
