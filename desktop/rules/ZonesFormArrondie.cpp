#include "desktop/rules/ZonesFormArrondie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace desktop::rules {

namespace {
bool Dans(const platform::TRect& r, int32_t x, int32_t y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }
}  // namespace

TZoneForme ZoneForme(const TGeometrieForme& f, int32_t x, int32_t y, bool ABoutonTitre) {
  if (f.TitreVisible && Dans(f.RectTitre, x, y)) return ABoutonTitre ? TZoneForme::BoutonTitre : TZoneForme::Titre;
  if (f.Redimensionnable) {
    const int32_t t = f.TitreVisible ? 1 : 0;
    if (Dans(f.RectPoignee, x, y)) return TZoneForme::BasDroite;
    if (std::abs(t * (f.HauteurTitre + 4) + y - f.Hauteur) < 8) return TZoneForme::Bas;
    if (std::abs(x - f.Largeur) < 8) return TZoneForme::Droite;
    if (std::abs(t * (f.HauteurTitre + 8) + y) < 8) return TZoneForme::Haut;
    if (std::abs(x) < 8) return TZoneForme::Gauche;
  }
  return TZoneForme::Client;
}

int32_t LargeurBordureForme(int32_t AValeur, bool AAvecContour, int32_t ALargeurBordureContour, int32_t ARayon) {
  if (!AAvecContour) return AValeur;
  // nearbyint under the default rounding mode rounds ties to even.
  const auto minimum = ALargeurBordureContour + static_cast<int32_t>(std::nearbyint(ARayon * 0.3));
  return std::max(AValeur, minimum);
}

int32_t EchelleAjustement(int32_t lt, int32_t ht, int32_t lf, int32_t hf) {
  if (lf <= 0 || hf <= 0) return 100;
  return std::min(lt * 100 / lf, ht * 100 / hf);
}

}  // namespace desktop::rules
