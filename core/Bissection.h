#pragma once
// The bisection of the sorted containers (associations, mappings): over the
// positions [0, ANombre) of an index, AComparer(i) answers the order of the
// item searched against the item at i (<0 before it, 0 equal, >0 after it).
#include <cstdint>

#include "core/Types.h"

namespace core {

// True with APos on an equal item. Otherwise APos is where the item belongs.
// With APremierEgal the search runs to the end and lands on the first of the
// equal items, for an index that holds an order several times.
template <bool APremierEgal = false, class F>
bool Bissection(Integer ANombre, F&& AComparer, Integer& APos) {
  Integer bas = 0, haut = ANombre - 1;
  while (bas <= haut) {
    const Integer mil = static_cast<Integer>((static_cast<uint32_t>(bas) + static_cast<uint32_t>(haut)) >> 1);
    const int c = AComparer(mil);
    if constexpr (!APremierEgal) {
      if (c == 0) {
        APos = mil;
        return true;
      }
    }
    if (c <= 0)
      haut = mil - 1;
    else
      bas = mil + 1;
  }
  APos = bas;
  if constexpr (APremierEgal) return bas < ANombre && AComparer(bas) == 0;
  return false;
}

}  // namespace core
