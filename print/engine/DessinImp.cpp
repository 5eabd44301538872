#include "print/engine/DessinImp.h"

#include <algorithm>
#include <cmath>

#include "core/CouleurTexte.h"
#include "core/InterfacesApplication.h"
#include "platform/Png.h"
#include "platform/Texte.h"
#include "print/engine/ConvertisseurUnitesImp.h"

namespace print {

using platform::TBrushStyle;
using platform::TPenStyle;
using platform::TPoint;

namespace {

// Puts the pen, the brush or the font back when the scope ends.
template <class T>
class TGarde {
 public:
  explicit TGarde(T& AValeur) : FValeur(AValeur), FSauvegarde(AValeur) {}
  ~TGarde() { FValeur = FSauvegarde; }
  TGarde(const TGarde&) = delete;
  TGarde& operator=(const TGarde&) = delete;
  const T& Sauvegarde() const { return FSauvegarde; }

 private:
  T& FValeur;
  T FSauvegarde;
};

Integer Abs(Integer A) { return A < 0 ? -A : A; }

bool EstBlanc(char16_t c) { return c <= u' '; }

}  // namespace

String Rogner(const String& ATexte) {
  size_t d = 0, f = ATexte.size();
  while (d < f && EstBlanc(ATexte[d])) ++d;
  while (f > d && EstBlanc(ATexte[f - 1])) --f;
  return ATexte.substr(d, f - d);
}

void TDessinImp::EncadrerRect(TCanvas& C, const TRect& R, const TypeTraitsCellule& ATraits) {
  using enum TypeTraitCellule;
  if (ATraits.Contient(impTraitCadre)) {
    C.MoveTo(R.Left, R.Top);
    C.LineTo(R.Right, R.Top);
    C.LineTo(R.Right, R.Bottom);
    C.LineTo(R.Left, R.Bottom);
    C.LineTo(R.Left, R.Top);
    return;
  }
  if (ATraits.Contient(impTraitHaut)) TracerTrait(C, R.Left, R.Top, R.Right, R.Top);
  if (ATraits.Contient(impTraitDroite)) TracerTrait(C, R.Right, R.Top, R.Right, R.Bottom);
  if (ATraits.Contient(impTraitBas)) TracerTrait(C, R.Right, R.Bottom, R.Left, R.Bottom);
  if (ATraits.Contient(impTraitGauche)) TracerTrait(C, R.Left, R.Bottom, R.Left, R.Top);
}

void TDessinImp::PeindreRect(TCanvas& C, const TRect& R, TColor ACouleur) {
  TGarde brosse(C.Brush);
  C.Brush.Style = TBrushStyle::bsSolid;
  C.Brush.Color = ACouleur;
  C.FillRect(R);
}

void TDessinImp::PeindreRect(TCanvas& C, const TRect& R, TColor ACouleur, Integer ABord) {
  PeindreRect(C, {R.Left, R.Top, R.Right + ABord, R.Bottom + ABord}, ACouleur);
}

void TDessinImp::TracerTrait(TCanvas& C, Integer X1, Integer Y1, Integer X2, Integer Y2) {
  C.MoveTo(X1, Y1);
  C.LineTo(X2, Y2);
}

void TDessinImp::TracerTraitDeCouleur(TCanvas& C, Integer X1, Integer Y1, Integer X2, Integer Y2, TColor ACouleur,
                                      TPenStyle AStyle) {
  TGarde stylo(C.Pen);
  C.Pen.Color = ACouleur;
  C.Pen.Style = AStyle;
  TracerTrait(C, X1, Y1, X2, Y2);
}

void TDessinImp::DessinerEllipseSurCanvas(TCanvas& C, Integer X, Integer Y, Integer ARayonX, Integer ARayonY,
                                          TPenStyle AStyle, TColor ACouleurStylo, TColor ACouleurFond) {
  TGarde stylo(C.Pen);
  TGarde brosse(C.Brush);
  C.Pen.Style = AStyle;
  C.Pen.Color = ACouleurStylo;
  if (ACouleurFond == platform::clNone) {
    C.Brush.Style = TBrushStyle::bsClear;
  } else {
    C.Brush.Style = TBrushStyle::bsSolid;
    C.Brush.Color = ACouleurFond;
  }
  C.Ellipse({X - ARayonX, Y - ARayonY, X + ARayonX, Y + ARayonY});
}

void TDessinImp::DessinerCercleSurCanvas(TCanvas& C, Integer X, Integer Y, Integer ARayon, TPenStyle AStyle,
                                         TColor ACouleurStylo, TColor ACouleurFond) {
  DessinerEllipseSurCanvas(C, X, Y, ARayon, ARayon, AStyle, ACouleurStylo, ACouleurFond);
}

void TDessinImp::TracerHachureRect(TCanvas& C, const TRect& R, Integer AEspacement, TColor ACouleur,
                                   Integer AEpaisseur, Integer ADebut) {
  // Out-of-range values are brought into range so that the walk always ends.
  const Integer epaisseur = std::max(1, AEpaisseur);
  const Integer espacement = std::max(epaisseur, AEspacement);
  const Integer h = R.Height();
  TGarde stylo(C.Pen);
  C.Pen.Color = ACouleur;
  Integer a = R.Left + ADebut;
  Integer premiere = epaisseur;
  if (ADebut + epaisseur > espacement) {
    a = R.Left;
    premiere = ADebut + epaisseur - espacement;
  }
  const Integer saut = espacement - epaisseur + 1 > 0 ? espacement - epaisseur + 1 : 0;
  Integer restant = premiere;
  while (a <= R.Right + h) {
    const TPoint de = a <= R.Right ? TPoint{a, R.Top} : TPoint{R.Right, R.Top + a - R.Right};
    const TPoint a_ = a - R.Left <= h ? TPoint{R.Left, R.Top + a - R.Left} : TPoint{a - h, R.Bottom};
    TracerTrait(C, de.X, de.Y, a_.X, a_.Y);
    if (--restant > 0) {
      ++a;
    } else {
      a += std::max(1, saut);
      restant = epaisseur;
    }
  }
}

void TDessinImp::EncadrerParallelogramme(TCanvas& C, const TRect& R, double AAngle, double AFacteurHauteur,
                                         TColor ACouleur) {
  const double h = R.Height(), w = R.Width(), t = std::tan(AAngle * M_PI / 180), k = AFacteurHauteur;
  const Integer e = static_cast<Integer>(std::ceil(t * k * h));
  const Integer f = static_cast<Integer>(std::ceil(t * (k - 1) * h));
  const Integer bas1 = R.Bottom - static_cast<Integer>(std::ceil((k - 1) * h));
  const Integer bas2 = R.Bottom - static_cast<Integer>(std::ceil(k * h));
  const Integer l = static_cast<Integer>(w);
  C.Brush.Color = ACouleur;
  C.Brush.Style = TBrushStyle::bsSolid;
  C.Polygon({{R.Left + f, bas1}, {R.Left + e, bas2}, {R.Left + e + l, bas2}, {R.Left + f + l, bas1}});
}

TColor TDessinImp::CouleurTexteSurFond(TColor AFond) {
  return core::FondSombre(static_cast<std::uint32_t>(platform::CouleurRGB(AFond))) ? platform::clWhite
                                                                                   : platform::clBlack;
}

TColor TDessinImp::GetCouleurPalette(Integer AIndice) {
  static constexpr TColor kPalette[12] = {0xF0CAA6, 0xFF0000, 0x008000, 0x008080, 0x800000, 0x800080,
                                          0x808000, 0x0000FF, 0x00FF00, 0x00FFFF, 0x000080, 0xFF00FF};
  const Integer i = AIndice % 12;
  if (i < 0) return platform::clWhite;
  return kPalette[i];
}

TFont TDessinImp::CreerPoliceInclinee(const TFont& AModele, Integer AAngle) {
  TFont f = AModele;
  f.Escapement = AAngle;
  f.Orientation = AAngle;
  return f;
}

bool TDessinImp::AdapterResolutionFont(Integer APixelsParPouce, TFont& AFont) {
  if (AFont.PixelsPerInch == APixelsParPouce) return false;
  const Integer taille = AFont.Size();
  AFont.PixelsPerInch = APixelsParPouce;
  AFont.SetSize(taille);
  return true;
}

void TDessinImp::FixerPolice(TFont& AFont, const String& ANom, double ATaillePicas) {
  AFont.Name = ANom;
  AFont.Height = -ConvertisseurCourant().PicasEnPixelsY(ATaillePicas);
}

TRect TDessinImp::ReduireRect(const TRect& R, double ATaux) {
  const Integer dx = Arrondir((1 - ATaux) * R.Width() / 2), dy = Arrondir((1 - ATaux) * R.Height() / 2);
  TRect r{R.Left + dx, R.Top + dy, R.Right - dx, R.Bottom - dy};
  r.Right = std::max(r.Right, r.Left);
  r.Bottom = std::max(r.Bottom, r.Top);
  return r;
}

TRect TDessinImp::ReductionCarre(const TRect& R, double ARatio) {
  const Integer cote = std::min(Arrondir(ARatio * R.Height()), Arrondir(ARatio * R.Width()));
  TRect r{R.Left, R.Top, R.Left + cote, R.Top + cote};
  if (cote < R.Width()) r.Left = R.Left + (R.Width() - cote) / 2, r.Right = r.Left + cote;
  if (cote < R.Height()) r.Top = R.Top + (R.Height() - cote) / 2, r.Bottom = r.Top + cote;
  return r;
}

TRect TDessinImp::GetRectangleLimiteImage(const TRect& R, Integer ALargeurImage, Integer AHauteurImage) {
  if (ALargeurImage <= 0 || AHauteurImage <= 0) return R;
  const double echelle = std::min(static_cast<double>(R.Width()) / ALargeurImage,
                                  static_cast<double>(R.Height()) / AHauteurImage);
  const Integer l = static_cast<Integer>(ALargeurImage * echelle), h = static_cast<Integer>(AHauteurImage * echelle);
  const Integer x = R.Left + (R.Width() - l) / 2, y = R.Top + (R.Height() - h) / 2;
  return {x, y, x + l, y + h};
}

void TDessinImp::DessinerImageSurCanvas(TCanvas& C, const TRect& R, std::string_view AImage, bool AGris,
                                        TColor ACouleurFond) {
  if (AImage.empty()) return;
  const TColor fond = ACouleurFond == platform::clNone ? C.Brush.Color : ACouleurFond;
  platform::TImagePixels image;
  const std::string raison = platform::DecoderImage(AImage, fond, image);
  if (!raison.empty()) {
    core::AjouterEvenementJournaux(u"Impression", core::kPrioriteAvertissement, 1,
                                   u"Image illisible, non imprimée : " + platform::Utf8VersUtf16(raison),
                                   u"Impression");
    return;
  }
  if (AGris)
    for (uint32_t& p : image.Pixels) {
      const double g = 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF);
      const uint32_t v = static_cast<uint32_t>(std::clamp(Arrondir(g), 0, 255));
      p = 0xFF000000u | (v << 16) | (v << 8) | v;
    }
  DessinerImage(C, R, image);
}

