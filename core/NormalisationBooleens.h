#pragma once
// A Boolean read from stored bytes is one byte that any value may reach, and
// a bool holding another value than 0 or 1 is undefined. Readers of stored
// records make every Boolean of a described value 0 or 1 before the value is
// used: in records, fixed arrays and their nesting, at the described offsets.
#include <cstdint>
#include <vector>

#include "core/DescriptionTypes.h"

namespace core {

void NormaliserBooleens(const TDescriptionType& AType, void* AValeur);

// The offsets of every Boolean of a described value. A reader of many values
// of one type walks the description once, then normalises each value at them.
std::vector<Integer> DecalagesBooleens(const TDescriptionType& AType);
inline void NormaliserBooleens(const std::vector<Integer>& ADecalages, void* AValeur) {
  auto* octets = static_cast<uint8_t*>(AValeur);
  for (const Integer d : ADecalages) octets[d] = octets[d] != 0;
}

}  // namespace core
