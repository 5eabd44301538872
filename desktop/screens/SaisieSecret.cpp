#include "desktop/screens/SaisieSecret.h"

#include <QKeyEvent>

namespace desktop::screens {

const QString& TSaisieSecret::Masque() {
  static const QString masque(8, QChar(0x25CF));
  return masque;
}

TSaisieSecret::TSaisieSecret(QLineEdit& AEdit, core::Integer ALongueurMax, std::function<bool()> ADefini,
                             std::function<void(const core::TypeMotDePasseCrypte&)> AStocker)
    : QObject(&AEdit), FEdit(AEdit), FDefini(std::move(ADefini)), FStocker(std::move(AStocker)) {
  FEdit.setEchoMode(QLineEdit::Password);
  FEdit.setMaxLength(ALongueurMax);
  FEdit.installEventFilter(this);
  // Only the user's edits count: a text set by the program is not typed.
  connect(&FEdit, &QLineEdit::textEdited, this, [this] { FModifie = true; });
  connect(&FEdit, &QLineEdit::editingFinished, this, [this] { Valider(); });
  Afficher();
}

void TSaisieSecret::Afficher() {
  FEdit.setPlaceholderText(FDefini && FDefini() ? Masque() : QString());
  if (!FModifie) FEdit.clear();
}

void TSaisieSecret::Valider() {
  if (!FModifie) return;
  FModifie = false;
  const core::String texte = FEdit.text().toStdU16String();
  // The clear text leaves the edit before anything else runs.
  FEdit.clear();
  if (FStocker) FStocker(core::ChaineVersMotDePasseCrypteExact(texte));
  Afficher();
}

bool TSaisieSecret::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == &FEdit && AEvenement->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
    if (FEdit.text().isEmpty() && (touche == Qt::Key_Delete || touche == Qt::Key_Backspace)) {
      FEdit.setPlaceholderText(QString());
      FModifie = true;
    }
    // Tab leaves the edit, which validates it.
  }
  return QObject::eventFilter(AObjet, AEvenement);
}

}  // namespace desktop::screens
