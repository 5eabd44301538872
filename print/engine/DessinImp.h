#pragma once
// Stateless drawing operations of the report engine on a canvas: frames,
// fills, lines, ellipses, hatching, images, and text that is cut, fitted to
// a rectangle, rotated, wrapped on several lines or written vertically.
// Every operation that changes the pen, the brush or the font puts it back.
// Alignments: horizontal 0 left, 1 right, 2 centre; vertical 0 top,
// 1 bottom, 2 centre. Text operations on empty rectangles draw nothing.
#include <string>
#include <string_view>
#include <vector>

#include "core/Ensemble.h"
#include "core/Types.h"
#include "platform/Canvas.h"
#include "platform/Png.h"

namespace print {

using core::Integer;
using core::String;
using platform::TCanvas;
using platform::TColor;
using platform::TFont;
using platform::TRect;

enum class TypeUniteImp : uint8_t { impCentimetre, impPixel, impInch };
enum class TypeTraitCellule : uint8_t { impTraitHaut, impTraitBas, impTraitGauche, impTraitDroite, impTraitCadre };
using TypeTraitsCellule = core::TEnsemble<TypeTraitCellule, 0, 4>;

class TDessinImp {
 public:
  static void EncadrerRect(TCanvas& C, const TRect& R, const TypeTraitsCellule& ATraits);
  static void PeindreRect(TCanvas& C, const TRect& R, TColor ACouleur);
  static void PeindreRect(TCanvas& C, const TRect& R, TColor ACouleur, Integer ABord);
  static void TracerTrait(TCanvas& C, Integer X1, Integer Y1, Integer X2, Integer Y2);
  static void TracerTraitDeCouleur(TCanvas& C, Integer X1, Integer Y1, Integer X2, Integer Y2, TColor ACouleur,
                                   platform::TPenStyle AStyle);
  static void DessinerEllipseSurCanvas(TCanvas& C, Integer X, Integer Y, Integer ARayonX, Integer ARayonY,
                                       platform::TPenStyle AStyle, TColor ACouleurStylo, TColor ACouleurFond);
  static void DessinerCercleSurCanvas(TCanvas& C, Integer X, Integer Y, Integer ARayon, platform::TPenStyle AStyle,
                                      TColor ACouleurStylo, TColor ACouleurFond);
  // A thickness below 1 takes 1, a spacing below the thickness takes it.
  static void TracerHachureRect(TCanvas& C, const TRect& R, Integer AEspacement, TColor ACouleur, Integer AEpaisseur,
                                Integer ADebut);
  static void EncadrerParallelogramme(TCanvas& C, const TRect& R, double AAngle, double AFacteurHauteur,
                                      TColor ACouleur);
  static TColor CouleurTexteSurFond(TColor AFond);
  static TColor GetCouleurPalette(Integer AIndice);
  static TFont CreerPoliceInclinee(const TFont& AModele, Integer AAngle);
  static bool AdapterResolutionFont(Integer APixelsParPouce, TFont& AFont);
  static void FixerPolice(TFont& AFont, const String& ANom, double ATaillePicas);
  static TRect ReduireRect(const TRect& R, double ATaux);
  static TRect ReductionCarre(const TRect& R, double ARatio);
  static TRect GetRectangleLimiteImage(const TRect& R, Integer ALargeurImage, Integer AHauteurImage);
  // The bitmap's pixels (0x00RRGGBB, the high byte ignored) stretched over
  // the rectangle, replacing what was there.
  static void DessinerImage(TCanvas& C, const TRect& R, const platform::TImagePixels& ABitmap);
  // The file's bytes (PNG or JPEG); an unreadable image is journalled and skipped.
  static void DessinerImageSurCanvas(TCanvas& C, const TRect& R, std::string_view AImage, bool AGris,
                                     TColor ACouleurFond);

  // The text cut to the width, the marker appended where it is cut.
  static String CouperTexte(TCanvas& C, const String& ATexte, Integer ALargeurMax, const String& AMarqueur);
  static void EcrireTexte(TCanvas& C, const TRect& R, const String& ATexte, Integer AHorizontal, Integer AVertical,
                          bool ACouper = false, const String& AMarqueur = u"...");
  static void EcrireTexteAjuste(TCanvas& C, const TRect& R, const String& ATexte, Integer ATailleMin,
                                Integer AHorizontal, Integer AVertical, bool ACouper = false,
                                const String& AMarqueur = u"...");
  static void EcrireTexteVertical(TCanvas& C, const TRect& R, const String& ATexte, Integer AHorizontal,
                                  Integer AVertical, bool ACouper = false, const String& AMarqueur = u"...");
  static void EcrireTexteVerticalAjuste(TCanvas& C, const TRect& R, const String& ATexte, Integer ATailleMin,
                                        Integer AHorizontal, Integer AVertical, bool ACouper = false,
                                        const String& AMarqueur = u"...");
  static void EcrireTextesDroiteEtGaucheAjustes(TCanvas& C, const TRect& R, const String& ADroite,
                                                const String& AGauche, Integer ATailleMin, Integer AVertical);
  static bool EcrireTexteMultiligne(TCanvas& C, const TRect& R, const String& ATexte, Integer AHorizontal,
                                    Integer AVertical, Integer AInterligne, const String& ASeparateur,
                                    const String& AMarqueur);
  static void EcrireTexteIncline(TCanvas& C, const TRect& R, const String& ATexte, double AAngle);
  static void EcrireTexteAvecAngle(TCanvas& C, const TRect& R, const String& ATexte, double AAngle,
                                   Integer AHorizontal);
  static Integer CalculerTaillePolice(TCanvas& C, const TRect& R, const String& ATexte, bool AVertical = false);
  static Integer CalculerTaillePoliceAvecAngle(TCanvas& C, const TRect& R, const String& ATexte, double AAngle);
  static Integer CalculerTaillePoliceMultiLigne(TCanvas& C, Integer ALargeur, const std::vector<String>& ALignes);
  // Wraps into the lines (appended); false without a list or when a word had to be broken.
  static bool DecomposerTexte(TCanvas& C, const String& ATexte, Integer ALargeurMax, const String& ASeparateurs,
                              std::vector<String>* ALignes);
  static bool DecomposerTexteAvecRetourChariot(TCanvas& C, const String& ATexte, Integer ALargeurMax,
                                               const String& ASeparateurs, std::vector<String>* ALignes);
};

// Text without its leading and trailing blanks (characters up to the space).
String Rogner(const String& ATexte);

}  // namespace print
