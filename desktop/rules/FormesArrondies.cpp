#include "desktop/rules/FormesArrondies.h"

#include <algorithm>

namespace desktop::rules {

namespace {
bool Dans(const platform::TRect& r, int32_t x, int32_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}
}  // namespace

TFormeArrondie TKxArrondiValeurs::CalculerRegion(const platform::TRect& ARect, TCoinsArrondis ACoinsArrondis,
                                                 int32_t ARayonCourbure) {
  TFormeArrondie f;
  const int32_t w = ARect.Right - ARect.Left, h = ARect.Bottom - ARect.Top;
  if (w < 0 || h < 0 || ARayonCourbure < 0) return f;
  int32_t r = ARayonCourbure;
  if (w < 2 * r || h < 2 * r) r = std::min(w, h);
  f.Valide = true;
  f.Rect = {ARect.Left, ARect.Top, ARect.Right + 1, ARect.Bottom + 1};
  f.Ellipse = 2 * r + 1;
  const int32_t l = ARect.Left, t = ARect.Top, rt = ARect.Right, b = ARect.Bottom;
  using K = TCoinsArrondisKind;
  if (!(ACoinsArrondis & Coin(K::akHautGauche))) f.Carres.push_back({l, t, l + r, t + r});
  if (!(ACoinsArrondis & Coin(K::akHautDroit))) f.Carres.push_back({rt - r, t, rt, t + r});
  if (!(ACoinsArrondis & Coin(K::akBasGauche))) f.Carres.push_back({l, b - r, l + r, b});
  if (!(ACoinsArrondis & Coin(K::akBasDroit))) f.Carres.push_back({rt - r, b - r, rt, b});
  return f;
}

bool TFormeArrondie::Contient(int32_t x, int32_t y) const {
  if (!Valide) return false;
  for (const auto& c : Carres)
    if (Dans(c, x, y)) return true;
  if (!Dans(Rect, x, y)) return false;
  // Inside the rectangle: outside the corner zones, or inside the corner's
  // ellipse (centre half an ellipse in from the corner).
  const double a = std::max(0, Ellipse - 1) / 2.0;
  if (a <= 0) return true;
  const double gauche = Rect.Left + a, droite = Rect.Right - 1 - a, haut = Rect.Top + a, bas = Rect.Bottom - 1 - a;
  const double cx = x < gauche ? gauche : (x > droite ? droite : x);
  const double cy = y < haut ? haut : (y > bas ? bas : y);
  const double dx = (x - cx) / a, dy = (y - cy) / a;
  return dx * dx + dy * dy <= 1.0 + 1e-9;
}

}  // namespace desktop::rules
