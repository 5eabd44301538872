#pragma once
// Text on a coloured background: black on a light one, white on a dark one,
// by the background's weighted brightness (0x00BBGGRR, red in the low byte).
#include <cstdint>

namespace core {

inline bool FondSombre(std::uint32_t ACouleur) {
  const double l = 0.299 * (ACouleur & 0xFF) + 0.587 * ((ACouleur >> 8) & 0xFF) + 0.114 * ((ACouleur >> 16) & 0xFF);
  return l <= 100;
}

}  // namespace core
