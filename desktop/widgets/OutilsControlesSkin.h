#pragma once
// What the program's skinned controls share: a skin font model laid on a
// widget, a picture's transparent colour made see-through, a caption as
// shown without its mnemonic marks, and Windows-style rectangles.
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include "desktop/widgets/KxbsSkinData.h"
#include "core/Types.h"

namespace desktop::widgets {

// The model's name, size and style where they differ, and its colour (a
// QFont has none) into ACouleur when it has one.
void AppliquerModeleFont(QWidget* AControle, const TModeleFont& AModele, core::Integer& ACouleur);
// AImage in ARGB32 with alpha 0 where it has ACouleurTransparente.
QImage AvecTransparence(const QImage& AImage, core::Integer ACouleurTransparente);
// "&x" shows x underlined, "&&" a literal "&".
QString SansMnemonique(const QString& ACaption);
// The rectangle (left, top, right, bottom), right and bottom exclusive.
inline QRect RectW(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }

}  // namespace desktop::widgets
