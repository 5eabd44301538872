#include "desktop/widgets/KxMessagesNCheckBox.h"

#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxbsSkinButton.h"

namespace desktop::widgets {

namespace {

using B = TKxBDBouton;

}  // namespace

TFrameNCheckBox* TKxCustomNCheckBox::Cadre() const {
  return FParent ? dynamic_cast<TFrameNCheckBox*>(FParent->Cadre()) : nullptr;
}

void TKxCustomNCheckBox::Modifier(const std::function<void(TFrameNCheckBox&)>& AAction) {
  TFrameNCheckBox* c = Cadre();
  if (!c) return;
  AAction(*c);
  FParent->RetaillerBoite();
}

QString TKxCustomNCheckBox::GetTexteMessage() { return Cadre() ? Cadre()->TexteMessage() : QString(); }
QString TKxCustomNCheckBox::GetTexteQuestion() { return Cadre() ? Cadre()->TexteQuestion() : QString(); }
QString TKxCustomNCheckBox::GetTexteCheckBoxBas() { return Cadre() ? Cadre()->TexteCheckBoxBas() : QString(); }
QString TKxCustomNCheckBox::GetTitreMessage() { return Cadre() ? Cadre()->TitreMessage() : QString(); }
QString TKxCustomNCheckBox::GetTitreQuestion() { return Cadre() ? Cadre()->TitreQuestion() : QString(); }
void TKxCustomNCheckBox::SetTexteMessage(const QString& v) {
  Modifier([&](TFrameNCheckBox& c) { c.SetTexteMessage(v); });
}
void TKxCustomNCheckBox::SetTexteQuestion(const QString& v) {
  Modifier([&](TFrameNCheckBox& c) { c.SetTexteQuestion(v); });
}
void TKxCustomNCheckBox::SetTexteCheckBoxBas(const QString& v) {
  Modifier([&](TFrameNCheckBox& c) { c.SetTexteCheckBoxBas(v); });
}
void TKxCustomNCheckBox::SetTitreMessage(const QString& v) {
  Modifier([&](TFrameNCheckBox& c) { c.SetTitreMessage(v); });
}
void TKxCustomNCheckBox::SetTitreQuestion(const QString& v) {
  Modifier([&](TFrameNCheckBox& c) { c.SetTitreQuestion(v); });
}
bool TKxCustomNCheckBox::GetCheckBoxBasChecked() { return Cadre() && Cadre()->CheckBoxBasChecked(); }
void TKxCustomNCheckBox::SetCheckBoxBasChecked(bool v) {
  if (TFrameNCheckBox* c = Cadre()) c->SetCheckBoxBasChecked(v);
}

bool TKxCustomNCheckBox::GetChoixChecked(const QString& ANom) {
  auto* cb = Cadre() ? dynamic_cast<TKxCustomCBRB*>(Cadre()->Choix(ANom)) : nullptr;
  return cb && cb->Checked();
}
bool TKxCustomNCheckBox::GetChoixEnabled(const QString& ANom) {
  QWidget* w = Cadre() ? Cadre()->Choix(ANom) : nullptr;
  return w && w->isEnabled();
}
int TKxCustomNCheckBox::GetChoixGroupe(const QString& ANom) {
  auto* rb = Cadre() ? dynamic_cast<TKxCustomRadioButton*>(Cadre()->Choix(ANom)) : nullptr;
  return rb ? rb->GroupeIndex() : 0;
}
TClicChoix TKxCustomNCheckBox::GetChoixOnClick(const QString& ANom) {
  auto* cb = Cadre() ? dynamic_cast<TKxCustomCBRB*>(Cadre()->Choix(ANom)) : nullptr;
  return cb ? cb->OnClick : TClicChoix();
}
void TKxCustomNCheckBox::SetChoixChecked(const QString& ANom, bool v) {
  if (auto* cb = Cadre() ? dynamic_cast<TKxCustomCBRB*>(Cadre()->Choix(ANom)) : nullptr) cb->SetChecked(v);
}
void TKxCustomNCheckBox::SetChoixEnabled(const QString& ANom, bool v) {
  if (QWidget* w = Cadre() ? Cadre()->Choix(ANom) : nullptr) w->setEnabled(v);
}
void TKxCustomNCheckBox::SetChoixGroupe(const QString& ANom, int v) {
  if (auto* rb = Cadre() ? dynamic_cast<TKxCustomRadioButton*>(Cadre()->Choix(ANom)) : nullptr) rb->SetGroupeIndex(v);
}
void TKxCustomNCheckBox::SetChoixOnClick(const QString& ANom, TClicChoix v) {
  if (auto* cb = Cadre() ? dynamic_cast<TKxCustomCBRB*>(Cadre()->Choix(ANom)) : nullptr) cb->OnClick = std::move(v);
}
int TKxCustomNCheckBox::GetNbCheckBox() { return Cadre() ? Cadre()->NbCheckbox() : 0; }
QString TKxCustomNCheckBox::GetNomChoix(int N) { return Cadre() ? Cadre()->NomChoix(N) : QString(); }
void TKxCustomNCheckBox::SetHauteurMin(int v) {
  Modifier([&](TFrameNCheckBox& c) { c.SetHauteurMin(v); });
}
int TKxCustomNCheckBox::GetHauteurMin() { return Cadre() ? Cadre()->HauteurMin() : 0; }
void TKxCustomNCheckBox::SetHauteurMax(int v) {
  Modifier([&](TFrameNCheckBox& c) { c.SetHauteurMax(v); });
}
int TKxCustomNCheckBox::GetHauteurMax() { return Cadre() ? Cadre()->HauteurMax() : 0; }
void TKxCustomNCheckBox::SetLargeur(int v) {
  Modifier([&](TFrameNCheckBox& c) { c.SetLargeur(v); });
}
int TKxCustomNCheckBox::GetLargeur() { return Cadre() ? Cadre()->Largeur() : 0; }

void TKxCustomNCheckBox::AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                            bool AChecked, TClicChoix AOnClick) {
  Modifier([&](TFrameNCheckBox& c) { c.AjouterUneCheckBox(ATexte, ANom, APosition, ANiveau, AChecked, AOnClick); });
}
void TKxCustomNCheckBox::AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                              bool AChecked, TClicChoix AOnClick) {
  Modifier([&](TFrameNCheckBox& c) { c.AjouterUnRadioButton(ATexte, ANom, APosition, ANiveau, AChecked, AOnClick); });
}
void TKxCustomNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                                         TClicChoix AOnClick) {
  Modifier([&](TFrameNCheckBox& c) { c.AjouterUnBouton(ATitre, ANom, APosition, AOnClick); });
}
void TKxCustomNCheckBox::SupprimerUneCkeckBox(const QString& ANom) {
  Modifier([&](TFrameNCheckBox& c) { c.SupprimerUneCkeckBox(ANom); });
}
void TKxCustomNCheckBox::SupprimerUnRadioButton(const QString& ANom) {
  Modifier([&](TFrameNCheckBox& c) { c.SupprimerUnRadioButton(ANom); });
}

