#pragma once
// The keys and focus rules of a login field and a password field, as the
// login forms share them: Enter in the login moves to the password, Enter
// in the password to the validating button, the Enter itself swallowed;
// leaving either field upper-cases its text.
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

namespace desktop::screens {

void MajusculesDans(QLineEdit* AChamp);

// For a form's event filter on both fields: true when the event is swallowed.
bool FiltrerChampsIdentification(QObject* AObjet, QEvent* e, QLineEdit* ALogin, QLineEdit* AMotDePasse,
                                 QWidget* AValider);

}  // namespace desktop::screens