void TDessinImp::DessinerImage(TCanvas& C, const TRect& R, const platform::TImagePixels& ABitmap) {
  if (ABitmap.Pixels.size() != static_cast<size_t>(ABitmap.Largeur) * static_cast<size_t>(ABitmap.Hauteur)) return;
  C.StretchPixels(R, ABitmap.Largeur, ABitmap.Hauteur, ABitmap.Pixels.data());
}

String TDessinImp::CouperTexte(TCanvas& C, const String& ATexte, Integer ALargeurMax, const String& AMarqueur) {
  String court = ATexte, resultat = ATexte;
  while (!court.empty() && C.TextWidth(resultat) > ALargeurMax) {
    court.pop_back();
    resultat = court + AMarqueur;
  }
  return resultat;
}

void TDessinImp::EcrireTexte(TCanvas& C, const TRect& R, const String& ATexte, Integer AHorizontal,
                             Integer AVertical, bool ACouper, const String& AMarqueur) {
  if (R.Vide()) return;
  const String texte = ACouper ? CouperTexte(C, ATexte, R.Width(), AMarqueur) : ATexte;
  const platform::TSize e = C.TextExtent(texte);
  const bool quart = C.Font.Orientation == 900;
  Integer y = R.Top, x = R.Left;
  if (AVertical == 1) y = R.Bottom - e.cy;
  if (AVertical == 2) y = quart ? (R.Top + R.Bottom + e.cx) / 2 : (R.Top + R.Bottom - e.cy) / 2;
  if (AHorizontal == 1) x = R.Right - e.cx;
  if (AHorizontal == 2) x = quart ? (R.Left + R.Right - e.cy) / 2 : (R.Left + R.Right - e.cx) / 2;
  TGarde brosse(C.Brush);
  C.Brush.Style = TBrushStyle::bsClear;
  C.TextOut(x, y, texte);
}

