#include "desktop/screens/ChampsIdentification.h"

#include <QKeyEvent>

namespace desktop::screens {

void MajusculesDans(QLineEdit* AChamp) {
  const QString majuscules = AChamp->text().toUpper();
  if (majuscules != AChamp->text()) AChamp->setText(majuscules);
}

bool FiltrerChampsIdentification(QObject* AObjet, QEvent* e, QLineEdit* ALogin, QLineEdit* AMotDePasse,
                                 QWidget* AValider) {
  if (AObjet != ALogin && AObjet != AMotDePasse) return false;
  if (e->type() == QEvent::FocusOut) {
    MajusculesDans(static_cast<QLineEdit*>(AObjet));
    return false;
  }
  if (e->type() != QEvent::KeyPress) return false;
  const int touche = static_cast<QKeyEvent*>(e)->key();
  if (touche != Qt::Key_Return && touche != Qt::Key_Enter) return false;
  (AObjet == ALogin ? static_cast<QWidget*>(AMotDePasse) : AValider)->setFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace desktop::screens
