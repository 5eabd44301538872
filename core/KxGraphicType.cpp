#include "core/KxGraphicType.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace core {

namespace {

Byte R(Integer c) { return static_cast<Byte>(c & 0xFF); }
Byte G(Integer c) { return static_cast<Byte>((c >> 8) & 0xFF); }
Byte B(Integer c) { return static_cast<Byte>((c >> 16) & 0xFF); }

// Halves go to even under the default rounding mode.
double Arrondi(double x) { return std::nearbyint(x); }

Byte Composante(double x) {
  const double v = Arrondi(x * 255.0);
  return static_cast<Byte>(std::clamp(v, 0.0, 255.0));
}

// The hue shared by HSL and HSV, in turns (0 to 1), in single precision.
float TeinteDe(float r, float g, float b, float max, float d) {
  const float dR = ((max - r) / 6.0f + d / 2.0f) / d;
  const float dG = ((max - g) / 6.0f + d / 2.0f) / d;
  const float dB = ((max - b) / 6.0f + d / 2.0f) / d;
  float h;
  if (r == max)
    h = dB - dG;
  else if (g == max)
    h = 1.0f / 3.0f + dR - dB;
  else
    h = 2.0f / 3.0f + dG - dR;
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
  return h;
}

// A colour's components in single precision, with their extremes.
struct TComposantes {
  float r, g, b, max, min, d;
  explicit TComposantes(Integer c)
      : r(R(c) / 255.0f), g(G(c) / 255.0f), b(B(c) / 255.0f), max(std::max({r, g, b})), min(std::min({r, g, b})),
        d(max - min) {}
  float Teinte() const { return d == 0 ? 0.0f : TeinteDe(r, g, b, max, d); }
};

double TeinteVersComposante(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (6 * t < 1) return p + (q - p) * 6 * t;
  if (2 * t < 1) return q;
  if (3 * t < 2) return p + (q - p) * (2.0 / 3.0 - t) * 6;
  return p;
}

}  // namespace

bool MemesCouleurs(const TJeuxCouleurs& a, const TJeuxCouleurs& b) {
  Integer ca[7], cb[7];
  CouleursDuJeu(a, ca);
  CouleursDuJeu(b, cb);
  return std::equal(ca, ca + 7, cb);
}

String CleJeuxCouleurs(const TJeuxCouleurs& AJeu) {
  char tampon[7 * 8 + 1];
  std::snprintf(tampon, sizeof tampon, "%X%X%X%X%X%X%X", static_cast<unsigned>(AJeu.CouleurSombre),
                static_cast<unsigned>(AJeu.CouleurFoncee), static_cast<unsigned>(AJeu.CouleurMoyen2),
                static_cast<unsigned>(AJeu.CouleurMoyen1), static_cast<unsigned>(AJeu.CouleurClaire),
                static_cast<unsigned>(AJeu.CouleurLegere), static_cast<unsigned>(AJeu.CouleurLight));
  String r;
  for (const char* p = tampon; *p; ++p) r.push_back(static_cast<char16_t>(*p));
  return r;
}

Integer TUtilitairesCouleur::GetRGB(Integer ACol) { return SetRGB(B(ACol), G(ACol), R(ACol)); }

Integer TUtilitairesCouleur::SetRGB(Byte AR, Byte AG, Byte AB) {
  return static_cast<Integer>(AR | (AG << 8) | (AB << 16));
}

Integer TUtilitairesCouleur::SetRGB(uint32_t ARGB) {
  return SetRGB(static_cast<Byte>((ARGB >> 16) & 0xFF), static_cast<Byte>((ARGB >> 8) & 0xFF),
                static_cast<Byte>(ARGB & 0xFF));
}

void TUtilitairesCouleur::RGBtoHSL(Integer AColor, double& ATeinte, double& ASaturation, double& ALuminance) {
  const TComposantes c(AColor);
  const float l = (c.max + c.min) / 2.0f;
  float s = 0;
  if (c.d != 0) s = l < 0.5f ? c.d / (c.max + c.min) : c.d / (2.0f - c.max - c.min);
  ATeinte = Arrondi(c.Teinte() * 360.0);
  ASaturation = Arrondi(s * 100.0);
  ALuminance = Arrondi(l * 100.0);
}

Integer TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
  const double s = ASaturation / 100.0, l = ALuminance / 100.0;
  if (s == 0) return SetRGB(Composante(l), Composante(l), Composante(l));
  const double q = l >= 0.5 ? l + s - l * s : l * (1 + s);
  const double p = 2 * l - q, h = ATeinte / 360.0;
  return SetRGB(Composante(TeinteVersComposante(p, q, h + 1.0 / 3.0)), Composante(TeinteVersComposante(p, q, h)),
                Composante(TeinteVersComposante(p, q, h - 1.0 / 3.0)));
}

void TUtilitairesCouleur::RGBtoHSV(Integer AColor, double& ATeinte, double& ASaturation, double& AValue) {
  const TComposantes c(AColor);
  ATeinte = Arrondi(c.Teinte() * 360.0);
  ASaturation = Arrondi((c.d == 0 ? 0.0f : c.d / c.max) * 100.0);
  AValue = Arrondi(c.max * 100.0);
}

Integer TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
  const double s = ASaturation / 100.0, v = AValue / 100.0;
  if (s == 0) return SetRGB(Composante(v), Composante(v), Composante(v));
  const double f = ATeinte / 360.0 * 6.0;
  const double i = std::floor(f);
  const double p = v * (1 - s), q = v * (1 - s * (f - i)), t = v * (1 - s * (1 - (f - i)));
  double r, g, b;
  switch (static_cast<int>(i)) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
  }
  return SetRGB(Composante(r), Composante(g), Composante(b));
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(Integer AColor) {
  return R(AColor) == G(AColor) && G(AColor) == B(AColor);
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(const TypeCouleurRGB& ARGB) {
  return ARGB.Rouge == ARGB.Vert && ARGB.Vert == ARGB.Bleu;
}

bool TUtilitairesCouleur::CouleursIdentique(Integer a, Integer b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

}  // namespace core