void TDessinImp::EcrireTexteAjuste(TCanvas& C, const TRect& R, const String& ATexte, Integer ATailleMin,
                                   Integer AHorizontal, Integer AVertical, bool ACouper, const String& AMarqueur) {
  if (R.Vide()) return;
  TGarde hauteur(C.Font.Height);
  if (ATailleMin > 0) C.Font.Height = -std::max(CalculerTaillePolice(C, R, ATexte), ATailleMin);
  EcrireTexte(C, R, ATexte, AHorizontal, AVertical, ACouper, AMarqueur);
}

void TDessinImp::EcrireTexteVertical(TCanvas& C, const TRect& R, const String& ATexte, Integer AHorizontal,
                                     Integer AVertical, bool ACouper, const String& AMarqueur) {
  if (R.Vide()) return;
  const String texte = ACouper ? CouperTexte(C, ATexte, R.Height(), AMarqueur) : ATexte;
  TGarde police(C.Font);
  TGarde brosse(C.Brush);
  C.Font.Escapement = C.Font.Orientation = 900;
  C.Font.Pitch = platform::TFontPitch::fpFixed;
  const platform::TSize e = C.TextExtent(texte);
  Integer y = R.Top + e.cx, x = R.Left;
  if (AVertical == 1) y = R.Bottom;
  if (AVertical == 2) y = (R.Top + R.Bottom) / 2 + e.cx / 2;
  if (AHorizontal == 1) x = R.Right - e.cy;
  if (AHorizontal == 2) x = (R.Left + R.Right) / 2 - e.cy / 2;
  C.Brush.Style = TBrushStyle::bsClear;
  C.TextOut(x, y, texte);
}

