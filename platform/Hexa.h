#pragma once
// Hexadecimal digits: the one encoder and decoder of the code base.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The digit of a value 0..15, upper or lower case.
constexpr char ChiffreHexa(unsigned AValeur, bool AMajuscules = false) {
  return (AMajuscules ? "0123456789ABCDEF" : "0123456789abcdef")[AValeur & 15];
}

// The value of one digit of either case; -1 for any other character.
constexpr int ValeurChiffreHexa(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// Two digits per byte, the high one first, written at ADestination (2 *
// ATaille units of a narrow or wide text).
template <class C>
void EcrireHexa(const void* AOctets, size_t ATaille, bool AMajuscules, C* ADestination) {
  const auto* o = static_cast<const unsigned char*>(AOctets);
  for (size_t i = 0; i < ATaille; ++i) {
    ADestination[2 * i] = static_cast<C>(ChiffreHexa(o[i] >> 4, AMajuscules));
    ADestination[2 * i + 1] = static_cast<C>(ChiffreHexa(o[i], AMajuscules));
  }
}

// Two digits per byte, the high one first.
std::string EnHexa(const void* AOctets, size_t ATaille, bool AMajuscules = false);

// The bytes of a text of digit pairs (either case); nothing when the length
// is odd or a character is not a digit.
std::optional<std::string> DepuisHexa(std::string_view AHexa);

}  // namespace platform
