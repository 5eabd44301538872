#pragma once
// A Boolean read from stored bytes is one byte that any value may reach, and
// a bool holding another value than 0 or 1 is undefined. Readers of stored
// records make every Boolean of a described value 0 or 1 before the value is
// used: in records, fixed arrays and their nesting, at the described offsets.
#include "core/DescriptionTypes.h"

namespace core {

void NormaliserBooleens(const TDescriptionType& AType, void* AValeur);

}  // namespace core