void TDessinImp::EcrireTexteVerticalAjuste(TCanvas& C, const TRect& R, const String& ATexte, Integer ATailleMin,
                                           Integer AHorizontal, Integer AVertical, bool ACouper,
                                           const String& AMarqueur) {
  if (R.Vide()) return;
  TGarde hauteur(C.Font.Height);
  if (ATailleMin > 0) C.Font.Height = -std::max(CalculerTaillePolice(C, R, ATexte, true), ATailleMin);
  EcrireTexteVertical(C, R, ATexte, AHorizontal, AVertical, ACouper, AMarqueur);
}

void TDessinImp::EcrireTextesDroiteEtGaucheAjustes(TCanvas& C, const TRect& R, const String& ADroite,
                                                   const String& AGauche, Integer ATailleMin, Integer AVertical) {
  if (R.Vide()) return;
  const double ratio =
      static_cast<double>(C.TextWidth(AGauche) + C.TextWidth(ADroite) + C.TextWidth(u" ")) / R.Width();
  if (ratio > 0.999)
    C.Font.Height = -std::max(static_cast<Integer>(std::floor(Abs(C.Font.Height) / ratio)), Abs(ATailleMin));
  if (!AGauche.empty()) {
    TRect g = R;
    const Integer reserve = C.TextWidth(ADroite) + C.TextWidth(u" ");
    if (g.Right - reserve > g.Left) g.Right -= reserve;
    EcrireTexte(C, g, AGauche, 0, AVertical, true, u".");
  }
  if (!ADroite.empty()) EcrireTexte(C, R, ADroite, 1, AVertical, true, u".");
}

