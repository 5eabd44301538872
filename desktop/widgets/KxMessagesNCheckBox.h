#pragma once
// The message boxes the system's routines show: the dialogs and messages
// with the N-check-box frame, filled through IKxMessagesNCheckBox. Each
// dialog owns a TKxCustomNCheckBox that reaches its frame; every operation
// does nothing (or answers empty) when the frame is missing or of another
// class, and a change resizes the dialog to the frame.
#include <QString>
#include <functional>

#include "desktop/widgets/KxMessages.h"
#include "desktop/widgets/KxSkinBoiteDeDialogue.h"
#include "desktop/widgets/KxSkinCadreNCheckBox.h"
#include "core/ObjetInterfacable.h"

namespace desktop::widgets {

using TClicChoix = std::function<void()>;

// Found by dynamic_cast on the dialog (its life is Qt's, no counting).
class IKxMessagesNCheckBox {
 public:
  static constexpr core::TGUID IID = core::GuidDe("{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}");
  virtual QString GetTexteMessage() = 0;
  virtual QString GetTexteQuestion() = 0;
  virtual QString GetTexteCheckBoxBas() = 0;
  virtual QString GetTitreMessage() = 0;
  virtual QString GetTitreQuestion() = 0;
  virtual void SetTexteMessage(const QString& AValeur) = 0;
  virtual void SetTexteQuestion(const QString& AValeur) = 0;
  virtual void SetTexteCheckBoxBas(const QString& AValeur) = 0;
  virtual void SetTitreMessage(const QString& AValeur) = 0;
  virtual void SetTitreQuestion(const QString& AValeur) = 0;
  virtual bool GetCheckBoxBasChecked() = 0;
  virtual void SetCheckBoxBasChecked(bool AValeur) = 0;
  virtual bool GetChoixChecked(const QString& ANom) = 0;
  virtual bool GetChoixEnabled(const QString& ANom) = 0;
  virtual int GetChoixGroupe(const QString& ANom) = 0;
  virtual TClicChoix GetChoixOnClick(const QString& ANom) = 0;
  virtual void SetChoixChecked(const QString& ANom, bool AValeur) = 0;
  virtual void SetChoixEnabled(const QString& ANom, bool AValeur) = 0;
  virtual void SetChoixGroupe(const QString& ANom, int AValeur) = 0;
  virtual void SetChoixOnClick(const QString& ANom, TClicChoix AValeur) = 0;
  virtual int GetNbCheckBox() = 0;
  virtual QString GetNomChoix(int N) = 0;
  virtual void SetHauteurMin(int AValeur) = 0;
  virtual int GetHauteurMin() = 0;
  virtual void SetHauteurMax(int AValeur) = 0;
  virtual int GetHauteurMax() = 0;
  virtual void SetLargeur(int AValeur) = 0;
  virtual int GetLargeur() = 0;
  virtual void AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                  bool AChecked, TClicChoix AOnClick) = 0;
  virtual void AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition,
                                    bool AChecked, TClicChoix AOnClick) = 0;
  virtual void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition, TClicChoix AOnClick) = 0;
  virtual void SupprimerUneCkeckBox(const QString& ANom) = 0;
  virtual void SupprimerUnRadioButton(const QString& ANom) = 0;

 protected:
  ~IKxMessagesNCheckBox() = default;
};

class TKxCustomNCheckBox final : public IKxMessagesNCheckBox {
 public:
  explicit TKxCustomNCheckBox(TKxCustomBoiteDeDialogue* AParent) : FParent(AParent) {}

