#include "core/CouleursTSL.h"

namespace core {

void CouleurVersTSL(Cardinal ACouleur, TypeCouleurTSL& AResultat) {
  const TypeTLS t = CouleurVersTLS(ACouleur);
  AResultat = {static_cast<uint16_t>(t.Teinte), static_cast<uint16_t>(t.Luminance),
               static_cast<uint16_t>(t.Saturation)};
}

Cardinal TSLVersCouleur(const TypeCouleurTSL& ACouleur) {
  return TLSVersCouleur(ACouleur.Teinte, ACouleur.Luminosite, ACouleur.Saturation);
}

Cardinal CouleurTexteContrastee(Cardinal AFond) {
  const TypeTLS t = CouleurVersTLS(AFond & 0xFFFFFF);
  if (t.Luminance <= 90) return kTexteBlanc;
  if (t.Luminance > 160) return kTexteNoir;
  return t.Teinte > 120 ? kTexteBlanc : kTexteNoir;
}

}  // namespace core
