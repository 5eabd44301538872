#pragma once
// The program's hint windows: a hint that may ignore the keyboard, one shown
// without the system's tooltip animation, and a balloon pointing at its
// control. Where the Windows original filtered the application's messages
// (IsHintMsg), a shown hint watches the application's events through an
// event filter: keys, application (de)activation, mouse presses, releases
// and wheel hide it (not moves). The tooltip animation switch is
// QApplication::setEffectEnabled(Qt::UI_AnimateTooltip).
#include <QEvent>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

#include "desktop/rules/OutilsDessin.h"

namespace desktop::widgets {

class TKxHintProprietes {
 public:
  // Whether every key (and the other application events of the platform's
  // rule) hides the hint; when false only key presses, (de)activation,
  // mouse buttons and wheel, and non-client moves do.
  bool SensibleClavier = true;
};

// What comes with a hint: its properties (not owned) and its control.
class TKxHintData {
 public:
  TKxHintData(TKxHintProprietes* AProprietes, QWidget* AHintControl)
      : Proprietes(AProprietes), HintControl(AHintControl) {}
  TKxHintProprietes* Proprietes;
  QWidget* HintControl;
};

class TKxHint : public QWidget {
 public:
  explicit TKxHint(QWidget* AOwner = nullptr);
  ~TKxHint() override;

  // The rectangle of AHint word-wrapped within AMaxWidth, with the window's
  // margins, at the origin.
  virtual QRect CalcHintRect(int AMaxWidth, const QString& AHint);
  // Shows the hint over ARect (screen coordinates); the data's properties
  // are kept and the data object freed.
  virtual void ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TKxHintData> AData);
  virtual void ActivateHint(const QRect& ARect, const QString& AHint);
  // Hides the hint.
  void ReleaseHandle();
  // Off the main thread, never.
  bool ShouldHideHint() const;
  // Whether the event hides a shown hint.
  bool IsHintMsg(const QEvent* AEvenement) const;
  const QString& Texte() const { return FTexte; }
  TKxHintProprietes* HintProprietes() const { return FHintProprietes; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void paintEvent(QPaintEvent*) override;
  QString FTexte;

 private:
  TKxHintProprietes* FHintProprietes = nullptr;
  bool FFiltre = false;
};

class TKxHintSansAnimation : public TKxHint {
 public:
  using TKxHint::TKxHint;
  void ActivateHint(const QRect& ARect, const QString& AHint) override;
};

// A balloon: the text within 200 pixels, a pointer from the corner nearest
// its control, its shape the window's mask.
class TKxHintBulle : public TKxHintSansAnimation {
 public:
  explicit TKxHintBulle(QWidget* AOwner = nullptr);
  QRect CalcHintRect(int AMaxWidth, const QString& AHint) override;
  void ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TKxHintData> AData) override;
  desktop::rules::TypePositionPointe PositionPointe() const { return FPositionPointe; }
  int RayonCourbure() const { return FRayonCourbure; }
  // Puts ARect (screen coordinates) against AControl on its nearest monitor
  // and chooses the pointer's corner; nothing without control.
  void PositionnerBulle(QWidget* AControl, QRect& ARect);
  void CreerRegionBulle();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  desktop::rules::TypePositionPointe FPositionPointe = desktop::rules::TypePositionPointe::ppTopLeft;
  bool FCreerRegion = false;
  int FRayonCourbure = 8;
};

// The work area of the monitor nearest a screen point.
QRect ZoneTravailMoniteur(const QPoint& APoint);

}  // namespace desktop::widgets
