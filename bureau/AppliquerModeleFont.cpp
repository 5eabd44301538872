#include "bureau/AppliquerModeleFont.h"

#include <QFont>

namespace bureau {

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

}  // namespace bureau