  QString GetTexteMessage() override;
  QString GetTexteQuestion() override;
  QString GetTexteCheckBoxBas() override;
  QString GetTitreMessage() override;
  QString GetTitreQuestion() override;
  void SetTexteMessage(const QString& v) override;
  void SetTexteQuestion(const QString& v) override;
  void SetTexteCheckBoxBas(const QString& v) override;
  void SetTitreMessage(const QString& v) override;
  void SetTitreQuestion(const QString& v) override;
  bool GetCheckBoxBasChecked() override;
  void SetCheckBoxBasChecked(bool v) override;
  bool GetChoixChecked(const QString& ANom) override;
  bool GetChoixEnabled(const QString& ANom) override;
  int GetChoixGroupe(const QString& ANom) override;
  TClicChoix GetChoixOnClick(const QString& ANom) override;
  void SetChoixChecked(const QString& ANom, bool v) override;
  void SetChoixEnabled(const QString& ANom, bool v) override;
  void SetChoixGroupe(const QString& ANom, int v) override;
  void SetChoixOnClick(const QString& ANom, TClicChoix v) override;
  int GetNbCheckBox() override;
  QString GetNomChoix(int N) override;
  void SetHauteurMin(int v) override;
  int GetHauteurMin() override;
  void SetHauteurMax(int v) override;
  int GetHauteurMax() override;
  void SetLargeur(int v) override;
  int GetLargeur() override;
  void AjouterUneCheckBox(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                          TClicChoix AOnClick) override;
  void AjouterUnRadioButton(const QString& ATexte, int ANiveau, const QString& ANom, int APosition, bool AChecked,
                            TClicChoix AOnClick) override;
  void AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition, TClicChoix AOnClick) override;
  void SupprimerUneCkeckBox(const QString& ANom) override;
  void SupprimerUnRadioButton(const QString& ANom) override;

  // The dialog's frame when it is a TFrameNCheckBox, else null.
  TFrameNCheckBox* Cadre() const;

 private:
  // Runs AAction on the frame, then resizes the dialog to it.
  void Modifier(const std::function<void(TFrameNCheckBox&)>& AAction);
  TKxCustomBoiteDeDialogue* FParent;
};

// A dialog class B given the N-check-box frame's access: it owns a
// TKxCustomNCheckBox (KxMessage) and answers IKxMessagesNCheckBox through it.
template <class B>
class TAvecNCheckBox : public B, public IKxMessagesNCheckBox {
 public:
  TKxCustomNCheckBox& KxMessage() { return FNCheckBox; }

  QString GetTexteMessage() override { return FNCheckBox.GetTexteMessage(); }
  QString GetTexteQuestion() override { return FNCheckBox.GetTexteQuestion(); }
  QString GetTexteCheckBoxBas() override { return FNCheckBox.GetTexteCheckBoxBas(); }
  QString GetTitreMessage() override { return FNCheckBox.GetTitreMessage(); }
  QString GetTitreQuestion() override { return FNCheckBox.GetTitreQuestion(); }
  void SetTexteMessage(const QString& v) override { FNCheckBox.SetTexteMessage(v); }
  void SetTexteQuestion(const QString& v) override { FNCheckBox.SetTexteQuestion(v); }
  void SetTexteCheckBoxBas(const QString& v) override { FNCheckBox.SetTexteCheckBoxBas(v); }
  void SetTitreMessage(const QString& v) override { FNCheckBox.SetTitreMessage(v); }
  void SetTitreQuestion(const QString& v) override { FNCheckBox.SetTitreQuestion(v); }
  bool GetCheckBoxBasChecked() override { return FNCheckBox.GetCheckBoxBasChecked(); }
  void SetCheckBoxBasChecked(bool v) override { FNCheckBox.SetCheckBoxBasChecked(v); }
  bool GetChoixChecked(const QString& n) override { return FNCheckBox.GetChoixChecked(n); }
  bool GetChoixEnabled(const QString& n) override { return FNCheckBox.GetChoixEnabled(n); }
  int GetChoixGroupe(const QString& n) override { return FNCheckBox.GetChoixGroupe(n); }
  TClicChoix GetChoixOnClick(const QString& n) override { return FNCheckBox.GetChoixOnClick(n); }
  void SetChoixChecked(const QString& n, bool v) override { FNCheckBox.SetChoixChecked(n, v); }
  void SetChoixEnabled(const QString& n, bool v) override { FNCheckBox.SetChoixEnabled(n, v); }
  void SetChoixGroupe(const QString& n, int v) override { FNCheckBox.SetChoixGroupe(n, v); }
  void SetChoixOnClick(const QString& n, TClicChoix v) override { FNCheckBox.SetChoixOnClick(n, std::move(v)); }
  int GetNbCheckBox() override { return FNCheckBox.GetNbCheckBox(); }
  QString GetNomChoix(int N) override { return FNCheckBox.GetNomChoix(N); }
  void SetHauteurMin(int v) override { FNCheckBox.SetHauteurMin(v); }
  int GetHauteurMin() override { return FNCheckBox.GetHauteurMin(); }
  void SetHauteurMax(int v) override { FNCheckBox.SetHauteurMax(v); }
  int GetHauteurMax() override { return FNCheckBox.GetHauteurMax(); }
  void SetLargeur(int v) override { FNCheckBox.SetLargeur(v); }
  int GetLargeur() override { return FNCheckBox.GetLargeur(); }
  void AjouterUneCheckBox(const QString& t, int niveau, const QString& n, int p, bool c, TClicChoix e) override {
    FNCheckBox.AjouterUneCheckBox(t, niveau, n, p, c, std::move(e));
  }
  void AjouterUnRadioButton(const QString& t, int niveau, const QString& n, int p, bool c, TClicChoix e) override {
    FNCheckBox.AjouterUnRadioButton(t, niveau, n, p, c, std::move(e));
  }
  void AjouterUnBouton(const QString& t, const QString& n, int p, TClicChoix e) override {
    FNCheckBox.AjouterUnBouton(t, n, p, std::move(e));
  }
  void SupprimerUneCkeckBox(const QString& n) override { FNCheckBox.SupprimerUneCkeckBox(n); }
  void SupprimerUnRadioButton(const QString& n) override { FNCheckBox.SupprimerUnRadioButton(n); }

