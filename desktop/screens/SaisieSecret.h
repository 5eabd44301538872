#pragma once
// A password edit over a stored secret that never holds the secret's clear
// text: with a secret stored it is empty and shows a fixed mask as its
// placeholder. Left untouched, nothing is stored; typed text is stored
// encoded, its case kept, when the edit is left or Enter or Tab ends it; an
// edit emptied (typed then erased, or Delete or Backspace on the mask)
// stores the empty secret. After storing, the edit is empty again.
#include <QLineEdit>
#include <QObject>
#include <functional>

#include "core/Type_MotDePasseCrypte.h"

namespace desktop::screens {

class TSaisieSecret : public QObject {
 public:
  // The fixed placeholder shown while a secret is stored.
  static const QString& Masque();

  // AEdit's parent owns the helper too; ADefini tells whether a secret is
  // stored, AStocker stores a new one.
  TSaisieSecret(QLineEdit& AEdit, core::Integer ALongueurMax, std::function<bool()> ADefini,
                std::function<void(const core::TypeMotDePasseCrypte&)> AStocker);

  // The mask from the stored state; the edit emptied unless the user is
  // typing in it (a refresh of the screen keeps what is being typed).
  void Afficher();
  // What leaving the edit does: stores what was typed, if anything.
  void Valider();
  bool Modifie() const { return FModifie; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  QLineEdit& FEdit;
  std::function<bool()> FDefini;
  std::function<void(const core::TypeMotDePasseCrypte&)> FStocker;
  bool FModifie = false;
};

}  // namespace desktop::screens
