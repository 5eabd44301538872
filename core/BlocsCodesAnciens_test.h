#pragma once
// Old single-byte encoded blocks, made for the tests as the old format wrote
// them: the keystream of a fresh prefix, XORed with the text.
#include <array>
#include <string_view>

#include "core/Encodage.h"

namespace core::essai {

template <size_t N>
std::array<Byte, N> BlocAncien(std::string_view ansi) {
  std::array<Byte, N> b{};
  CoderChaine(u"", b.data(), static_cast<Integer>(N));  // prefix, then the keystream over zeros
  for (size_t i = 0; i < ansi.size() && 4 + i < N; ++i) b[4 + i] ^= static_cast<Byte>(ansi[i]);
  return b;
}

}  // namespace core::essai