 protected:
  // The access object exists before the dialog is built.
  explicit TAvecNCheckBox(QWidget* AOwner) : B(AOwner, TConstructionDifferee{}), FNCheckBox(this) {}
  TKxCustomNCheckBox FNCheckBox;
};

class TKxSkinBoiteDeDialogueNCheckBox : public TAvecNCheckBox<TKxCustomSkinBoiteDeDialogue> {
 public:
  explicit TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner);
  TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, const QString& ATitre, TKxbsSkinData* AKxbsSkinData);
  TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, const QString& ATitre, const QImage& AImage,
                                  TKxbsSkinData* AKxbsSkinData);
  TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, const QString& ATitre,
                                  TKxbsSkinData* AKxbsSkinData);
  TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, const QString& ATitre,
                                  const QImage& AImage, TKxbsSkinData* AKxbsSkinData);
  virtual void CreerBoiteNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, TKxbsSkinData* AKxbsSkinData,
                                   const QImage& AImage, const QString& ATitre);

 protected:
  struct TDiffere {};
  TKxSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, TDiffere) : TAvecNCheckBox(AOwner) {}
};

class TKxConfirmationNCheckBox : public TAvecNCheckBox<TKxcustomConfirmation> {
 public:
  explicit TKxConfirmationNCheckBox(QWidget* AOwner);
  TKxConfirmationNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, TKxbsSkinData* AKxbsSkinData);
  virtual void CreerConfirmationNCheckBox(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons,
                                          TKxbsSkinData* AKxbsSkinData);

 protected:
  struct TDiffere {};
  TKxConfirmationNCheckBox(QWidget* AOwner, TDiffere) : TAvecNCheckBox(AOwner) {}
};

class TKxInformationNCheckBox : public TAvecNCheckBox<TKxCustomInformation> {
 public:
  explicit TKxInformationNCheckBox(QWidget* AOwner);
  TKxInformationNCheckBox(QWidget* AOwner, TKxbsSkinData* AKxbsSkinData);
  // One "&Fermer"; the band's cross stays hidden.
  virtual void CreerInformationNCheckBox(QWidget* AOwner, TKxbsSkinData* AKxbsSkinData);

 protected:
  struct TDiffere {};
  TKxInformationNCheckBox(QWidget* AOwner, TDiffere) : TAvecNCheckBox(AOwner) {}
};

class TKxMrFicheNCheckBox : public TAvecNCheckBox<TKxMrFiche> {
 public:
  explicit TKxMrFicheNCheckBox(QWidget* AOwner);
  TKxMrFicheNCheckBox(QWidget* AOwner, const QString& ATitre, TKxbsSkinData* AKxbsSkinData);
  virtual void CreerMrFicheNCheckBox(QWidget* AOwner, const QString& ATitre, TKxbsSkinData* AKxbsSkinData);

 protected:
  struct TDiffere {};
  TKxMrFicheNCheckBox(QWidget* AOwner, TDiffere) : TAvecNCheckBox(AOwner) {}
};

}  // namespace desktop::widgets
