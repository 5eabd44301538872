#pragma once
// The drawing routines under every skinned control, over QPainter and
// QFontMetrics: sizing buttons and combo boxes to their texts, a parent's
// background under a control, gradients and hatching, texts drawn in a
// rectangle or a cell (always without prefix processing: "&" is shown as it
// is), engraved texts, and texts and paths shortened to a width.
//
// Where the Windows original sent the parent an erase-background and a paint
// message on the control's device context, DoTrans renders the parent's
// region under the control off-screen (QWidget::render); ordinary painting
// needs none of it, Qt composing a widget without its own background over
// its parent.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/Types.h"
#include "desktop/rules/OutilsDessin.h"

class QComboBox;

namespace desktop::widgets {

inline constexpr core::Integer clBtnHighlight = static_cast<core::Integer>(0x80000014);
inline constexpr core::Integer clNone = 0x1FFFFFFF;
inline constexpr core::Integer clRed = 0x0000FF;
inline constexpr core::Integer clYellow = 0x00FFFF;

// The text-format flags of the drawing routines (the platform's values).
using TFormatTexte = uint16_t;
inline constexpr TFormatTexte DT_LEFT = 0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
                              DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40,
                              DT_NOPREFIX = 0x800;
// The QPainter::drawText flags of a format; never Qt::TextShowMnemonic.
int DrapeauxQt(TFormatTexte AFormat);

// A width function over a font's metrics, for the toolkit-free routines.
desktop::rules::TLargeurTexte LargeurSelon(const QFontMetrics& AMetriques);
inline QString VersQString(core::StringView s) {
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

class TKxRetaillageObjet {
 public:
  // House style: "Arial" bold 8 and height 20. Width: 25 plus the widest
  // of the items and, when none is selected, the current text.
  static void RetaillerComboFonctionContenu(QComboBox* ACombo, bool ASelonCharte);
  // House style: "Arial" 8, height 26, width the text plus 30 but at least
  // 75; otherwise the text's width in the button's font.
  static void RetaillerBoutonPourTexte(QWidget* ABouton, const QString& ATexte, bool ASelonCharte);
  static int LargeurTexteSelonPolice(const QFont& APolice, const QString& ATexte);
  static int HauteurTexteSelonPolice(const QFont& APolice, const QString& ATexte);
};

class TKxDessinerObjet {
 public:
  // The parent's pixels under AControl, drawn at the painter's origin: its
  // background only, or with APaint its own painting too (not its other
  // children). Nothing without a parent.
  static void DoTrans(QPainter* APainter, QWidget* AControl, bool APaint);
  // n colours over ARect's size from the device origin, n - 1 bands.
  static void DrawGradient(QPainter* APainter, const QRect& ARect, const std::vector<core::Integer>& ACouleurs,
                           bool AHorizontal);
  static void DessinerHachures(QImage& ABitmap, const QRect& ARect, int AEspacement, int AEpaisseur,
                               core::Integer ACouleur);
};

class TKxEcrireTexte {
 public:
  static void AfficherChaineDansCanvas(QPainter* APainter, const QRect& ARect, const QString& AText,
                                       TFormatTexte AFormat);
  static QString DoublerEperluette(const QString& ACaption);
  // Without metrics (no canvas) nothing changes.
  static void Truncate(QString& AChaine, const QFontMetrics* AMetriques, int ATaille,
                       const QString& AStrAAjouterSiDepassement);
  static QString TruncatePath(const QString& APath, const QFontMetrics* AMetriques, int ATaille);
};

// A picture whose pixels of AClef become fully transparent (ARGB32).
QImage AvecCouleurTransparente(const QImage& AImage, const QColor& AClef);

// White or black text for a background; a system colour is resolved first.
core::Integer CouleurTexteContrastee(core::Integer AFond);
// The rectangle filled with the painter's brush, the text drawn inset by the
// margins on the left and right and at the top only.
void DessinerTexteDansCellule(QPainter* APainter, const QRect& ARect, int AMargeHorizontale, int AMargeVerticale,
                              const QString& ATexte, TFormatTexte AFormat);
// As AfficherChaineDansCanvas, the centring kept with word breaking.
void DessinerTexteDansRect(QPainter* APainter, const QRect& ARect, const QString& ATexte, TFormatTexte AFormat);
// Word-wrapped and centred; engraved (highlight one pixel down-right, then
// shadow) when not AActif.
void DessinerTexteEnRelief(QPainter* APainter, const QRect& ARect, const QString& ATexte, bool AActif);
// The widest line of a text cut at CR LF; 0 without metrics.
int LargeurMaxLignes(const QFontMetrics* AMetriques, const QString& ATexte);

}  // namespace desktop::widgets
