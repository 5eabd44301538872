// Photos arrive from peers: the check must never read past the bytes nor
// crash on any of them, and what it accepts has dimensions within bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::TDimensionsJpeg d;
  if (platform::VerifierJpeg(std::string_view(reinterpret_cast<const char*>(data), size), &d).empty() &&
      (d.Largeur == 0 || d.Hauteur == 0 || d.Largeur > platform::kCoteMaxJpeg || d.Hauteur > platform::kCoteMaxJpeg))
    __builtin_trap();
  return 0;
}
