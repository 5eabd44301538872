#include "desktop/widgets/OutilsControlesSkin.h"

#include <QFont>

#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

void AppliquerModeleFont(QWidget* AControle, const TModeleFont& AModele, core::Integer& ACouleur) {
  if (!AControle) return;
  const QFont& m = AModele.Font;
  QFont police = AControle->font();
  if (police.family() != m.family()) police.setFamily(m.family());
  if (m.pointSize() > 0 && police.pointSize() != m.pointSize()) police.setPointSize(m.pointSize());
  police.setBold(m.bold());
  police.setItalic(m.italic());
  police.setUnderline(m.underline());
  police.setStrikeOut(m.strikeOut());
  if (police != AControle->font()) AControle->setFont(police);
  if (AModele.Couleur) ACouleur = *AModele.Couleur;
}

QImage AvecTransparence(const QImage& AImage, core::Integer ACouleurTransparente) {
  QImage i = AImage.convertToFormat(QImage::Format_ARGB32);
  const QRgb t = VersQColor(ACouleurTransparente).rgb() & 0xFFFFFF;
  for (int y = 0; y < i.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(i.scanLine(y));
    for (int x = 0; x < i.width(); ++x)
      if ((ligne[x] & 0xFFFFFF) == t) ligne[x] = 0;
  }
  return i;
}

QString SansMnemonique(const QString& s) {
  QString r;
  r.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == QLatin1Char('&') && i + 1 < s.size()) ++i;
    r += s[i];
  }
  return r;
}

}  // namespace desktop::widgets
