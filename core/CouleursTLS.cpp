#include "core/CouleursTLS.h"

#include <algorithm>

namespace core {

namespace {

constexpr Integer kRGBMax = 255;
constexpr Integer kTeinteIndefinie = kTLSMax * 2 / 3;

Integer Octet(Integer v) { return std::clamp<Integer>(v, 0, kRGBMax); }

}  // namespace

Integer CanalDeTeinte(Integer n1, Integer n2, Integer t) {
  if (t < 0) t += kTLSMax;
  if (t > kTLSMax) t -= kTLSMax;
  if (t < kTLSMax / 6) return n1 + ((n2 - n1) * t + kTLSMax / 12) / (kTLSMax / 6);
  if (t < kTLSMax / 2) return n2;
  if (t < kTLSMax * 2 / 3) return n1 + ((n2 - n1) * (kTLSMax * 2 / 3 - t) + kTLSMax / 12) / (kTLSMax / 6);
  return n1;
}

void CouleurVersTLS(Cardinal ACouleur, Integer& ATeinte, Integer& ALuminance, Integer& ASaturation) {
  const Integer r = static_cast<Integer>(ACouleur & 0xFF);
  const Integer g = static_cast<Integer>((ACouleur >> 8) & 0xFF);
  const Integer b = static_cast<Integer>((ACouleur >> 16) & 0xFF);
  const Integer cmax = std::max({r, g, b});
  const Integer cmin = std::min({r, g, b});
  ALuminance = ((cmax + cmin) * kTLSMax + kRGBMax) / (2 * kRGBMax);
  if (cmax == cmin) {
    ASaturation = 0;
    ATeinte = kTeinteIndefinie;
    return;
  }
  const Integer ecart = cmax - cmin;
  if (ALuminance <= kTLSMax / 2)
    ASaturation = (ecart * kTLSMax + (cmax + cmin) / 2) / (cmax + cmin);
  else
    ASaturation = (ecart * kTLSMax + (2 * kRGBMax - cmax - cmin) / 2) / (2 * kRGBMax - cmax - cmin);
  auto delta = [&](Integer c) { return ((cmax - c) * (kTLSMax / 6) + ecart / 2) / ecart; };
  const Integer dr = delta(r), dg = delta(g), db = delta(b);
  Integer t;
  if (r == cmax)
    t = db - dg;
  else if (g == cmax)
    t = kTLSMax / 3 + dr - db;
  else
    t = kTLSMax * 2 / 3 + dg - dr;
  if (t < 0) t += kTLSMax;
  if (t > kTLSMax) t -= kTLSMax;
  ATeinte = t;
}

TypeTLS CouleurVersTLS(Cardinal ACouleur) {
  TypeTLS tls;
  CouleurVersTLS(ACouleur, tls.Teinte, tls.Luminance, tls.Saturation);
  return tls;
}

Cardinal TLSVersCouleur(Integer ATeinte, Integer ALuminance, Integer ASaturation) {
  const Integer t = std::clamp<Integer>(ATeinte, 0, kTLSMax);
  const Integer l = std::clamp<Integer>(ALuminance, 0, kTLSMax);
  const Integer s = std::clamp<Integer>(ASaturation, 0, kTLSMax);
  Integer r, g, b;
  if (s == 0) {
    r = g = b = l * kRGBMax / kTLSMax;
  } else {
    const Integer m2 = l <= kTLSMax / 2 ? (l * (kTLSMax + s) + kTLSMax / 2) / kTLSMax
                                        : l + s - (l * s + kTLSMax / 2) / kTLSMax;
    const Integer m1 = 2 * l - m2;
    auto canal = [&](Integer teinte) { return (CanalDeTeinte(m1, m2, teinte) * kRGBMax + kTLSMax / 2) / kTLSMax; };
    r = canal(t + kTLSMax / 3);
    g = canal(t);
    b = canal(t - kTLSMax / 3);
  }
  return static_cast<Cardinal>(Octet(r)) | (static_cast<Cardinal>(Octet(g)) << 8) |
         (static_cast<Cardinal>(Octet(b)) << 16);
}

}  // namespace core
