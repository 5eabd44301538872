#pragma once
// A small set as an unsigned whose bit n is ordinal n, the form the
// modification commands carry: at most 32 ordinals, bits above the set's
// last ordinal dropped on the way back.
#include <cstdint>

#include "core/Ensemble.h"
#include "core/Types.h"

namespace model::params {

template <class S>
core::Cardinal EnsembleVersCardinal(const S& AEnsemble) {
  static_assert(S::kOctets <= 4 && S::kBase == 0, "a set of at most 32 ordinals from 0");
  uint8_t octets[4] = {};
  AEnsemble.VersOctets(octets);
  return static_cast<core::Cardinal>(octets[0]) | static_cast<core::Cardinal>(octets[1]) << 8 |
         static_cast<core::Cardinal>(octets[2]) << 16 | static_cast<core::Cardinal>(octets[3]) << 24;
}

template <class S>
S CardinalVersEnsemble(core::Cardinal AValeur) {
  static_assert(S::kOctets <= 4 && S::kBase == 0, "a set of at most 32 ordinals from 0");
  const uint8_t octets[4] = {static_cast<uint8_t>(AValeur), static_cast<uint8_t>(AValeur >> 8),
                             static_cast<uint8_t>(AValeur >> 16), static_cast<uint8_t>(AValeur >> 24)};
  return S::DepuisOctets(octets);
}

}  // namespace model::params
