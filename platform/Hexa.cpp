#include "platform/Hexa.h"

#include <cstdint>

namespace platform {

std::string EnHexa(const void* AOctets, size_t ATaille, bool AMajuscules) {
  std::string r(2 * ATaille, '\0');
  EcrireHexa(AOctets, ATaille, AMajuscules, r.data());
  return r;
}

std::optional<std::string> DepuisHexa(std::string_view t) {
  if (t.size() % 2) return std::nullopt;
  std::string r;
  r.reserve(t.size() / 2);
  for (size_t i = 0; i < t.size(); i += 2) {
    const int a = ValeurChiffreHexa(static_cast<unsigned char>(t[i]));
    const int b = ValeurChiffreHexa(static_cast<unsigned char>(t[i + 1]));
    if (a < 0 || b < 0) return std::nullopt;
    r += static_cast<char>(a * 16 + b);
  }
  return r;
}

}  // namespace platform
