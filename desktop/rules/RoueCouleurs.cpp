#include "desktop/rules/RoueCouleurs.h"

#include <algorithm>
#include <cmath>

#include "core/KxGraphicType.h"

namespace desktop::rules {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegres = 180.0 / kPi;

int Arrondi(double x) { return static_cast<int>(std::nearbyint(x)); }
Byte OctetDe(double AFraction) { return static_cast<Byte>(std::clamp(Arrondi(AFraction * 255.0), 0, 255)); }

// Inside the ellipse inscribed in (l, t, r, b), right and bottom exclusive,
// judged at the pixel's centre.
bool DansEllipse(int AX, int AY, int l, int t, int r, int b) {
  const double rx = (r - l) / 2.0, ry = (b - t) / 2.0;
  const double dx = (AX + 0.5 - (l + rx)) / rx, dy = (AY + 0.5 - (t + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}

bool DansAnneau(int AX, int AY, int AInterieurFin) {
  return DansEllipse(AX, AY, 0, 0, kTailleRoue, kTailleRoue) &&
         !DansEllipse(AX, AY, kLargeurAnneau, kLargeurAnneau, AInterieurFin, AInterieurFin);
}

// The angle of a point clockwise from the upward vertical, rounded, 360
// counting as 0.
int AngleDepuisLeHaut(double ACentre, int AX, int AY) {
  const int a = Arrondi(AngleEntre(ACentre, ACentre, ACentre, 0, AX, AY));
  return a == 360 ? 0 : a;
}

}  // namespace

double NormaliserAngle(double AAngle) {
  double a = std::fmod(AAngle, 360.0);
  if (a < 0) a += 360.0;
  return a >= 360.0 ? 0.0 : a;
}

double AnglePoint(double ACentreX, double ACentreY, double AX, double AY) {
  const double dx = AX - ACentreX, dy = AY - ACentreY;
  const double d = std::hypot(dx, dy);
  if (d < 1e-8) return 0;
  double a = std::acos(std::min(1.0, std::fabs(dx) / d)) * kDegres;
  if (dy < 0) a = -a;
  if (dx < 0) a = 180.0 - a;
  return NormaliserAngle(a);
}

double AngleEntre(double ACentreX, double ACentreY, double ARefX, double ARefY, double AX, double AY) {
  return NormaliserAngle(AnglePoint(ACentreX, ACentreY, AX, AY) - AnglePoint(ACentreX, ACentreY, ARefX, ARefY));
}

TPointReel PointSurEllipse(double ACentreX, double ACentreY, double ARayonX, double ARayonY, double AAngle) {
  const double a = NormaliserAngle(AAngle);
  // The tangent is infinite straight up and down.
  if (a == 90.0) return {ACentreX, ACentreY + ARayonY};
  if (a == 270.0) return {ACentreX, ACentreY - ARayonY};
  const double t = std::tan(a / kDegres);
  double x = ARayonX * ARayonY / std::sqrt(ARayonY * ARayonY + ARayonX * ARayonX * t * t);
  if (a > 90.0 && a < 270.0) x = -x;
  return {ACentreX + x, ACentreY + x * t};
}

// --- the wheel's colour ---

Integer CouleurHSL(double AH, double AS, double AL) {
  return core::TUtilitairesCouleur::HSLtoRGB(AH * 360.0, AS * 100.0, AL * 100.0);
}

Integer TPSPColor::Couleur() const { return core::TUtilitairesCouleur::SetRGB(R, G, B); }

void TPSPColor::SetRGB(Byte AR, Byte AG, Byte AB) {
  R = AR, G = AG, B = AB;
  const double r = AR / 255.0, g = AG / 255.0, b = AB / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
  L = (max + min) / 2;
  S = d == 0 ? 0 : L < 0.5 ? d / (max + min) : d / (2 - max - min);
  if (d == 0)
    H = 0;
  else if (max == r)
    H = std::fmod((g - b) / d + 6.0, 6.0) / 6.0;
  else if (max == g)
    H = ((b - r) / d + 2.0) / 6.0;
  else
    H = ((r - g) / d + 4.0) / 6.0;
  HByte = OctetDe(H), SByte = OctetDe(S), LByte = OctetDe(L);
}

void TPSPColor::SetCouleur(Integer ACouleur) {
  SetRGB(static_cast<Byte>(ACouleur & 0xFF), static_cast<Byte>((ACouleur >> 8) & 0xFF),
         static_cast<Byte>((ACouleur >> 16) & 0xFF));
}

void TPSPColor::SetHSLBytes(Byte AH, Byte AS, Byte AL) {
  HByte = AH, SByte = AS, LByte = AL;
  H = AH / 255.0, S = AS / 255.0, L = AL / 255.0;
  const Integer c = CouleurHSL(H, S, L);
  R = static_cast<Byte>(c & 0xFF), G = static_cast<Byte>((c >> 8) & 0xFF), B = static_cast<Byte>((c >> 16) & 0xFF);
}

// --- the mouse ---

TClickZonePSP ZoneClic(int AX, int AY) {
  if (AX >= kCarreGauche && AX < kCarreDroite && AY >= kCarreHaut && AY < kCarreBas) return TClickZonePSP::czpspPCar;
  // The press test's inner ellipse is one pixel narrower than the drawn one.
  if (DansAnneau(AX, AY, kTailleRoue - kLargeurAnneau - 1)) return TClickZonePSP::czpspPCircle;
  return TClickZonePSP::czpspPnone;
}

Byte TeinteDuPointAnneau(int AX, int AY) {
  const int m = AngleDepuisLeHaut(97, AX, AY);
  return static_cast<Byte>(Arrondi((359.0 - m) / 359.0 * 255.0));
}

void SaturationLuminanceDuPoint(int AX, int AY, Byte& ASaturation, Byte& ALuminance) {
  const int x = std::clamp(AX, kCarreGauche, kCarreDroite), y = std::clamp(AY, kCarreHaut, kCarreBas);
  ASaturation = static_cast<Byte>(Arrondi(static_cast<double>(x - kCarreGauche) / kCoteCarre * 255.0));
  ALuminance = static_cast<Byte>(Arrondi(static_cast<double>(y - kCarreHaut) / kCoteCarre * 255.0));
}

TPointReel MarqueurCarre(const TPSPColor& c) {
  return {static_cast<double>(Arrondi(kCoteCarre * c.S + kCarreGauche)),
          static_cast<double>(Arrondi(kCoteCarre * c.L + kCarreHaut))};
}

TPointReel MarqueurAnneau(const TPSPColor& c) {
  // Anticlockwise from the top is 270 degrees less the hue, clockwise from the right.
  const TPointReel p = PointSurEllipse(97, 97, 87, 87, 270.0 - Arrondi(c.H * 360.0));
  return {static_cast<double>(Arrondi(p.X)), static_cast<double>(Arrondi(p.Y))};
}

// --- the picture ---

void DessinerCarre(std::vector<Integer>& APixels, double AH) {
  for (int y = kCarreHaut; y <= kCarreBas; ++y)
    for (int x = kCarreGauche; x <= kCarreDroite; ++x)
      APixels[static_cast<size_t>(y * kTailleRoue + x)] =
          CouleurHSL(AH, static_cast<double>(x - kCarreGauche) / kCoteCarre,
                     static_cast<double>(y - kCarreHaut) / kCoteCarre);
}

std::vector<Integer> PixelsRoue(double AH, Integer AFond) {
  std::vector<Integer> teintes(360);
  for (int k = 0; k < 360; ++k) teintes[static_cast<size_t>(k)] = CouleurHSL(k / 359.0, 1.0, 0.47);
  std::vector<Integer> p(static_cast<size_t>(kTailleRoue * kTailleRoue), AFond);
  for (int y = 0; y < kTailleRoue; ++y)
    for (int x = 0; x < kTailleRoue; ++x)
      if (DansAnneau(x, y, kTailleRoue - kLargeurAnneau))
        p[static_cast<size_t>(y * kTailleRoue + x)] = teintes[static_cast<size_t>(359 - AngleDepuisLeHaut(98, x, y))];
  DessinerCarre(p, AH);
  return p;
}

}  // namespace desktop::rules
