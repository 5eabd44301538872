#include "desktop/rules/Bitmap32.h"

#include <unordered_map>

namespace desktop::rules {

TBitmap32::TBitmap32(int32_t ALargeur, int32_t AHauteur, uint32_t AValeur)
    : FLargeur(ALargeur > 0 && AHauteur > 0 ? ALargeur : 0), FHauteur(ALargeur > 0 && AHauteur > 0 ? AHauteur : 0) {
  FPropres.assign(static_cast<size_t>(FLargeur) * FHauteur, AValeur);
  FPixels = reinterpret_cast<uint8_t*>(FPropres.data());
  FPas = static_cast<size_t>(FLargeur) * 4;
}

TBitmap32 TBitmap32::Envelopper(void* APixels, int32_t ALargeur, int32_t AHauteur, int32_t AOctetsParLigne) {
  TBitmap32 b;
  if (APixels == nullptr || ALargeur <= 0 || AHauteur <= 0 || AOctetsParLigne < ALargeur * 4) return b;
  b.FPixels = static_cast<uint8_t*>(APixels);
  b.FPas = static_cast<size_t>(AOctetsParLigne);
  b.FLargeur = ALargeur;
  b.FHauteur = AHauteur;
  return b;
}

// A copy always owns its pixels.
TBitmap32::TBitmap32(const TBitmap32& o) : TBitmap32(o.FLargeur, o.FHauteur) {
  for (int32_t y = 0; y < FHauteur; ++y) std::copy(o.Ligne(y), o.Ligne(y) + FLargeur, Ligne(y));
}

TBitmap32& TBitmap32::operator=(const TBitmap32& o) {
  if (this != &o) *this = TBitmap32(o);
  return *this;
}

core::Integer CouleurDominante(const TBitmap32& ABitmap) {
  std::unordered_map<uint32_t, uint32_t> comptes;
  uint32_t meilleure = 0, max = 0;
  for (int32_t y = 0; y < ABitmap.Hauteur(); ++y) {
    const uint32_t* l = ABitmap.Ligne(y);
    for (int32_t x = 0; x < ABitmap.Largeur(); ++x) {
      const uint32_t c = l[x] & 0xFFFFFF;
      const uint32_t n = ++comptes[c];
      if (n > max) {
        max = n;
        meilleure = c;
      }
    }
  }
  return core::TUtilitairesCouleur::SetRGB(meilleure);
}

}  // namespace desktop::rules
