#pragma once
// The timed message boxes: each owns a TKxCustomDelai whose timer (owned by
// the form) closes the dialog with result 1 once the delay runs out. A delay
// that runs out before the dialog shows only sets the result; the next tick,
// once it is shown, closes it.
#include <QPointer>
#include <QTimer>

#include "desktop/widgets/KxMessagesNCheckBox.h"
#include "core/ObjetInterfacable.h"

namespace desktop::widgets {

class IKxMessagesAvecDelai {
 public:
  static constexpr core::TGUID IID = core::GuidDe("{DB79A92D-6C78-4E8C-AA51-07D518D650BC}");
  virtual core::Cardinal GetDelai() = 0;
  virtual void SetDelai(core::Cardinal AValeur) = 0;
  virtual void DelaiEcoule() = 0;

 protected:
  ~IKxMessagesAvecDelai() = default;
};

class TKxCustomDelai final : public IKxMessagesAvecDelai {
 public:
  explicit TKxCustomDelai(TKxCustomBoiteDeDialogue* AParent) : FParent(AParent) {}
  // 0 frees the timer; otherwise it is (re)armed with the delay in ms.
  core::Cardinal GetDelai() override;
  void SetDelai(core::Cardinal AValeur) override;
  void DelaiEcoule() override;
  const QTimer* Timer() const { return FTimer.data(); }

 private:
  TKxCustomBoiteDeDialogue* FParent;
  QPointer<QTimer> FTimer;
};

template <class B>
class TAvecDelai : public B, public IKxMessagesAvecDelai {
 public:
  TKxCustomDelai& KxDelai() { return FDelai; }
  core::Cardinal GetDelai() override { return FDelai.GetDelai(); }
  void SetDelai(core::Cardinal v) override { FDelai.SetDelai(v); }
  void DelaiEcoule() override { FDelai.DelaiEcoule(); }

 protected:
  // The delay exists before the dialog is built.
  explicit TAvecDelai(QWidget* AOwner) : B(AOwner, typename B::TDiffere{}), FDelai(this) {}
  TKxCustomDelai FDelai;
};

class TKxSkinBoiteDeDialogueNCheckBoxAvecDelai : public TAvecDelai<TKxSkinBoiteDeDialogueNCheckBox> {
 public:
  TKxSkinBoiteDeDialogueNCheckBoxAvecDelai(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, const QString& ATitre,
                                           TKxbsSkinData* AKxbsSkinData);
};

class TKxConfirmationNCheckBoxAvecDelai : public TAvecDelai<TKxConfirmationNCheckBox> {
 public:
  TKxConfirmationNCheckBoxAvecDelai(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, TKxbsSkinData* AKxbsSkinData);
};

class TKxInformationNCheckBoxAvecDelai : public TAvecDelai<TKxInformationNCheckBox> {
 public:
  TKxInformationNCheckBoxAvecDelai(QWidget* AOwner, TKxbsSkinData* AKxbsSkinData);
};

class TKxMrFicheNCheckBoxAvecDelai : public TAvecDelai<TKxMrFicheNCheckBox> {
 public:
  TKxMrFicheNCheckBoxAvecDelai(QWidget* AOwner, const QString& ATitre, TKxbsSkinData* AKxbsSkinData);
};

}  // namespace desktop::widgets
