#pragma once
// How widgets find their skin data: a widget that has none takes the one of
// its nearest initialised skinnable ancestor; a container given skin data
// passes it down to the skinnable descendants that have none. A widget takes
// its skin on its first paint or when it is given a parent (where the
// Windows original took it on its first erase-background message).
#include <QEvent>
#include <QWidget>
#include <functional>
#include <vector>

namespace desktop::widgets {

class TKxbsSkinData;
using TEventInitSkinData = std::function<void(TKxbsSkinData* AKxbsSkinData)>;

// Implemented by skinned widgets, found by dynamic_cast from a QWidget; the
// widget's lifetime is Qt's (no counting through this interface).
class IKxSkinnable {
 public:
  virtual TKxbsSkinData* GetKxSkinData() = 0;
  virtual void SetKxSkinData(TKxbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(TEventInitSkinData AEventInitSkinData) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;

 protected:
  ~IKxSkinnable() = default;
};

class TOutilSkinnable {
 public:
  // The control itself when skinnable and initialised, else its ancestors.
  static bool ChercherSkinData(QWidget* AControl, TKxbsSkinData*& AObjetSkinData);
  // The first initialised skinnable ancestor's skin data.
  static bool ChercherSkinDataParents(QWidget* AControl, TKxbsSkinData*& AObjetSkinData);
  // Gives ASkinData to the skinnable descendants that have none (to all of
  // them when ASkinData is null); a skinnable child passes it further itself.
  static void PropagerSkinData(QWidget* AControl, TKxbsSkinData* ASkinData);
};

// What both mixins share: the initialisation event, the skin-font flag and
// how a widget takes its ancestors' skin data. D provides Controle(),
// IsInitialized() and SetKxSkinData().
template <class D>
class TKxSkinnableCommun {
 public:
  TEventInitSkinData GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData e) { FOnInitialiseSkinData = std::move(e); }
  bool GetUseSkinFont() const { return FUseSkinFont; }
  void SetUseSkinFont(bool v) { FUseSkinFont = v; }
  // Takes the ancestors' skin data; whether there was one.
  bool Init() {
    TKxbsSkinData* s = nullptr;
    if (!TOutilSkinnable::ChercherSkinDataParents(Self().Controle(), s)) return false;
    Self().SetKxSkinData(s);
    return true;
  }
  void InitSiNecessaire() {
    if (!Self().IsInitialized()) Init();
  }
  // The first paint or a parent change takes the skin.
  void TraiterEvenement(const QEvent* AEvenement) {
    if (AEvenement->type() == QEvent::Paint || AEvenement->type() == QEvent::ParentChange) InitSiNecessaire();
  }

 protected:
  ~TKxSkinnableCommun() = default;
  TEventInitSkinData FOnInitialiseSkinData;
  bool FUseSkinFont = true;

 private:
  D& Self() { return static_cast<D&>(*this); }
};

// The mixin of the program's own skinned widgets.
class TKxCustomSkinnable : public TKxSkinnableCommun<TKxCustomSkinnable> {
 public:
  explicit TKxCustomSkinnable(QWidget* AControl) : FControl(AControl) {}

  TKxbsSkinData* GetKxSkinData() const { return FKxSkinData; }
  void SetKxSkinData(TKxbsSkinData* ASkinData);
  bool IsInitialized() const { return FKxSkinData != nullptr; }
  // With true the descendants are cleared too.
  void ResetSkinData(bool ATraiteControleFils);
  QWidget* Controle() const { return FControl; }

 private:
  TKxbsSkinData* FKxSkinData = nullptr;
  QWidget* FControl;
};

// The wrapper widget of a skinned control of the original's control pack:
// it holds the skin data as a property of its own, and the number of its
// skin element (-1 when none).
class TKxbsControle : public QWidget {
 public:
  using QWidget::QWidget;
  TKxbsSkinData* SkinData() const { return FSkinData; }
  void SetSkinData(TKxbsSkinData* ASkinData) {
    FSkinData = ASkinData;
    update();
  }
  int SkinIndex() const { return FSkinIndex; }
  void SetSkinIndex(int AIndex) { FSkinIndex = AIndex; }

