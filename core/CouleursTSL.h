#pragma once
// The desktop's hue, lightness and saturation record (three 16-bit values on
// the 0..240 scale) over the one integer conversion of core/CouleursTLS.h,
// and the text colour that reads on a background. Colours are 0x00BBGGRR.
#include <cstdint>

#include "core/CouleursTLS.h"

namespace core {

struct TypeCouleurTSL {
  uint16_t Teinte = 0;
  uint16_t Luminosite = 0;
  uint16_t Saturation = 0;
  friend bool operator==(const TypeCouleurTSL&, const TypeCouleurTSL&) = default;
};

void CouleurVersTSL(Cardinal ACouleur, TypeCouleurTSL& AResultat);
Cardinal TSLVersCouleur(const TypeCouleurTSL& ACouleur);
inline Integer ComposanteTeinte(Integer AInferieure, Integer ASuperieure, Integer ATeinte) {
  return CanalDeTeinte(AInferieure, ASuperieure, ATeinte);
}

inline constexpr Cardinal kTexteBlanc = 0xFFFFFF;
inline constexpr Cardinal kTexteNoir = 0;
// White up to lightness 90, black above 160; in between white for a hue
// above 120 (blues, violets), black otherwise. The high byte is ignored: a
// system colour is resolved by the caller.
Cardinal CouleurTexteContrastee(Cardinal AFond);

}  // namespace core
