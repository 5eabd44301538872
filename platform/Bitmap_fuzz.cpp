// Pictures arrive from peers as BMP bytes: the check must never read past
// them, and what it keeps must be the bytes it was given.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  platform::TBitmap b;
  const bool garde = b.Charger(octets).empty();
  if (garde != (b.Octets() == octets)) __builtin_trap();
  if (!garde && !b.Vide()) __builtin_trap();
  (void)b.Largeur();
  (void)b.Hauteur();
  return 0;
}
