#pragma once
// A colour (0x00BBGGRR, red in the low byte) as hue, luminance and
// saturation on the 0..240 scale, and back, in the integer arithmetic the
// desktop's colour dialogs use: a grey has saturation 0 and hue 160, and
// the round trip keeps a colour to within two units per channel (the
// scale has fewer steps than a channel).
#include "core/Types.h"

namespace core {

struct TypeTLS {
  Integer Teinte = 0;
  Integer Luminance = 0;
  Integer Saturation = 0;
  friend bool operator==(const TypeTLS&, const TypeTLS&) = default;
};

inline constexpr Integer kTLSMax = 240;

// One channel from the lower and upper values (n1, n2) and a hue, all on
// the 0..240 scale; a hue one turn out is brought back first.
Integer CanalDeTeinte(Integer n1, Integer n2, Integer t);

// The high byte of the colour is ignored.
void CouleurVersTLS(Cardinal ACouleur, Integer& ATeinte, Integer& ALuminance, Integer& ASaturation);
TypeTLS CouleurVersTLS(Cardinal ACouleur);
// Values outside 0..240 are brought into it first.
Cardinal TLSVersCouleur(Integer ATeinte, Integer ALuminance, Integer ASaturation);
inline Cardinal TLSVersCouleur(const TypeTLS& ATLS) {
  return TLSVersCouleur(ATLS.Teinte, ATLS.Luminance, ATLS.Saturation);
}

}  // namespace core
