#pragma once
// JPEG images received from peers (photos of students, teachers and staff)
// are checked before they are kept or handed on: VerifierJpeg decodes the
// whole image with libjpeg, within bounds on the byte count and on the
// dimensions, and refuses any error or corrupt-data warning (a truncated
// file included). Nothing here raises; the decoder prints nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Bounds of an accepted image: a photo is far below both.
inline constexpr int64_t kTailleMaxJpeg = 16 * 1024 * 1024;
inline constexpr uint32_t kCoteMaxJpeg = 8192;

struct TDimensionsJpeg {
  uint32_t Largeur = 0;
  uint32_t Hauteur = 0;
};

// Empty when the bytes form a sound JPEG image within the bounds (its
// dimensions then in ADimensions when given); otherwise why not.
std::string VerifierJpeg(std::string_view AOctets, TDimensionsJpeg* ADimensions = nullptr);
// The same check, keeping the pixels: rows of R, G, B bytes, top first.
std::string DecoderJpeg(std::string_view AOctets, TDimensionsJpeg& ADimensions, std::vector<uint8_t>& ARGB);

// Encodes rows of R, G, B bytes (quality 0 to 100); empty on failure.
std::string EncoderJpeg(const std::vector<uint8_t>& ARGB, uint32_t ALargeur, uint32_t AHauteur, int AQualite = 90);

}  // namespace platform
