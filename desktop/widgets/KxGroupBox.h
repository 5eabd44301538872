#pragma once
// The program's containers of settings screens: a group box whose title is
// painted in a band above its contents and whose frame is rounded, its
// skinned form, a group box whose title is a check box, a skinned panel
// with resize and paint events, and a skinned rounded panel. Qt has no
// non-client area: the band is the top of the contents margins (children
// are laid out below it) and the frame is painted around the area below;
// the check-box title is a real child widget standing in the band.
#include <QWidget>
#include <functional>
#include <optional>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxPanelArrondi.h"
#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/SkinnableSur.h"
#include "core/Types.h"

namespace desktop::widgets {

class TKxCustomGroupBox : public QWidget, public IKxArrondi, public IKxTransmetteurActivation {
 public:
  explicit TKxCustomGroupBox(QWidget* AParent = nullptr);

  TKxCustomArrondi& Arrondi() override { return FArrondi; }
  std::function<void(QWidget*)> GetSurActivationB() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivationB(std::function<void(QWidget*)> e) override { FTransmetteur.SetSurActivationB(std::move(e)); }
  void MAJActivationDesDescandants(bool AActivation) override { FTransmetteur.MAJActivationDesDescandants(AActivation); }

  bool GestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool v) { FGestionActivation = v; }
  // At least the frame's width plus 0.3 of its radius (halves to even).
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int v);
  virtual QString Caption() const { return FCaption; }
  virtual void SetCaption(const QString& ACaption);
  core::Integer CouleurTitreInactif() const { return FCouleurTitreInactif; }
  // The box's colour: its parent's until given one.
  core::Integer Color() const;
  QColor CouleurFond() const;
  void SetColor(core::Integer c);
  core::Integer CouleurPolice() const { return FCouleurPolice; }
  void SetCouleurPolice(core::Integer c) { FCouleurPolice = c; }
  // The title band's height: that of the text "W".
  virtual int HauteurBande() const;
  int Tag() const { return FTag; }
  virtual void SetTag(int v) { FTag = v; }

 protected:
  void MettreAJourMarges();
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  TKxCustomArrondi FArrondi;
  TKxTransmetteurActivation FTransmetteur;
  bool FGestionActivation = true;
  core::Integer FCouleurTitreInactif;
  int FBorderWidth = 0;
  QString FCaption;
  std::optional<core::Integer> FCouleur;
  core::Integer FCouleurPolice = 0;
  int FTag = 0;
};

class TKxSkinGroupBox : public TSkinnableSur<TKxCustomGroupBox> {
 public:
  explicit TKxSkinGroupBox(QWidget* AParent = nullptr);
  virtual void InitialiserCouleursSkin(TKxbsSkinData* ASkinData);
};

class TKxCustomCheckBoxGroupBox : public TKxCustomGroupBox {
 public:
  explicit TKxCustomCheckBoxGroupBox(QWidget* AParent = nullptr);

  TKxCustomCheckBox& CheckBox() { return *FCheckBox; }
  QString Caption() const override { return FCheckBox->Caption(); }
  void SetCaption(const QString& ACaption) override;
  bool CBChecked() const { return FCheckBox->Checked(); }
  void SetCBChecked(bool v) { Relayer([&] { FCheckBox->SetChecked(v); }); }
  TCheckBoxState CBState() const { return FCheckBox->State(); }
  void SetCBState(TCheckBoxState v) { Relayer([&] { FCheckBox->SetState(v); }); }
  bool CBAllowGrayed() const { return FCheckBox->AllowGrayed(); }
  void SetCBAllowGrayed(bool v) { FCheckBox->SetAllowGrayed(v); }
  bool CBEnabled() const { return FCheckBox->isEnabled(); }
  void SetCBEnabled(bool v) { Relayer([&] { FCheckBox->setEnabled(v); }); }
  core::Integer CouleurInactiveCB() const { return FCheckBox->CouleurInactive(); }
  void SetCouleurInactiveCB(core::Integer c) { Relayer([&] { FCheckBox->SetCouleurInactive(c); }); }
  core::Integer CouleurFondCB() const { return FCheckBox->CouleurFondcadre(); }
  void SetCouleurFondCB(core::Integer c) { Relayer([&] { FCheckBox->SetCouleurFondcadre(c); }); }
  core::Integer CouleurCocheCB() const { return FCheckBox->CouleurCoche(); }
  void SetCouleurCocheCB(core::Integer c) { Relayer([&] { FCheckBox->SetCouleurCoche(c); }); }
  core::Integer CouleurCadreCB() const { return FCheckBox->CouleurCadre(); }
  void SetCouleurCadreCB(core::Integer c) { Relayer([&] { FCheckBox->SetCouleurCadre(c); }); }
  core::Integer CouleurClickCB() const { return FCheckBox->CouleurClick(); }
  void SetCouleurClickCB(core::Integer c) { Relayer([&] { FCheckBox->SetCouleurClick(c); }); }
  int LargeurCadreCB() const { return FCheckBox->LargeurCadre(); }
  void SetLargeurCadreCB(int v) { RelayerTaille([&] { FCheckBox->SetLargeurCadre(v); }); }
  int HauteurCadreCB() const { return FCheckBox->HauteurCadre(); }
  void SetHauteurCadreCB(int v) { RelayerTaille([&] { FCheckBox->SetHauteurCadre(v); }); }
  int LargeurCocheCB() const { return FCheckBox->LargeurCoche(); }
  void SetLargeurCocheCB(int v) { RelayerTaille([&] { FCheckBox->SetLargeurCoche(v); }); }
  int HauteurCocheCB() const { return FCheckBox->HauteurCoche(); }
  void SetHauteurCocheCB(int v) { RelayerTaille([&] { FCheckBox->SetHauteurCoche(v); }); }
  void SetOnCBClick(std::function<void()> e) { FCheckBox->OnClick = std::move(e); }
  // The group box's tag is its check box's too.
  void SetTag(int v) override;
  int TagCheckBox() const { return FCheckBox->property("Tag").toInt(); }
  void InitialiserChecked(bool AChecked) { FCheckBox->InitialiserChecked(AChecked); }

