#pragma once
// Recolouring of a 32-bit bitmap from one colour set to another: listed
// colours map exactly; any other keeps its place on the value and saturation
// scales through two piecewise-linear curves built from the correspondences,
// and takes the target hue. Grey, white, black and the transparent colour
// stay as they are (greys on request).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "desktop/rules/Bitmap32.h"
#include "desktop/rules/Geometrie2D.h"

namespace desktop::rules {

// A function through points of distinct X, linear between them and
// extrapolated beyond the ends.
class TDroitesParMorceaux {
 public:
  // Nothing when a point of the same X exists.
  void AjoutePoint(double AX, double AY);
  // False with fewer than two points.
  bool CalculeYFromX(double AX, double& AY);
  void Clear();
  int NombrePoints() const { return static_cast<int>(FListePoints.size()); }

 private:
  bool ConstruireEquations();
  std::vector<TPoint2D> FListePoints;     // by X ascending
  std::vector<TDroite2D> FListeEquations;  // one per consecutive pair, on demand
};

class TBitmapChangeColor {
 public:
  TBitmapChangeColor() = default;

  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v) {
    FTransparent = v;
    FReponses.clear();
  }
  core::Integer TransparentColor() const {
    return core::TUtilitairesCouleur::SetRGB(FColorTransparent.Rouge, FColorTransparent.Vert, FColorTransparent.Bleu);
  }
  void SetTransparentColor(core::Integer ACouleur);
  bool IgnoreNiveauxGris() const { return FIgnoreGris; }
  void SetIgnoreNiveauxGris(bool v) {
    FIgnoreGris = v;
    FReponses.clear();
  }
  bool ChangeSeulementCouleursDuJeuDeCouleur() const { return FChangeSeulement; }
  void SetChangeSeulementCouleursDuJeuDeCouleur(bool v) {
    FChangeSeulement = v;
    FReponses.clear();
  }

  // Adds or replaces; a target of black (0) removes the source's entry.
  void AjouterCouleursEnCorrespondance(core::Integer AColorSrc, core::Integer AColorDest);
  // False for an empty bitmap, left alone.
  bool ChangeImage(TBitmap32& ABitmap);
  void Clear();

  // The reserved byte of a recoloured pixel: 0, or 0xFF for a QImage of
  // Format_RGB32, which wants it so.
  void SetOctetReserve(core::Byte AOctet) {
    FOctetReserve = static_cast<uint32_t>(AOctet) << 24;
    FReponses.clear();
  }

  // What a pixel becomes (the pixel itself when it stays).
  uint32_t CalculerPixel(uint32_t APixel);
  size_t NombreCorrespondances() const { return FAssociationCouleurs.size(); }

 private:
  bool ConstruireCourbes();
  bool CalculerCouleur(core::Integer ACouleur, core::Integer& AResultat);
  // False when the pixel stays as it is.
  bool NouveauPixel(uint32_t APixel, uint32_t& ANouveau);

  bool FTransparent = true;
  core::TypeCouleurRGB FColorTransparent{255, 0, 255, 0};
  bool FIgnoreGris = true;
  bool FChangeSeulement = false;
  uint32_t FOctetReserve = 0;
  double FTeinte = 0;
  TDroitesParMorceaux FCourbeValeur;
  TDroitesParMorceaux FCourbeSaturation;
  // Source to target Windows colours; the curves take them in ascending
  // source order, every other use is an exact lookup.
  std::unordered_map<uint32_t, uint32_t> FAssociationCouleurs;
  // What each pixel colour (reserved byte apart) became, so that a picture's
  // walk looks each colour up once: the new pixel, or kInchange.
  static constexpr uint64_t kInchange = ~uint64_t{0};
  std::unordered_map<uint32_t, uint64_t> FReponses;
};

}  // namespace desktop::rules
