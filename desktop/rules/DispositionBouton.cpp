#include "desktop/rules/DispositionBouton.h"

#include <algorithm>

namespace desktop::rules {

using platform::TPoint;
using platform::TRect;

std::array<TRect, 10> EncochesRegionControle(int32_t W, int32_t H) {
  return {{{0, 0, 2, 1},
           {0, 1, 1, 2},
           {0, H - 2, 1, H - 1},
           {0, H - 1, 2, H},
           {W - 3, 0, W, 1},
           {W - 2, 0, W, 2},
           {W - 1, 0, W, 3},
           {W - 1, H - 3, W, H - 2},
           {W - 2, H - 2, W, H - 1},
           {W - 3, H - 1, W, H}}};
}

bool DansRegionEncochee(int32_t W, int32_t H, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= W || y >= H) return false;
  for (const TRect& r : EncochesRegionControle(W, H))
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return false;
  return true;
}

TDispositionBouton CalculerDispositionBouton(TButtonLayout L, const TRect& R, int32_t GW, int32_t GH, int32_t TW,
                                             int32_t TH, int32_t M, int32_t S) {
  const int32_t cx = R.Left + R.Width() / 2, cy = R.Top + R.Height() / 2;
  TDispositionBouton d;
  if (M == -1) {
    const int32_t hw = (GW + TW + S) / 2, vh = (GH + TH + S) / 2;
    switch (L) {
      case TButtonLayout::blGlyphLeft: d = {{cx - hw, cy - GH / 2}, {cx + hw - TW, cy - TH / 2}}; break;
      case TButtonLayout::blGlyphRight: d = {{cx + hw - GW, cy - GH / 2}, {cx - hw, cy - TH / 2}}; break;
      case TButtonLayout::blGlyphTop: d = {{cx - GW / 2, cy - vh}, {cx - TW / 2, cy + vh - TH}}; break;
      case TButtonLayout::blGlyphBottom: d = {{cx - GW / 2, cy + vh - GH}, {cx - TW / 2, cy - vh}}; break;
    }
    return d;
  }
  switch (L) {
    case TButtonLayout::blGlyphLeft:
      d.Glyphe = {R.Left + M, cy - GH / 2};
      d.Texte = {R.Left + M + GW + S, cy - TH / 2};
      break;
    case TButtonLayout::blGlyphRight:
      d.Glyphe = {R.Right - GW - M, cy - GH / 2};
      d.Texte = {d.Glyphe.X - S - TW, cy - TH / 2};
      break;
    case TButtonLayout::blGlyphTop:
      d.Glyphe = {cx - GW / 2, R.Top + M};
      d.Texte = {cx - TW / 2, d.Glyphe.Y + GH + S};
      break;
    case TButtonLayout::blGlyphBottom:
      d.Glyphe = {cx - GW / 2, R.Bottom - GH - M};
      d.Texte = {cx - TW / 2, d.Glyphe.Y - S - TH};
      break;
  }
  return d;
}

std::vector<TPoint> PointsCadrePointille(const TRect& R, bool ADebut) {
  std::vector<TPoint> p;
  if (R.Width() == 0 || R.Height() == 0) return p;
  bool on = ADebut;
  auto pas = [&](int32_t x, int32_t y) {
    if (on) p.push_back({x, y});
    on = !on;
  };
  // Each edge stops one short of its end, which the next edge starts from.
  for (int32_t x = R.Left; x < R.Right; ++x) pas(x, R.Top);
  for (int32_t y = R.Top; y < R.Bottom; ++y) pas(R.Right, y);
  for (int32_t x = R.Right; x > R.Left; --x) pas(x, R.Bottom);
  for (int32_t y = R.Bottom; y > R.Top; --y) pas(R.Left, y);
  return p;
}

int32_t NumeroGlyphe(bool ADown, bool AHot, bool AEnabled, int32_t N) {
  if (ADown && AHot && N > 2) return 3;
  if (AHot && N > 3) return 4;
  return (AEnabled || N < 2) ? 1 : 2;
}

int32_t LargeurBoutonCharte(int32_t ALargeurTexte, int32_t ANombreCaracteres) {
  return std::max(ALargeurTexte + (ANombreCaracteres < 26 ? 30 : 60), 75);
}

TCheckBoxState EtatSuivantCaseACocher(TCheckBoxState e, bool AAllowGrayed) {
  switch (e) {
    case TCheckBoxState::cbUnchecked: return AAllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked;
    case TCheckBoxState::cbChecked: return TCheckBoxState::cbUnchecked;
    case TCheckBoxState::cbGrayed: return TCheckBoxState::cbChecked;
  }
  return TCheckBoxState::cbUnchecked;
}

TTailleCaseACocher TailleCaseACocher(int32_t TW, int32_t TH, int32_t B, int32_t BH, bool AVide) {
  return {TW + B + 14 - (AVide ? 12 : 0), std::max(BH, TH + 2) + 4};
}

TTailleCaseACocher TailleBoutonRadio(int32_t TW, int32_t TH, int32_t D) { return {TW + D + 12, std::max(D, TH + 2) + 4}; }

void TDimensionsCoche::SetHauteurCadre(int32_t v) {
  HauteurCadre = std::max(v, 4);
  if (HauteurCadre < HauteurCoche) HauteurCoche = HauteurCadre - 2;
}
void TDimensionsCoche::SetLargeurCadre(int32_t v) {
  LargeurCadre = std::max(v, 5);
  if (LargeurCadre < LargeurCoche) LargeurCoche = LargeurCadre - 2;
}
void TDimensionsCoche::SetHauteurCoche(int32_t v) {
  HauteurCoche = std::max(v, 2);
  if (HauteurCadre < HauteurCoche) HauteurCadre = HauteurCoche + 2;
}
void TDimensionsCoche::SetLargeurCoche(int32_t v) {
  LargeurCoche = std::max(v, 3);
  if (LargeurCadre < LargeurCoche) LargeurCadre = LargeurCoche + 2;
}

}  // namespace desktop::rules
