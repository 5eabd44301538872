#pragma once
// A 32-bit pixel buffer in TypeCouleurRGB order (blue, green, red, reserved
// in memory: QImage::Format_RGB32's). It owns its pixels or wraps someone
// else's (a QImage's bits) without copying; a wrapped buffer must outlive it.
#include <cstdint>
#include <vector>

#include "core/KxGraphicType.h"

namespace desktop::rules {

class TBitmap32 {
 public:
  TBitmap32() = default;
  // Owned pixels, every one set to AValeur (0xRRGGBB in the low bytes).
  TBitmap32(int32_t ALargeur, int32_t AHauteur, uint32_t AValeur = 0);
  // Wraps APixels: AHauteur lines of AOctetsParLigne bytes, 4-byte aligned.
  static TBitmap32 Envelopper(void* APixels, int32_t ALargeur, int32_t AHauteur, int32_t AOctetsParLigne);

  TBitmap32(const TBitmap32& o);
  TBitmap32& operator=(const TBitmap32& o);
  TBitmap32(TBitmap32&&) noexcept = default;
  TBitmap32& operator=(TBitmap32&&) noexcept = default;

  int32_t Largeur() const { return FLargeur; }
  int32_t Hauteur() const { return FHauteur; }
  bool Vide() const { return FLargeur <= 0 || FHauteur <= 0; }
  uint32_t* Ligne(int32_t y) { return reinterpret_cast<uint32_t*>(FPixels + static_cast<size_t>(y) * FPas); }
  const uint32_t* Ligne(int32_t y) const {
    return reinterpret_cast<const uint32_t*>(FPixels + static_cast<size_t>(y) * FPas);
  }
  uint32_t Pixel(int32_t x, int32_t y) const { return Ligne(y)[x]; }
  void FixerPixel(int32_t x, int32_t y, uint32_t v) { Ligne(y)[x] = v; }
  // The Windows colour of a pixel.
  core::Integer Couleur(int32_t x, int32_t y) const { return core::TUtilitairesCouleur::SetRGB(Pixel(x, y)); }
  // Whether the pixels lie in one run (no padding between lines).
  bool Contigu() const { return FPas == static_cast<size_t>(FLargeur) * 4; }

 private:
  std::vector<uint32_t> FPropres;
  uint8_t* FPixels = nullptr;
  size_t FPas = 0;
  int32_t FLargeur = 0, FHauteur = 0;
};

// A Windows colour as a pixel value (reserved byte 0), and back.
inline uint32_t PixelDeCouleur(core::Integer ACouleur) {
  return static_cast<uint32_t>(core::TUtilitairesCouleur::GetRGB(ACouleur));
}

// The most frequent colour; on a tie, the colour that reached the count
// first walking the pixels in memory order. 0 for an empty buffer.
core::Integer CouleurDominante(const TBitmap32& ABitmap);

}  // namespace desktop::rules
