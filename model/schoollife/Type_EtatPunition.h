#pragma once
// The outcome of a punishment session or of its postponement.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeEtatPunition : core::Byte { EP_NonDetermine, EP_Effectuee, EP_NonEffectuee };
QUORVEL_DECRIRE_ENUM(TypeEtatPunition, EP_NonDetermine, EP_Effectuee, EP_NonEffectuee)

}  // namespace model::schoollife
