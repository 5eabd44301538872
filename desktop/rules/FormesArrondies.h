#pragma once
// Rounded shapes of panels, forms and dialogs, without a toolkit: the
// parameters a control keeps (radius, rounded corners, border) and the
// shape of a rectangle with rounded corners as a description the desktop
// library turns into a window mask.
#include <cstdint>
#include <vector>

#include "core/KxGraphicType.h"
#include "platform/Canvas.h"

namespace desktop::rules {

enum class TCoinsArrondisKind : uint8_t { akHautGauche = 0, akBasGauche = 1, akHautDroit = 2, akBasDroit = 3 };
// A set of corners: bit n for corner n.
using TCoinsArrondis = uint8_t;
constexpr TCoinsArrondis Coin(TCoinsArrondisKind k) { return static_cast<TCoinsArrondis>(1u << static_cast<int>(k)); }
inline constexpr TCoinsArrondis kCoinsArrondisDefaut = Coin(TCoinsArrondisKind::akBasGauche) |
                                                        Coin(TCoinsArrondisKind::akHautDroit) |
                                                        Coin(TCoinsArrondisKind::akBasDroit);
inline constexpr core::Integer kGrisNeutre = core::CouleurDepuisRRGGBB(0xB3B3B3);

// A rounded rectangle (Windows' CreateRoundRectRgn: the right and bottom
// edges excluded, corner ellipses Ellipse pixels across) with squares added
// over the corners that stay square.
struct TFormeArrondie {
  bool Valide = false;
  platform::TRect Rect;
  int32_t Ellipse = 0;
  std::vector<platform::TRect> Carres;
  // Whether the pixel (x, y) lies in the shape.
  bool Contient(int32_t x, int32_t y) const;
};

// The values a rounded control keeps; the desktop library applies them.
struct TKxArrondiValeurs {
  int32_t RayonCourbure = 8;
  TCoinsArrondis CoinsArrondis = kCoinsArrondisDefaut;
  bool Bordure = false;
  uint32_t LargeurBordure = 2;
  core::Integer CouleurBordureActive = kGrisNeutre;
  core::Integer CouleurBordureInactive = kGrisNeutre;
  bool ParentRayonCourbure = true;
  bool ParentCoinsArrondis = true;
  bool MAJRegion = true;
  bool WindowRgn = false;

  // When a side is shorter than twice the radius, the radius becomes the
  // shorter side (not half of it). An empty rectangle gives no shape.
  static TFormeArrondie CalculerRegion(const platform::TRect& ARect, TCoinsArrondis ACoinsArrondis,
                                       int32_t ARayonCourbure);
};

}  // namespace desktop::rules