 private:
  TKxbsSkinData* FSkinData = nullptr;
  int FSkinIndex = 0;
};

// The mixin of the wrapper widgets: no skin data of its own.
class TKxBSCustomSkinnable : public TKxSkinnableCommun<TKxBSCustomSkinnable> {
 public:
  explicit TKxBSCustomSkinnable(TKxbsControle* AControl) : FControl(AControl) {}

  TKxbsSkinData* GetKxSkinData() const { return FControl->SkinData(); }
  void SetKxSkinData(TKxbsSkinData* ASkinData);
  bool IsInitialized() const { return FControl->SkinData() != nullptr; }
  void ResetSkinData(bool ATraiteControleFils);
  QWidget* Controle() const { return FControl; }

 private:
  // Reads or writes the control's property; a write with APropager that
  // changed it to a skin data passes it down.
  void AccederSkinData(bool AEcrire, bool APropager, TKxbsSkinData*& ASkinData);
  TKxbsControle* FControl;
};

// Forwards IKxSkinnable to a mixin M owned by the widget.
template <class M>
class TSkinnableDelegue : public IKxSkinnable {
 public:
  TKxbsSkinData* GetKxSkinData() override { return Mixin().GetKxSkinData(); }
  void SetKxSkinData(TKxbsSkinData* s) override { Mixin().SetKxSkinData(s); }
  bool IsInitialized() override { return Mixin().IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return Mixin().GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData e) override { Mixin().SetOnInitialiseSkinData(std::move(e)); }
  bool GetUseSkinFont() override { return Mixin().GetUseSkinFont(); }
  void SetUseSkinFont(bool v) override { Mixin().SetUseSkinFont(v); }
  void ResetSkinData(bool f) override { Mixin().ResetSkinData(f); }
  virtual M& Mixin() = 0;

 protected:
  ~TSkinnableDelegue() = default;
};

// A skinned container of the program's own: draws the skin's "panel" entry
// when it has skin data, the palette's window colour otherwise.
class TKxWidgetSkinnable : public QWidget, public TSkinnableDelegue<TKxCustomSkinnable> {
 public:
  explicit TKxWidgetSkinnable(QWidget* AParent = nullptr) : QWidget(AParent), FSkinnable(this) {}
  TKxCustomSkinnable& Mixin() override { return FSkinnable; }
  // KxSkinInformations: the mixin, read only.
  TKxCustomSkinnable& KxSkinInformations() { return FSkinnable; }

 protected:
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TKxCustomSkinnable FSkinnable;
};

// A skinned wrapper control.
class TKxbsControleSkinnable : public TKxbsControle, public TSkinnableDelegue<TKxBSCustomSkinnable> {
 public:
  explicit TKxbsControleSkinnable(QWidget* AParent = nullptr) : TKxbsControle(AParent), FSkinnable(this) {}
  TKxBSCustomSkinnable& Mixin() override { return FSkinnable; }
  TKxBSCustomSkinnable& KxSkinInformations() { return FSkinnable; }

 protected:
  bool event(QEvent* AEvenement) override;

 private:
  TKxBSCustomSkinnable FSkinnable;
};

// How a container passes its enabled state on to its children.
class IKxTransmetteurActivation {
 public:
  virtual std::function<void(QWidget*)> GetSurActivationB() = 0;
  virtual void SetSurActivationB(std::function<void(QWidget*)> ANotifyEvent) = 0;
  virtual void MAJActivationDesDescandants(bool AActivation) = 0;

 protected:
  ~IKxTransmetteurActivation() = default;
};

class TKxTransmetteurActivation {
 public:
  explicit TKxTransmetteurActivation(QWidget* AParent) : FParent(AParent) {}
  std::function<void(QWidget*)> GetSurActivationB() const { return FSurActivation; }
  void SetSurActivationB(std::function<void(QWidget*)> e) { FSurActivation = std::move(e); }
  void MAJActivationDesDescandants(bool AActivation);
  // Each child not excluded takes AActivation; a child that transmits
  // itself is left to pass it on, the others' children are processed alike.
  static void TransmettreActivation(QWidget* AControl, bool AActivation,
                                    const std::vector<QWidget*>& AExclus = {});

 private:
  std::function<void(QWidget*)> FSurActivation;
  QWidget* FParent;
};

}  // namespace desktop::widgets
