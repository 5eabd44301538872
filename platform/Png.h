#pragma once
// PNG images over libpng, and the decoded pictures the report engine draws.
//
// A page or a graph is written as colour type 2 (true colour), 8 bits per
// channel, not interlaced, without transparency. PNG and JPEG files are read
// into 32-bit pixels for drawing; a PNG's transparent pixels are laid over a
// background colour (InitTransparentBitmap). Nothing here raises: a failure
// comes back as a reason, and a picture that failed stays empty.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TImageCanvas;

// Pixels as 0xAARRGGBB (alpha 255: opaque), rows top first.
struct TImagePixels {
  int32_t Largeur = 0, Hauteur = 0;
  std::vector<uint32_t> Pixels;
  bool Vide() const { return Pixels.empty(); }
};

// What libpng read of a PNG file's header.
struct TEntetePng {
  uint32_t Largeur = 0, Hauteur = 0;
  int TypeCouleur = -1, Profondeur = 0, Entrelacement = -1;
};

// Bounds of a picture read: both sides at most this.
inline constexpr uint32_t kCoteMaxImage = 16384;

class TKxPngImage {
 public:
  // Takes the canvas's pixels as they stand.
  void Assign(TImageCanvas& ABitmap);
  // The image as a PNG file: colour type 2, 8 bits, not interlaced.
  std::string SaveToBytes() const;
  // Reads a PNG file; empty when sound, else why not (the image then empty).
  std::string LoadFromBytes(std::string_view AOctets);
  // The image over a background colour (0x00BBGGRR): 32-bit opaque pixels.
  TImagePixels InitTransparentBitmap(uint32_t ACouleurFond) const;

  int32_t Largeur() const { return FImage.Largeur; }
  int32_t Hauteur() const { return FImage.Hauteur; }
  const TImagePixels& Image() const { return FImage; }

 private:
  TImagePixels FImage;
};

// R, G, B rows as a PNG file (colour type 2, 8 bits, not interlaced).
std::string EncoderPngRGB(int32_t ALargeur, int32_t AHauteur, const uint8_t* ARGB);
// One byte a pixel, an index into APalette (colours 0xRRGGBB, 256 at most),
// as a PNG file of colour type 3, 8 bits; empty for an index past the
// palette or a palette of none or more than 256 colours.
std::string EncoderPngPalette(int32_t ALargeur, int32_t AHauteur, const uint8_t* AIndices,
                              const std::vector<uint32_t>& APalette);
// Decodes a PNG file, with its header as written; empty when sound.
std::string DecoderPng(std::string_view AOctets, TImagePixels& AImage, TEntetePng* AEntete = nullptr);
// A PNG or JPEG file by its signature, PNG's transparency laid over the
// background colour; empty when sound, else why not.
std::string DecoderImage(std::string_view AOctets, uint32_t ACouleurFond, TImagePixels& AImage);

}  // namespace platform
