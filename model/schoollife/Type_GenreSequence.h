#pragma once
// The part of the day an absence sequence belongs to, in its stored order.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeGenreSequence : core::Byte { SeqMatin, SeqRepas, SeqSoir, SeqNuit };
QUORVEL_DECRIRE_ENUM(TypeGenreSequence, SeqMatin, SeqRepas, SeqSoir, SeqNuit)

}  // namespace model::schoollife