bool TDessinImp::EcrireTexteMultiligne(TCanvas& C, const TRect& R, const String& ATexte, Integer AHorizontal,
                                       Integer AVertical, Integer AInterligne, const String& ASeparateur,
                                       const String& AMarqueur) {
  const Integer hl = Abs(C.Font.Height) + AInterligne;
  if (hl <= 0 || R.Vide()) return false;
  const Integer n = R.Height() / hl;
  if (n == 0 || Rogner(ATexte).empty()) return false;
  std::vector<String> lignes;
  if (!DecomposerTexte(C, ATexte, R.Width(), u" ", &lignes)) {
    TRect bande = R;
    if (AVertical == 0) bande.Bottom = std::min(R.Bottom, R.Top + hl);
    if (AVertical == 1) bande.Top = std::max(R.Top, R.Bottom - hl);
    EcrireTexte(C, bande, ATexte, AHorizontal, 2, true, AMarqueur);
    return false;
  }
  if (static_cast<Integer>(lignes.size()) > n) {
    lignes[n - 1] += ASeparateur + lignes[n];
    lignes.resize(n);
  }
  const Integer compte = static_cast<Integer>(lignes.size());
  TRect zone = R;
  Integer vertical = AVertical;
  if (AVertical == 2) {
    const Integer total = compte * hl;
    zone.Top = R.Top + (R.Height() - total) / 2;
    zone.Bottom = zone.Top + total;
    vertical = 0;
  }
  for (Integer i = 0; i < compte; ++i) {
    TRect bande = zone;
    if (vertical == 1) {
      bande.Bottom = zone.Bottom - (compte - i - 1) * hl;
      bande.Top = std::max(zone.Top, bande.Bottom - hl);
    } else {
      bande.Top = zone.Top + i * hl;
      bande.Bottom = std::min(zone.Bottom, bande.Top + hl);
    }
    EcrireTexte(C, bande, lignes[i], AHorizontal, 2, true, AMarqueur);
  }
  return true;
}

void TDessinImp::EcrireTexteIncline(TCanvas& C, const TRect& R, const String& ATexte, double AAngle) {
  TGarde police(C.Font);
  C.Font = CreerPoliceInclinee(C.Font, Arrondir(AAngle * 10));
  C.TextOut(R.Left, R.Bottom - Abs(C.Font.Height), ATexte);
}

void TDessinImp::EcrireTexteAvecAngle(TCanvas& C, const TRect& R, const String& ATexte, double AAngle,
                                      Integer AHorizontal) {
  TGarde police(C.Font);
  TGarde brosse(C.Brush);
  C.Font.Escapement = C.Font.Orientation = static_cast<Integer>(std::ceil(AAngle * 10));
  C.Font.Pitch = platform::TFontPitch::fpFixed;
  C.Brush.Style = TBrushStyle::bsClear;
  const Integer d = C.TextHeight(u"T") / 2;
  Integer x = R.Left + d;
  if (AHorizontal == 1) x = R.Right - (3 * d) / 2;
  if (AHorizontal == 2) x = R.Left + (R.Width() - d) / 2;
  C.TextOut(x, R.Bottom - d, ATexte);
}

Integer TDessinImp::CalculerTaillePolice(TCanvas& C, const TRect& R, const String& ATexte, bool AVertical) {
  if (R.Vide()) return 0;
  TGarde hauteur(C.Font.Height);
  const Integer epaisseur = AVertical ? R.Width() : R.Height();
  const Integer longueur = AVertical ? R.Height() : R.Width();
  if (epaisseur < Abs(C.Font.Height)) C.Font.Height = -epaisseur;
  Integer h = Abs(C.Font.Height);
  const Integer l = C.TextWidth(ATexte);
  if (l <= longueur || l == 0) return std::max(1, h);
  h = std::max(1, static_cast<Integer>(std::floor(static_cast<double>(longueur) / l * h)));
  C.Font.Height = -h;
  return C.TextWidth(ATexte) > longueur ? std::max(1, h - 1) : h;
}