  // As tall as the check box's frame when that is taller than the text.
  int HauteurBande() const override;

 protected:
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  template <class F>
  void Relayer(F AEcrire) {
    AEcrire();
    FCheckBox->update();
  }
  template <class F>
  void RelayerTaille(F AEcrire) {
    AEcrire();
    PlacerCaseTitre();
  }
  void PlacerCaseTitre();
  TKxCustomCheckBox* FCheckBox;
};

class TKxSkinCheckBoxGroupBox : public TSkinnableSur<TKxCustomCheckBoxGroupBox> {
 public:
  explicit TKxSkinCheckBoxGroupBox(QWidget* AParent = nullptr);
  virtual void InitialiserCouleursSkin(TKxbsSkinData* ASkinData);
};

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

// A skinned panel: its colour from the skin, resize events around a size
// change (none while its form is being built), paint and show events.
class TKxCustomSkinPanel : public QWidget, public TSkinnableDelegue<TKxCustomSkinnable>, public IKxTransmetteurActivation {
 public:
  explicit TKxCustomSkinPanel(QWidget* AParent = nullptr);
  TKxCustomSkinnable& Mixin() override { return FSkinnable; }
  TKxCustomSkinnable& KxSkinInformations() { return FSkinnable; }
  std::function<void(QWidget*)> GetSurActivationB() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivationB(std::function<void(QWidget*)> e) override { FTransmetteur.SetSurActivationB(std::move(e)); }
  void MAJActivationDesDescandants(bool AActivation) override { FTransmetteur.MAJActivationDesDescandants(AActivation); }

  bool GestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool v) { FGestionActivation = v; }
  core::Integer Color() const { return FColor; }
  void SetColor(core::Integer c);
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& c);
  // Border, bevels and single border style, as the width they take.
  int BorderWidth = 0, BevelWidth = 1;
  TBevelCut BevelOuter = TBevelCut::bvRaised, BevelInner = TBevelCut::bvNone;
  bool BorderStyleSingle = false;
  int LargeurBord() const;
  // Whether the form is being built: no resize events meanwhile.
  void SetEnChargement(bool v) { FEnChargement = v; }

  std::function<void(QWidget*)> OnPreResize, OnPostResize, OnPaint, OnShowingChanged;
  std::function<void(TKxbsSkinData*)> OnPostInitSkinData;
  virtual void InitialiserCouleursSkin(TKxbsSkinData* ASkinData);

 protected:
  virtual void PreResize();
  virtual void PostResize();
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  TKxCustomSkinnable FSkinnable;
  TKxTransmetteurActivation FTransmetteur;
  bool FGestionActivation = false;
  bool FEnChargement = false;
  core::Integer FColor;
  QString FCaption;
};

class TKxSkinPanel : public TKxCustomSkinPanel {
 public:
  using TKxCustomSkinPanel::TKxCustomSkinPanel;
};

class TKxSkinPanelArrondi : public TSkinnableSur<TKxCustomPanelArrondi> {
 public:
  explicit TKxSkinPanelArrondi(QWidget* AParent = nullptr);
  virtual void InitialiserCouleursSkin(TKxbsSkinData* ASkinData);
};

}  // namespace desktop::widgets