// Dialogs.

TKxSkinBoiteDeDialogueNCheckBox::TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner) : TAvecNCheckBox(AOwner) {
  CreerBoiteNCheckBox(AOwner, {}, nullptr, {}, {});
}
TKxSkinBoiteDeDialogueNCheckBox::TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, const QString& ATitre,
                                                                 TKxbsSkinData* s)
    : TAvecNCheckBox(AOwner) {
  CreerBoiteNCheckBox(AOwner, {}, s, {}, ATitre);
}
TKxSkinBoiteDeDialogueNCheckBox::TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, const QString& ATitre,
                                                                 const QImage& AImage, TKxbsSkinData* s)
    : TAvecNCheckBox(AOwner) {
  CreerBoiteNCheckBox(AOwner, {}, s, AImage, ATitre);
}
TKxSkinBoiteDeDialogueNCheckBox::TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerie,
                                                                 const QString& ATitre, TKxbsSkinData* s)
    : TAvecNCheckBox(AOwner) {
  CreerBoiteNCheckBox(AOwner, ASerie, s, {}, ATitre);
}
TKxSkinBoiteDeDialogueNCheckBox::TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerie,
                                                                 const QString& ATitre, const QImage& AImage,
                                                                 TKxbsSkinData* s)
    : TAvecNCheckBox(AOwner) {
  CreerBoiteNCheckBox(AOwner, ASerie, s, AImage, ATitre);
}
void TKxSkinBoiteDeDialogueNCheckBox::CreerBoiteNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerie,
                                                          TKxbsSkinData* s, const QImage& AImage,
                                                          const QString& ATitre) {
  CreerBoite(AOwner, ASerie, s, AImage, ClasseCadre<TFrameNCheckBox>(), ATitre);
}

TKxConfirmationNCheckBox::TKxConfirmationNCheckBox(QWidget* AOwner) : TAvecNCheckBox(AOwner) {
  CreerConfirmationNCheckBox(AOwner, {B::KxBYes, B::KxBNo}, nullptr);
}
TKxConfirmationNCheckBox::TKxConfirmationNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerie, TKxbsSkinData* s)
    : TAvecNCheckBox(AOwner) {
  CreerConfirmationNCheckBox(AOwner, ASerie, s);
}
void TKxConfirmationNCheckBox::CreerConfirmationNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerie,
                                                          TKxbsSkinData* s) {
  InitialiserMessage(AOwner, ASerie, s, ClasseCadre<TFrameNCheckBox>(),
                     TitreAvecApplication(QStringLiteral("Confirmation"), true));
}

TKxInformationNCheckBox::TKxInformationNCheckBox(QWidget* AOwner) : TAvecNCheckBox(AOwner) {
  CreerInformationNCheckBox(AOwner, nullptr);
}
TKxInformationNCheckBox::TKxInformationNCheckBox(QWidget* AOwner, TKxbsSkinData* s) : TAvecNCheckBox(AOwner) {
  CreerInformationNCheckBox(AOwner, s);
}
void TKxInformationNCheckBox::CreerInformationNCheckBox(QWidget* AOwner, TKxbsSkinData* s) {
  InitialiserMessage(AOwner, {B::KxBFermer}, s, ClasseCadre<TFrameNCheckBox>(),
                     TitreAvecApplication(QStringLiteral("Information"), true));
}

TKxMrFicheNCheckBox::TKxMrFicheNCheckBox(QWidget* AOwner) : TAvecNCheckBox(AOwner) {
  CreerMrFicheNCheckBox(AOwner, {}, nullptr);
}
TKxMrFicheNCheckBox::TKxMrFicheNCheckBox(QWidget* AOwner, const QString& ATitre, TKxbsSkinData* s)
    : TAvecNCheckBox(AOwner) {
  CreerMrFicheNCheckBox(AOwner, ATitre, s);
}
void TKxMrFicheNCheckBox::CreerMrFicheNCheckBox(QWidget* AOwner, const QString& ATitre, TKxbsSkinData* s) {
  CreerMessageInformation(AOwner, ATitre, s, ClasseCadre<TFrameNCheckBox>());
}

}  // namespace desktop::widgets