Integer TDessinImp::CalculerTaillePoliceAvecAngle(TCanvas& C, const TRect& R, const String& ATexte, double AAngle) {
  if (R.Vide()) return 0;
  TGarde police(C.Font);
  while (true) {
    C.Font.Height = -CalculerTaillePolice(C, R, ATexte);
    const platform::TSize e = C.TextExtent(ATexte);
    if (e.cx <= 0 || Abs(C.Font.Height) <= 1) break;
    const double hypo = std::sqrt(double(e.cx) * e.cx + double(e.cy) * e.cy);
    const Integer hr = Arrondir(hypo * std::sin(std::atan(double(e.cy) / e.cx) + AAngle * M_PI / 180));
    if (hr <= R.Height() || C.Font.Size() <= 1) break;
    const Integer avant = Abs(C.Font.Height);
    C.Font.SetSize(C.Font.Size() - 1);
    if (Abs(C.Font.Height) >= avant) break;
  }
  return -Abs(C.Font.Height);
}

Integer TDessinImp::CalculerTaillePoliceMultiLigne(TCanvas& C, Integer ALargeur, const std::vector<String>& ALignes) {
  if (ALignes.empty()) return Abs(C.Font.Height);
  const String* large = &ALignes[0];
  Integer lmax = -1;
  for (const String& l : ALignes) {
    const Integer w = C.TextWidth(l);
    if (w > lmax) lmax = w, large = &l;
  }
  return CalculerTaillePolice(C, {0, 0, ALargeur, Abs(C.Font.Height) + 1}, *large);
}

bool TDessinImp::DecomposerTexte(TCanvas& C, const String& ATexte, Integer ALargeurMax, const String& ASeparateurs,
                                 std::vector<String>* ALignes) {
  if (!ALignes) return false;
  String courant = Rogner(ATexte), reste;
  if (courant.empty()) {
    ALignes->push_back(String());
    return true;
  }
  bool resultat = true;
  auto tient = [&](const String& t) { return C.TextWidth(t) <= ALargeurMax; };
  while (true) {
    // A lone character is a line even when too wide: the walk must end.
    if (courant.empty() || courant.size() == 1 || tient(courant)) {
      if (!courant.empty()) ALignes->push_back(courant);
      if (reste.empty()) return resultat;
      courant = std::move(reste);
      reste.clear();
      continue;
    }
    size_t pos = courant.find_last_of(ASeparateurs);
    if (pos == courant.size() - 1 && courant.size() > 1)
      pos = String(courant.substr(0, courant.size() - 1)).find_last_of(ASeparateurs);
    String mot = pos == String::npos ? courant : Rogner(courant.substr(pos + 1));
    String tete = pos == String::npos ? String() : Rogner(courant.substr(0, pos));
    if (mot.empty()) return false;
    if (!tient(mot) && tient(tete)) {
      // The word alone is too wide: broken inside, at blanks first, else by characters.
      String restant = courant, deplace;
      while (!restant.empty() && !tient(restant)) {
        const size_t b = restant.find_last_of(u' ');
        if (b == String::npos || b == restant.size() - 1) {
          deplace.insert(deplace.begin(), restant.back());
          restant.pop_back();
        } else {
          deplace = restant.substr(b + 1) + (deplace.empty() ? u"" : u" ") + deplace;
          restant = Rogner(restant.substr(0, b));
        }
      }
      if (restant.empty()) {
        // Not even one character fits: one per line, so that the walk ends.
        restant = deplace.substr(0, 1);
        deplace.erase(0, 1);
      }
      mot = std::move(deplace);
      tete = std::move(restant);
      resultat = false;
    }
    if (!mot.empty()) reste = reste.empty() ? mot : mot + u" " + reste;
    courant = std::move(tete);
  }
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(TCanvas& C, const String& ATexte, Integer ALargeurMax,
                                                  const String& ASeparateurs, std::vector<String>* ALignes) {
  if (!ALignes) return false;
  const String texte = Rogner(ATexte);
  bool tous = true;
  size_t debut = 0;
  while (true) {
    const size_t fin = texte.find(u"\r\n", debut);
    const String paragraphe = texte.substr(debut, fin == String::npos ? String::npos : fin - debut);
    if (!DecomposerTexte(C, paragraphe, ALargeurMax, ASeparateurs, ALignes)) tous = false;
    if (fin == String::npos) break;
    debut = fin + 2;
  }
  return tous;
}

}  // namespace print
