#pragma once
// The program's own check boxes and radio buttons: a square box (or a
// circle) with a filled square (or dot) as the mark and the caption beside
// it, in colours of the current colour set or the skin. Setting Checked or
// State fires OnClick when the state changes (a radio button only when it
// becomes checked); InitialiserChecked and InitialiserEtat set it silently.
#include <QPainter>
#include <QWidget>
#include <functional>

#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/SkinnableSur.h"
#include "core/Types.h"
#include "desktop/rules/DispositionBouton.h"

namespace desktop::widgets {

using desktop::rules::TCheckBoxState;

class TKxCustomCBRB : public QWidget {
 public:
  explicit TKxCustomCBRB(QWidget* AParent = nullptr);

  bool Checked() const { return FChecked; }
  void SetChecked(bool AChecked);
  TCheckBoxState State() const { return FState; }
  // Fires again even when unchanged.
  void SetState(TCheckBoxState AState);
  void InitialiserChecked(bool AChecked);
  void InitialiserEtat(TCheckBoxState AState);

  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool v) { FAllowGrayed = v; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  // Whether the form is being loaded: no event, no resizing; the end resizes.
  void SetEnChargement(bool AEnChargement);

  core::Integer CouleurCoche() const { return FCouleurCoche; }
  core::Integer CouleurCadre() const { return FCouleurCadre; }
  core::Integer CouleurFondcadre() const { return FCouleurFondcadre; }
  core::Integer CouleurInactive() const { return FCouleurInactive; }
  core::Integer CouleurClick() const { return FCouleurClick; }
  void SetCouleurCoche(core::Integer c) { Changer(FCouleurCoche, c); }
  void SetCouleurCadre(core::Integer c) { Changer(FCouleurCadre, c); }
  void SetCouleurFondcadre(core::Integer c) { Changer(FCouleurFondcadre, c); }
  void SetCouleurInactive(core::Integer c) { Changer(FCouleurInactive, c); }
  void SetCouleurClick(core::Integer c) { Changer(FCouleurClick, c); }
  // Color is used only once ParentColor is off (the parent's colour wins).
  core::Integer Color() const { return FColor; }
  void SetColor(core::Integer c);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool v);
  // The font's colour (a QFont has none).
  core::Integer CouleurPolice() const { return FCouleurPolice; }
  void SetCouleurPolice(core::Integer c) { Changer(FCouleurPolice, c); }

  // In a layout: the size it takes by itself for its caption on one line;
  // at least the height of that line and of its box.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return {LargeurBoite(), sizeHint().height()}; }

  std::function<void()> OnClick;
  // What a click does: the next state.
  void Click() { ClicBascule(); }

 protected:
  virtual bool AvecFocusVisible() const;
  virtual void EtatChange() = 0;
  virtual void ClicBascule() = 0;
  virtual bool BasculeParClavier() const = 0;
  // The box (or circle) width and height used for sizing and text placing.
  virtual int LargeurBoite() const = 0;
  virtual int HauteurBoite() const = 0;
  virtual desktop::rules::TTailleCaseACocher TailleAuto(int ALargeurTexte, int AHauteurTexte) const = 0;
  // The space the caption leaves beside the box when painting, and when sizing.
  virtual int MargeTexte() const = 0;
  virtual int MargeTexteAuto() const = 0;
  // A check box's focus rectangle around an empty caption is 6 wider.
  virtual int ElargissementFocusSansTexte() const = 0;

  bool EnChargement() const { return FEnChargement; }
  bool CliqueGauche() const { return FCliqueGauche; }
  // Text height and width for the current width, wrapped or not.
  QSize MesurerTexte(int ALargeurDisponible) const;
  void Redimensionner();
  QColor CouleurFond() const;
  bool DroiteAGauche() const { return layoutDirection() == Qt::RightToLeft; }
  // The common painting: background, caption, focus rectangle; the box is
  // the subclass's. Returns the box's top.
  int PeindreFondEtTexte(QPainter& p, core::Integer ACouleurTexteInactif);

  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Changer(core::Integer& AChamp, core::Integer AValeur) {
    AChamp = AValeur;
    update();
  }
  void MettreAJourRaccourci();
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FChecked = false;
  bool FAllowGrayed = false;
  TCheckBoxState FState = TCheckBoxState::cbUnchecked;
  core::Integer FCouleurCoche, FCouleurCadre, FCouleurFondcadre, FCouleurInactive, FCouleurClick, FColor;
  core::Integer FCouleurPolice = 0;
  bool FParentColor = true;
  bool FEnCreation = true;
  bool FEnChargement = false;
  bool FTransparent = false;
  bool FCliqueGauche = false;
  int FRaccourci = 0;
  QString FCaption;
};

class TKxCustomCheckBox : public TKxCustomCBRB {
 public:
  explicit TKxCustomCheckBox(QWidget* AParent = nullptr);
  int HauteurCadre() const { return FDim.HauteurCadre; }
  int LargeurCadre() const { return FDim.LargeurCadre; }
  int HauteurCoche() const { return FDim.HauteurCoche; }
  int LargeurCoche() const { return FDim.LargeurCoche; }
  void SetHauteurCadre(int v);
  void SetLargeurCadre(int v);
  void SetHauteurCoche(int v);
  void SetLargeurCoche(int v);

 protected:
  void EtatChange() override;
  void ClicBascule() override;
  bool BasculeParClavier() const override { return true; }
  int LargeurBoite() const override { return FDim.LargeurCadre; }
  int HauteurBoite() const override { return FDim.HauteurCadre; }
  desktop::rules::TTailleCaseACocher TailleAuto(int ALargeurTexte, int AHauteurTexte) const override;
  int MargeTexte() const override { return 12; }
  int MargeTexteAuto() const override { return Caption().isEmpty() ? 2 : 14; }
  int ElargissementFocusSansTexte() const override { return 6; }
  void paintEvent(QPaintEvent* e) override;

 private:
  desktop::rules::TDimensionsCoche FDim;
  bool FDessinEnCours = false;
};

class TKxCustomRadioButton : public TKxCustomCBRB {
 public:
  explicit TKxCustomRadioButton(QWidget* AParent = nullptr);
  int GroupeIndex() const { return FGroupeIndex; }
  void SetGroupeIndex(int v) { FGroupeIndex = v; }
  int DiametreBouton() const { return FDiametreCadre; }
  int DiametreCoche() const { return FDiametreCoche; }
  void SetDiametreBouton(int v);
  void SetDiametreCoche(int v);

 protected:
  void EtatChange() override;
  void ClicBascule() override;
  bool BasculeParClavier() const override { return false; }
  int LargeurBoite() const override { return FDiametreCadre; }
  int HauteurBoite() const override { return FDiametreCadre; }
  desktop::rules::TTailleCaseACocher TailleAuto(int ALargeurTexte, int AHauteurTexte) const override;
  int MargeTexte() const override { return 12; }
  int MargeTexteAuto() const override { return 12; }
  int ElargissementFocusSansTexte() const override { return 0; }
  void paintEvent(QPaintEvent* e) override;

 private:
  int FGroupeIndex = 0;
  int FDiametreCadre = 11;
  int FDiametreCoche = 5;
};

// Skinned: the colours and font follow the skin data when it arrives.
class TKxSkinCheckBox : public TSkinnableSur<TKxCustomCheckBox> {
 public:
  explicit TKxSkinCheckBox(QWidget* AParent = nullptr);
};

class TKxSkinRadioButton : public TSkinnableSur<TKxCustomRadioButton> {
 public:
  explicit TKxSkinRadioButton(QWidget* AParent = nullptr);
};

}  // namespace desktop::widgets
