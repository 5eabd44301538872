#include "desktop/widgets/KxMessagesAvecDelai.h"

namespace desktop::widgets {

core::Cardinal TKxCustomDelai::GetDelai() { return FTimer ? static_cast<core::Cardinal>(FTimer->interval()) : 0; }

void TKxCustomDelai::SetDelai(core::Cardinal AValeur) {
  if (!FParent) return;
  if (AValeur == 0) {
    delete FTimer.data();
    return;
  }
  if (!FTimer) {
    FTimer = new QTimer(FParent);
    QObject::connect(FTimer.data(), &QTimer::timeout, FParent, [this] { DelaiEcoule(); });
  }
  FTimer->stop();
  FTimer->setInterval(static_cast<int>(AValeur));
  FTimer->start();
}

void TKxCustomDelai::DelaiEcoule() {
  if (!FParent) return;
  FParent->SetModalResult(core::mrOk);
  if (FParent->EnModal()) FParent->Fermer();
}

TKxSkinBoiteDeDialogueNCheckBoxAvecDelai::TKxSkinBoiteDeDialogueNCheckBoxAvecDelai(QWidget* AOwner,
                                                                                   const TKxBDBoutons& ASerie,
                                                                                   const QString& ATitre,
                                                                                   TKxbsSkinData* s)
    : TAvecDelai(AOwner) {
  CreerBoiteNCheckBox(AOwner, ASerie, s, {}, ATitre);
}

TKxConfirmationNCheckBoxAvecDelai::TKxConfirmationNCheckBoxAvecDelai(QWidget* AOwner, const TKxBDBoutons& ASerie,
                                                                     TKxbsSkinData* s)
    : TAvecDelai(AOwner) {
  CreerConfirmationNCheckBox(AOwner, ASerie, s);
}

TKxInformationNCheckBoxAvecDelai::TKxInformationNCheckBoxAvecDelai(QWidget* AOwner, TKxbsSkinData* s)
    : TAvecDelai(AOwner) {
  CreerInformationNCheckBox(AOwner, s);
}

TKxMrFicheNCheckBoxAvecDelai::TKxMrFicheNCheckBoxAvecDelai(QWidget* AOwner, const QString& ATitre, TKxbsSkinData* s)
    : TAvecDelai(AOwner) {
  CreerMrFicheNCheckBox(AOwner, ATitre, s);
}

}  // namespace desktop::widgets
