#include "desktop/rules/BitmapChangeColor.h"

#include <algorithm>
#include <cmath>

namespace desktop::rules {

using core::Integer;
using U = core::TUtilitairesCouleur;

void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
  auto it = std::find_if(FListePoints.begin(), FListePoints.end(), [&](const TPoint2D& p) { return p.X() >= AX; });
  if (it != FListePoints.end() && it->X() == AX) return;
  FListePoints.insert(it, TPoint2D(AX, AY));
  FListeEquations.clear();
}

bool TDroitesParMorceaux::ConstruireEquations() {
  if (FListePoints.size() < 2) return false;
  if (FListeEquations.empty())
    for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
      FListeEquations.emplace_back(FListePoints[i], FListePoints[i + 1], false);
  return true;
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
  if (!ConstruireEquations()) return false;
  size_t segment = FListeEquations.size() - 1;
  for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
    if (FListePoints[i + 1].X() > AX) {
      segment = i;
      break;
    }
  double y;
  if (!FListeEquations[segment].CalcYFromX(AX, y) || !std::isfinite(y)) return false;
  AY = y;
  return true;
}

void TDroitesParMorceaux::Clear() {
  FListePoints.clear();
  FListeEquations.clear();
}

void TBitmapChangeColor::SetTransparentColor(Integer ACouleur) {
  FColorTransparent = {static_cast<core::Byte>((ACouleur >> 16) & 0xFF), static_cast<core::Byte>((ACouleur >> 8) & 0xFF),
                       static_cast<core::Byte>(ACouleur & 0xFF), 0};
}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(Integer AColorSrc, Integer AColorDest) {
  const uint32_t source = static_cast<uint32_t>(AColorSrc);
  if (AColorDest == 0)
    FAssociationCouleurs.erase(source);
  else
    FAssociationCouleurs[source] = static_cast<uint32_t>(AColorDest);
  FReponses.clear();
}

void TBitmapChangeColor::Clear() {
  FAssociationCouleurs.clear();
  FReponses.clear();
  FCourbeValeur.Clear();
  FCourbeSaturation.Clear();
}

bool TBitmapChangeColor::ConstruireCourbes() {
  std::vector<std::pair<uint32_t, uint32_t>> paires(FAssociationCouleurs.begin(), FAssociationCouleurs.end());
  std::sort(paires.begin(), paires.end());
  for (const auto& [source, cible] : paires) {
    double hs, ss, vs, hc, sc, vc;
    U::RGBtoHSV(static_cast<Integer>(source), hs, ss, vs);
    U::RGBtoHSV(static_cast<Integer>(cible), hc, sc, vc);
    FCourbeValeur.AjoutePoint(vs, vc);
    FCourbeSaturation.AjoutePoint(ss, sc);
    if (FTeinte == 0) FTeinte = hc;
  }
  for (auto* c : {&FCourbeValeur, &FCourbeSaturation}) {
    c->AjoutePoint(0, 0);
    c->AjoutePoint(100, 100);
  }
  return FCourbeValeur.NombrePoints() > 1;
}

bool TBitmapChangeColor::CalculerCouleur(Integer ACouleur, Integer& AResultat) {
  const auto it = FAssociationCouleurs.find(static_cast<uint32_t>(ACouleur));
  if (it != FAssociationCouleurs.end()) {
    AResultat = static_cast<Integer>(it->second);
    return true;
  }
  if (FChangeSeulement) return false;
  double h, s, v;
  U::RGBtoHSV(ACouleur, h, s, v);
  double s2, v2;
  if (!FCourbeValeur.CalculeYFromX(v, v2) || !FCourbeSaturation.CalculeYFromX(s, s2)) return false;
  AResultat = U::HSVtoRGB(FTeinte, s2, v2);
  // Kept so that the colour is computed once; the walk's answers stay valid.
  if (AResultat != 0) FAssociationCouleurs[static_cast<uint32_t>(ACouleur)] = static_cast<uint32_t>(AResultat);
  return true;
}

bool TBitmapChangeColor::NouveauPixel(uint32_t APixel, uint32_t& ANouveau) {
  // The bytes in memory order: blue, green, red.
  const auto bleu = static_cast<core::Byte>(APixel), vert = static_cast<core::Byte>(APixel >> 8),
             rouge = static_cast<core::Byte>(APixel >> 16);
  if (FTransparent && bleu == FColorTransparent.Bleu && vert == FColorTransparent.Vert &&
      rouge == FColorTransparent.Rouge)
    return false;
  if (FIgnoreGris && rouge == vert && vert == bleu) return false;
  const Integer couleur = U::SetRGB(rouge, vert, bleu);
  if (couleur == 0xFFFFFF || couleur == 0) return false;
  Integer resultat;
  if (!CalculerCouleur(couleur, resultat)) return false;
  ANouveau = PixelDeCouleur(resultat) | FOctetReserve;
  return true;
}

uint32_t TBitmapChangeColor::CalculerPixel(uint32_t APixel) {
  uint32_t r;
  return NouveauPixel(APixel, r) ? r : APixel;
}

bool TBitmapChangeColor::ChangeImage(TBitmap32& ABitmap) {
  if (ABitmap.Vide()) return false;
  if (FCourbeValeur.NombrePoints() == 0) ConstruireCourbes();
  // Drawn pictures run in strokes of one colour: the last answer is kept
  // besides the table.
  uint32_t precedente = 0x1000000;  // no colour
  uint64_t reponse = kInchange;
  for (int32_t y = 0; y < ABitmap.Hauteur(); ++y) {
    uint32_t* l = ABitmap.Ligne(y);
    for (int32_t x = 0; x < ABitmap.Largeur(); ++x) {
      // A pixel's answer depends on its colour bytes alone; an unchanged
      // pixel keeps its own reserved byte.
      const uint32_t cle = l[x] & 0xFFFFFF;
      if (cle != precedente) {
        auto it = FReponses.find(cle);
        if (it == FReponses.end()) {
          uint32_t r;
          it = FReponses.emplace(cle, NouveauPixel(cle, r) ? uint64_t{r} : kInchange).first;
        }
        precedente = cle;
        reponse = it->second;
      }
      if (reponse != kInchange) l[x] = static_cast<uint32_t>(reponse);
    }
  }
  return true;
}

}  // namespace desktop::rules
