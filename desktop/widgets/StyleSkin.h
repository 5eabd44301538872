#pragma once
// The Qt style of the skins: finds a skin entry by name and draws one of its
// picture rectangles into a target, the fixed ends (the entry's anchors) at
// their size and the middle as the resize mode says. Skinned widgets paint
// through it; a widget without skin data gets the base style's drawing.
#include <QProxyStyle>

#include "desktop/rules/FichierSkin.h"

namespace desktop::widgets {

class TKxbsSkinData;

enum class TEtatSkin : uint8_t { Normal, Actif, Enfonce, Desactive };

class TStyleSkin : public QProxyStyle {
 public:
  // Over Fusion.
  TStyleSkin();

  // The state's rectangle, the normal one when the state has none.
  static const desktop::rules::TRectSkin& RectangleEtat(const desktop::rules::TEntreeSkin& AEntree, TEtatSkin AEtat);
  // The state's rectangle (the normal one when the state has none), the
  // transparent colour showing through. False when nothing was drawn.
  static bool DessinerEntree(QPainter& APainter, const TKxbsSkinData& ASkinData, const desktop::rules::TEntreeSkin& AEntree,
                             TEtatSkin AEtat, const QRect& ACible);
  static bool DessinerEntree(QPainter& APainter, const TKxbsSkinData& ASkinData, core::StringView ANom,
                             TEtatSkin AEtat, const QRect& ACible);
  // One rectangle of the entry's picture into ACible, in AMode, with the
  // given fixed ends (in the picture's pixels); mode "fixe" draws it at its size.
  struct TBoutsFixes {
    int Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  };
  static bool DessinerRectangle(QPainter& APainter, const TKxbsSkinData& ASkinData,
                                const desktop::rules::TEntreeSkin& AEntree, const desktop::rules::TRectSkin& ARect,
                                desktop::rules::TModeRedimensionnement AMode, const TBoutsFixes& ABouts,
                                const QRect& ACible);

  // Push-button panels take the "button" entry of the widget's skin data.
  void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                     const QWidget* AWidget = nullptr) const override;
};

}  // namespace desktop::widgets
