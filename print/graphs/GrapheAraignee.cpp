#include "print/graphs/GrapheAraignee.h"

#include <cmath>
#include <numbers>

#include "core/FormatNombres.h"
#include "core/Traduction.h"
#include "print/engine/BlocImpression.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/engine/DessinImp.h"

namespace print::graphs {

namespace {

using platform::TPenStyle;

constexpr uint8_t kCoteHaut = 1, kCoteDroite = 2, kCoteBas = 4, kCoteGauche = 8;
constexpr uint8_t kDecalageBas = 1, kDecalageGauche = 2;

struct TypeQuadrant {
  uint8_t Cotes = 0;
  uint8_t Decalages = 0;
};

// The sides an axis points to and the shifts its label box takes, from the
// axis's angle, with a tolerance of a tenth of a degree.
TypeQuadrant QuadrantDeLAzimut(double AAzimut) {
  if (AAzimut < 0) AAzimut += 2 * std::numbers::pi;
  double a = AAzimut * 180 / std::numbers::pi;
  constexpr double e = 0.1;
  if (std::fabs(a - 360) < e) a = 0;
  auto egal = [&](double v) { return std::fabs(a - v) < e; };
  if (egal(0)) return {kCoteDroite, 0};
  if (a < 90) return {kCoteHaut | kCoteDroite, 0};
  if (egal(90)) return {kCoteHaut, kDecalageGauche};
  if (a < 180) return {kCoteHaut | kCoteGauche, kDecalageGauche};
  if (egal(180)) return {kCoteGauche, kDecalageGauche};
  if (a < 270) return {kCoteBas | kCoteGauche, kDecalageBas | kDecalageGauche};
  if (egal(270)) return {kCoteBas, kDecalageBas | kDecalageGauche};
  return {kCoteBas | kCoteDroite, kDecalageBas};
}

bool UnSeulCote(uint8_t ACotes) { return ACotes == kCoteHaut || ACotes == kCoteDroite || ACotes == kCoteBas || ACotes == kCoteGauche; }

void Decaler(TRect& R, Integer dx, Integer dy) {
  R.Left += dx;
  R.Right += dx;
  R.Top += dy;
  R.Bottom += dy;
}

}  // namespace

String FormaterValeurToile(double AValeur) {
  String s = core::FormaterReel(u"0.00", AValeur);
  while (s.size() < 4) s.insert(s.begin(), u' ');
  return s;
}

TGrapheAraignee::TGrapheAraignee(const TListeInfosImpression& AListeRessources, TypeGenreToile AGenreToile)
    : FGenreToile(AGenreToile) {
  FListeRessources.AjouterListe(AListeRessources);
}

void TGrapheAraignee::AjouterMoyenneGenerale(TColor ACouleur, double AValeur, TypeGenreCercle AGenre) {
  if (FBareme.Min <= AValeur && AValeur <= FBareme.Max) FMoyennesGenerales.push_back({AValeur, ACouleur, AGenre});
}

const TypeCercle* ChercherCercle(const TypeCercles& ACercles, TypeGenreCercle AGenre) {
  for (const TypeCercle& c : ACercles)
    if (c.genre == AGenre) return &c;
  return nullptr;
}

TToileAraignee::TToileAraignee(TCanvas& ACanvas, double ARayonToile, TPoint AOrigine,
                               const TOptionsGrapheAraignee& AOptions)
    : FCanvas(ACanvas), FOptions(AOptions), FOrigine(AOrigine), FRayonToile(ARayonToile) {
  const TGrapheResultat bareme;
  FBareme = {static_cast<Integer>(bareme.Bareme().Max), 0};
}

Integer TToileAraignee::PixelsDePoints(Integer APoints) const { return ConvertisseurCourant().PicasEnPixelsY(APoints); }

void TToileAraignee::AjouterNoeud(const String& ALibelle, TColor ACouleurSurface, double ARayon, double AAngle,
                                  TColor ACouleurCirconf, bool AEstNouvelleSerie) {
  if (AEstNouvelleSerie || FSeriesNoeuds.empty()) FSeriesNoeuds.emplace_back();
  FSeriesNoeuds.back().push_back({{ARayon, AAngle}, ALibelle, ACouleurSurface, ACouleurCirconf});
}

TPoint TToileAraignee::PointDuNoeud(const TypeNoeudToile& ANoeud, double ARayon) const {
  return {FOrigine.X + static_cast<Integer>(std::trunc(std::cos(ANoeud.cPolaire.azimut) * ARayon)),
          FOrigine.Y - static_cast<Integer>(std::trunc(std::sin(ANoeud.cPolaire.azimut) * ARayon))};
}

void TToileAraignee::TracerRayonsSerieNumero(Integer ANumeroSerie, bool AEstRayonToile) {
  if (!SerieValide(ANumeroSerie)) return;
  for (const TypeNoeudToile& n : FSeriesNoeuds[ANumeroSerie - 1]) {
    const TPoint p = PointDuNoeud(n, AEstRayonToile ? FRayonToile : n.cPolaire.radial);
    TDessinImp::TracerTraitDeCouleur(FCanvas, FOrigine.X, FOrigine.Y, p.X, p.Y, n.couleurSurface, TPenStyle::psSolid);
  }
}

void TToileAraignee::TracerPointsSerieNumero(Integer ANumeroSerie, double ARayonPoint) {
  if (!SerieValide(ANumeroSerie)) return;
  for (const TypeNoeudToile& n : FSeriesNoeuds[ANumeroSerie - 1]) {
    const TPoint p = PointDuNoeud(n, n.cPolaire.radial);
    TDessinImp::DessinerCercleSurCanvas(FCanvas, p.X, p.Y, static_cast<Integer>(std::trunc(ARayonPoint)),
                                        TPenStyle::psSolid, n.couleurCirconf, n.couleurSurface);
  }
}

void TToileAraignee::TracerRayonsEtPointsSerieNumero(Integer ANumeroSerie, bool AEstRayonToile, double ARayonPoint) {
  TracerRayonsSerieNumero(ANumeroSerie, AEstRayonToile);
  TracerPointsSerieNumero(ANumeroSerie, ARayonPoint);
}

void TToileAraignee::RelierPointsSerieNumero(Integer ANumeroSerie, TColor ACouleurTrait) {
  if (!SerieValide(ANumeroSerie)) return;
  const TypeNoeudsToile& s = FSeriesNoeuds[ANumeroSerie - 1];
  for (size_t i = 0; i < s.size(); ++i) {
    const TPoint a = PointDuNoeud(s[i], s[i].cPolaire.radial);
    const TypeNoeudToile& suivant = s[(i + 1) % s.size()];
    const TPoint b = PointDuNoeud(suivant, suivant.cPolaire.radial);
    TDessinImp::TracerTraitDeCouleur(FCanvas, a.X, a.Y, b.X, b.Y, ACouleurTrait, TPenStyle::psSolid);
  }
}

void TToileAraignee::EcrireLibellesSerieNumero(Integer ANumeroSerie, TSize ATailleTxt, TypeNatureLibelle ALibNature,
                                               TypePositionLibelle ALibPosition, double ARayonNonImp,
                                               TypeAlignementPolaire AAlignVertical,
                                               TypeAlignementPolaire AAlignHorizontal) {
  if (!SerieValide(ANumeroSerie)) return;
  const TPoliceImpression& police = FOptions.FPolice;
  const Integer marges = FOptions.FMargesTexte.PixelsDIndice(0) + FOptions.FMargesTexte.PixelsDIndice(2);
  const Integer cx = ATailleTxt.cx, cy = ATailleTxt.cy;
  const Integer l = static_cast<Integer>(std::trunc(ARayonNonImp));
  const Integer etendue = FBareme.max - FBareme.min;
  for (const TypeNoeudToile& n : FSeriesNoeuds[ANumeroSerie - 1]) {
    const double r = ALibPosition == TypePositionLibelle::tplRayon ? FRayonToile : n.cPolaire.radial;
    String texte = n.libelle;
    if (ALibNature == TypeNatureLibelle::tnlNum)
      texte = FRayonToile == 0 ? String(u"???") : FormaterValeurToile(r * etendue / FRayonToile + FBareme.min);
    const TPoint p = PointDuNoeud(n, r);
    const TypeQuadrant q = QuadrantDeLAzimut(n.cPolaire.azimut);
    const Integer f = std::min(FCanvas.TextWidth(texte) + marges, cx);
    TRect boite{p.X + l, p.Y - l - cy, p.X + l + f, p.Y - l};
    if (q.Decalages & kDecalageGauche) Decaler(boite, -(2 * l + f), 0);
    if (q.Decalages & kDecalageBas) Decaler(boite, 0, 2 * l + cy);
    const bool basOuHaut = q.Cotes == kCoteHaut || q.Cotes == kCoteBas;
    if (ALibPosition == TypePositionLibelle::tplRayon) {
      if (UnSeulCote(q.Cotes)) {
        if (basOuHaut)
          Decaler(boite, l + f / 2, 0);
        else
          Decaler(boite, 0, l + cy / 2);
        if (FAvecGraduationBareme && q.Cotes == kCoteHaut && etendue > 0)
          Decaler(boite, 0, -((static_cast<Integer>(std::trunc(FRayonToile)) / etendue) / 2));
      }
    } else {
      const Integer sensV = (q.Cotes & kCoteBas) ? -1 : 1;
      const Integer sensH = (q.Cotes & kCoteDroite) ? -1 : 1;
      if (AAlignVertical == TypeAlignementPolaire::tapOn) Decaler(boite, 0, sensV * (l + cy / 2));
      if (AAlignVertical == TypeAlignementPolaire::tapIn) Decaler(boite, 0, sensV * (cy + 2 * l));
      if (AAlignHorizontal == TypeAlignementPolaire::tapOn) Decaler(boite, sensH * (l + f / 2), 0);
      if (AAlignHorizontal == TypeAlignementPolaire::tapIn) Decaler(boite, sensH * (f + 2 * l), 0);
    }
    TFontSauvegarde garde(FCanvas.Font);
    TFont& fonte = FCanvas.Font;
    fonte.Name = police.FNom;
    fonte.Color = platform::clBlack;
    if (ANumeroSerie == 1) {
      fonte.Style = platform::fsBold;
      if (ALibNature == TypeNatureLibelle::tnlNum) {
        fonte.Height = -PixelsDePoints(police.FTailleSouhaitee);
      } else {
        Integer taille = police.FTailleSouhaitee + 2;
        fonte.Height = -PixelsDePoints(taille);
        while (FCanvas.TextWidth(texte) > f && taille > police.FTailleMin) {
          --taille;
          fonte.Height = -PixelsDePoints(taille);
        }
      }
    } else {
      fonte.Style = 0;
      fonte.Height = -PixelsDePoints(std::max(std::max(police.FTailleMin - 2, 1), police.FTailleSouhaitee - 2));
    }
    // 0 top, 1 bottom, 2 centre; 0 left, 1 right, 2 centre.
    Integer vertical = AAlignVertical == TypeAlignementPolaire::tapIn    ? 0
                       : AAlignVertical == TypeAlignementPolaire::tapOut ? 1
                                                                         : 2;
    if ((q.Cotes & kCoteBas) && vertical != 2) vertical = 1 - vertical;
    Integer horizontal = AAlignHorizontal == TypeAlignementPolaire::tapIn    ? 1
                         : AAlignHorizontal == TypeAlignementPolaire::tapOut ? 0
                                                                             : 2;
    if ((q.Cotes & kCoteDroite) && horizontal != 2) horizontal = 1 - horizontal;
    if (ALibPosition == TypePositionLibelle::tplRayon && basOuHaut) horizontal = 2;
    TDessinImp::EcrireTexteAjuste(FCanvas, boite, texte, std::max(police.FTailleMin - 2, 1), horizontal, vertical, true,
                                  u".");
  }
}

void TToileAraignee::TracerCercleConcentriqueDeRayon(TColor ACouleurTrait, platform::TPenStyle AStyleTrait,
                                                     double ARayon) {
  if (ARayon < 1 || ARayon > FRayonToile) return;
  TDessinImp::DessinerCercleSurCanvas(FCanvas, FOrigine.X, FOrigine.Y, static_cast<Integer>(std::trunc(ARayon)),
                                      AStyleTrait, ACouleurTrait, platform::clNone);
}

void TToileAraignee::DessinerDisqueDeRayon(TColor ACouleurDisque, double ARayon) {
  if (ARayon < 1 || ARayon > FRayonToile) return;
  TDessinImp::DessinerCercleSurCanvas(FCanvas, FOrigine.X, FOrigine.Y, static_cast<Integer>(std::trunc(ARayon)),
                                      TPenStyle::psSolid, ACouleurDisque, ACouleurDisque);
}

void TToileAraignee::DessinerGraduationsBareme() {
  if (FBareme.max < 1 || FBareme.max <= FBareme.min) return;
  FAvecGraduationBareme = true;
  const Integer R = static_cast<Integer>(std::trunc(FRayonToile));
  const Integer X = FOrigine.X, Y = FOrigine.Y;
  TDessinImp::TracerTrait(FCanvas, X, Y, X, Y - R);
  const Integer d = FBareme.max - FBareme.min;
  Integer s = R / d;
  while (s * d < R) ++s;
  const TPoliceImpression& police = FOptions.FPolice;
  TFontSauvegarde garde(FCanvas.Font);
  FCanvas.Font.Name = police.FNom;
  FCanvas.Font.Color = platform::clBlack;
  FCanvas.Font.Style = 0;
  FCanvas.Font.Height = -PixelsDePoints(std::max(std::max(police.FTailleMin - 2, 1), police.FTailleSouhaitee - 1));
  for (Integer k = 0; k <= d; ++k) {
    const Integer y = std::max(Y - k * s, Y - R);
    TDessinImp::TracerTrait(FCanvas, X, y, X + s / 2, y);
    const TRect boite{X + s / 2, y - s / 2, X + 3 * (s / 2), y + s / 2};
    TDessinImp::EcrireTexteAjuste(FCanvas, boite, core::FormaterReel(u"0", k), std::max(police.FTailleMin - 2, 1), 2, 2, false,
                                  u".");
  }
}

std::vector<String> TToileAraignee::ListeLibellesLegende() const {
  std::vector<String> lignes;
  if (FOptions.FAvecMoyGeneraleEleve) lignes.push_back(core::Traduire(u"VlqGrapheAraigneeMoyGeneraleEleve"));
  if (FOptions.FAvecMoyGeneraleClasse) lignes.push_back(core::Traduire(u"VlqGrapheAraigneeMoyGeneraleClasse"));
  if (FOptions.FAvecMoyClasse) lignes.push_back(core::Traduire(u"VlqGrapheAraigneeMoyClasse"));
  lignes.push_back(core::Traduire(FOptions.FGenreDonneesImp == TypeImpGrapheGenreDonnees::grapheClasse
                                      ? u"VlqGrapheAraigneeMoyClasse"
                                      : u"VlqGrapheAraigneeMoyEleve"));
  lignes.push_back(core::Traduire(u"VlqGrapheAraigneeLegende"));
  return lignes;
}

void TToileAraignee::EcrireLegende(const TRect& ARectPage, TSize ATailleLibRayon, const TypeCercles& ACerclesImprimes) {
  const TPoliceImpression& police = FOptions.FPolice;
  const Integer cx = ATailleLibRayon.cx, cy = ATailleLibRayon.cy;
  const Integer R = static_cast<Integer>(std::trunc(FRayonToile));
  const Integer X = FOrigine.X, Y = FOrigine.Y;
  const Integer etendue = FBareme.max - FBareme.min;
  const double marqueur = etendue > 0 ? FRayonToile / etendue / 4 : 0;
  TFontSauvegarde garde(FCanvas.Font);
  FCanvas.Font.Name = police.FNom;
  FCanvas.Font.Height = -PixelsDePoints(std::max(std::max(police.FTailleMin - 1, 1), police.FTailleSouhaitee - 1));
  FCanvas.Font.Color = platform::clBlack;
  FCanvas.Font.Style = 0;
  const std::vector<String> lignes = ListeLibellesLegende();
  // Which line is which: the general averages come first, then the class
  // average, then the resource, then the heading.
  size_t k = 0;
  const size_t generalesEleve = FOptions.FAvecMoyGeneraleEleve ? k++ : SIZE_MAX;
  const size_t generalesClasse = FOptions.FAvecMoyGeneraleClasse ? k++ : SIZE_MAX;
  const size_t moyClasse = FOptions.FAvecMoyClasse ? k++ : SIZE_MAX;
  const size_t ressource = k++;
  const size_t entete = k;
  for (size_t i = 0; i < lignes.size(); ++i) {
    const Integer bas = Y + R + cy - static_cast<Integer>(i) * cy;
    const TRect bande{ARectPage.Left, bas - cy, 0, bas};
    const double y = R - static_cast<double>(i) * cy;
    const double q = y / (1.5 * cy + R);
    // Held at 0 for a web too small for its legend: the root stays real.
    const double argument = std::max(0.0, 1 - q * q);
    TRect b = bande;
    b.Right = X - static_cast<Integer>(std::ceil(std::sqrt(argument) * (cx + R)));
    String texte = lignes[i];
    if (i == entete) {
      TFontSauvegarde gardeEntete(FCanvas.Font);
      FCanvas.Font.Style = platform::fsBold | platform::fsUnderline;
      FCanvas.Font.Height = -PixelsDePoints(std::max(std::max(police.FTailleMin - 1, 1), police.FTailleSouhaitee - 1) + 1);
      TDessinImp::EcrireTexteAjuste(FCanvas, b, texte, std::max(police.FTailleMin - 1, 1), 0, 2, true, u".");
      continue;
    }
    const Integer yMilieu = b.Bottom - (b.Bottom - b.Top) / 2;
    TColor couleurTrait = platform::clBlack;
    TPenStyle style = TPenStyle::psSolid;
    double m = marqueur;
    bool avecMarqueur = false;
    TColor fondMarqueur = platform::clWhite, bordMarqueur = TDessinImp::GetCouleurPalette(0);
    if (i == generalesEleve || i == generalesClasse) {
      const bool eleve = i == generalesEleve;
      if (const TypeCercle* c = ChercherCercle(ACerclesImprimes, eleve ? TypeGenreCercle::Eleve : TypeGenreCercle::Classe)) {
        texte = texte + u" (" + core::FormaterReel(u"#0.00", c->rayon) + u")";
        couleurTrait = c->couleur;
        style = eleve ? TPenStyle::psDot : TPenStyle::psDash;
      }
    } else if (i == moyClasse) {
      couleurTrait = 255;
      m = etendue > 0 ? FRayonToile / etendue / 8 : 0;
      avecMarqueur = true;
      fondMarqueur = bordMarqueur = 255;
    } else if (i == ressource) {
      avecMarqueur = true;
    }
    const Integer gauche = b.Left, droite = b.Left + 2 * cy;
    TDessinImp::TracerTraitDeCouleur(FCanvas, gauche, yMilieu, droite, yMilieu, couleurTrait, style);
    if (avecMarqueur)
      TDessinImp::DessinerCercleSurCanvas(FCanvas, droite, yMilieu, static_cast<Integer>(std::trunc(m)),
                                          TPenStyle::psSolid, bordMarqueur, fondMarqueur);
    TRect boite = b;
    boite.Left = b.Left + 3 * cy + static_cast<Integer>(std::trunc(m));
    TDessinImp::EcrireTexteAjuste(FCanvas, boite, texte, std::max(police.FTailleMin - 1, 1), 0, 2, true, u".");
  }
}

}  // namespace print::graphs
