#pragma once
// The arithmetic of the skinned buttons, check boxes and radio buttons,
// without a toolkit: the notched window shape of a control, where a button
// places its glyph and caption, the dotted outline's pixels, which glyph of
// a strip a button shows, its automatic width, and the check box's sizes
// and next state. The desktop library draws from these.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"

namespace desktop::rules {

// Kind 1 shape of a W by H control: the full rectangle minus these ten
// notches (right and bottom exclusive); the left corners lose a two-pixel
// step, the right ones a three-pixel step.
std::array<platform::TRect, 10> EncochesRegionControle(int32_t ALargeur, int32_t AHauteur);
// Whether pixel (x, y) lies in the kind 1 shape.
bool DansRegionEncochee(int32_t ALargeur, int32_t AHauteur, int32_t x, int32_t y);

enum class TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

struct TDispositionBouton {
  platform::TPoint Glyphe, Texte;
  friend bool operator==(const TDispositionBouton&, const TDispositionBouton&) = default;
};
// Glyph and caption positions in ARect; margin -1 centres both, the halves
// truncating toward zero.
TDispositionBouton CalculerDispositionBouton(TButtonLayout ALayout, const platform::TRect& ARect, int32_t AGW,
                                             int32_t AGH, int32_t ATW, int32_t ATH, int32_t AMarge,
                                             int32_t AEspacement);

// The pixels of a dotted outline: a clockwise walk from the top-left corner
// with the right and bottom coordinates on the outline, one pixel every
// second step (the first one when ADebut). Nothing for an empty width or height.
std::vector<platform::TPoint> PointsCadrePointille(const platform::TRect& ARect, bool ADebut);

// The glyph (from 1) of a strip of ANombre that a button shows.
int32_t NumeroGlyphe(bool ADown, bool AHot, bool AEnabled, int32_t ANombre);

// The automatic width of a button: its caption plus 30 below 26 characters,
// plus 60 from there, and at least 75.
int32_t LargeurBoutonCharte(int32_t ALargeurTexte, int32_t ANombreCaracteres);

// A check box's state after a click.
enum class TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };
TCheckBoxState EtatSuivantCaseACocher(TCheckBoxState AEtat, bool AAllowGrayed);

// The size a check box (or radio button) takes for its caption: ABoite is
// the box's width (or the circle's diameter), AHauteurBoite its height.
struct TTailleCaseACocher {
  int32_t Largeur = 0, Hauteur = 0;
  friend bool operator==(const TTailleCaseACocher&, const TTailleCaseACocher&) = default;
};
// Check box: width text + box + 14, minus 12 for an empty caption; height
// max(box height, text height + 2) + 4.
TTailleCaseACocher TailleCaseACocher(int32_t ALargeurTexte, int32_t AHauteurTexte, int32_t ABoite,
                                     int32_t AHauteurBoite, bool ATexteVide);
// Radio button: width text + diameter + 12, no empty-caption case.
TTailleCaseACocher TailleBoutonRadio(int32_t ALargeurTexte, int32_t AHauteurTexte, int32_t ADiametre);

// The box and mark sizes of a check box kept consistent: the box at least
// 4 high and 5 wide, the mark at least 2 high and 3 wide, the box always 2
// more than the mark where one of them would be outgrown.
struct TDimensionsCoche {
  int32_t HauteurCadre = 11, LargeurCadre = 11, HauteurCoche = 7, LargeurCoche = 7;
  void SetHauteurCadre(int32_t v);
  void SetLargeurCadre(int32_t v);
  void SetHauteurCoche(int32_t v);
  void SetLargeurCoche(int32_t v);
};

}  // namespace desktop::rules
