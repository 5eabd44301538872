#pragma once
// The colour wheel of the colour dialog without a toolkit: a hue ring
// around a saturation (across) and luminance (down) square, in a 195 x 195
// picture. Angles are degrees in screen coordinates (y downwards), so that
// AnglePoint turns clockwise from the right; the ring's hue runs
// anticlockwise from the top. Colours are Windows values (0x00BBGGRR).
#include <vector>

#include "core/Types.h"

namespace desktop::rules {

using core::Byte;
using core::Integer;

struct TPointReel {
  double X = 0, Y = 0;
};

// Degrees brought into [0, 360).
double NormaliserAngle(double AAngle);
// The angle of (AX, AY) around the centre, clockwise from the right, in
// [0, 360); 0 for a point closer than 1e-8 to the centre.
double AnglePoint(double ACentreX, double ACentreY, double AX, double AY);
// The angle from the reference point to the point, around the centre,
// clockwise, in [0, 360).
double AngleEntre(double ACentreX, double ACentreY, double ARefX, double ARefY, double AX, double AY);
// The point of the ellipse of radii ARayonX, ARayonY around the centre at
// AAngle (AnglePoint's convention).
TPointReel PointSurEllipse(double ACentreX, double ACentreY, double ARayonX, double ARayonY, double AAngle);

// The wheel's fixed geometry.
inline constexpr int kTailleRoue = 195, kLargeurAnneau = 20, kRayonMarqueur = 5;
inline constexpr int kCarreGauche = 44, kCarreHaut = 44, kCarreDroite = 150, kCarreBas = 150;
inline constexpr int kCoteCarre = kCarreDroite - kCarreGauche;  // 106

// The wheel's colour: bytes of red, green, blue; hue, saturation and
// luminance as fractions and as bytes 0..255.
struct TPSPColor {
  Byte R = 0, G = 0, B = 0;
  double H = 0, S = 0, L = 0;
  Byte HByte = 0, SByte = 0, LByte = 0;

  Integer Couleur() const;
  void SetRGB(Byte AR, Byte AG, Byte AB);
  void SetCouleur(Integer ACouleur);
  // The HSL bytes set, the fractions and the RGB bytes follow.
  void SetHSLBytes(Byte AH, Byte AS, Byte AL);
};

// A colour of fractional hue, saturation and luminance (each 0..1).
Integer CouleurHSL(double AH, double AS, double AL);

enum class TClickZonePSP : uint8_t { czpspPnone, czpspPCircle, czpspPCar };
// Where a press lands: the square, the ring, or neither.
TClickZonePSP ZoneClic(int AX, int AY);
// The hue byte a ring point selects: the top gives 255.
Byte TeinteDuPointAnneau(int AX, int AY);
// The saturation and luminance bytes of a square point, the point first
// brought onto the square.
void SaturationLuminanceDuPoint(int AX, int AY, Byte& ASaturation, Byte& ALuminance);
// The centres of the two markers for a colour.
TPointReel MarqueurCarre(const TPSPColor& ACouleur);
TPointReel MarqueurAnneau(const TPSPColor& ACouleur);

// The whole picture, row by row: the background, the ring's hues and the
// square of AH.
std::vector<Integer> PixelsRoue(double AH, Integer AFond);
// Only the square's pixels of the picture for hue AH.
void DessinerCarre(std::vector<Integer>& APixels, double AH);

}  // namespace desktop::rules
