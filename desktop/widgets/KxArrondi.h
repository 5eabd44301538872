#pragma once
// Rounded panels, forms and dialogs: a widget owns a TKxCustomArrondi and
// answers IKxArrondi by delegating to it. The radius and corners follow the
// nearest rounded ancestor until set; the window's shape becomes its mask
// (QWidget::setMask, where the Windows original set a window region) and
// the border is painted along it. Qt coalesces the repaints; the original's
// non-client repaint (InvalidateNC) has no counterpart and does nothing
// here beyond a repaint.
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "desktop/rules/FormesArrondies.h"

namespace desktop::widgets {

// A colour for the enabled and for the disabled state of a widget.
class TKxCouleurActive {
 public:
  explicit TKxCouleurActive(QWidget* AParent, core::Integer AActive = 0, core::Integer AInactive = desktop::rules::kGrisNeutre)
      : FParent(AParent), FCouleurActive(AActive), FCouleurInactive(AInactive) {}
  core::Integer CouleurActive() const { return FCouleurActive; }
  core::Integer CouleurInactive() const { return FCouleurInactive; }
  void SetCouleurActive(core::Integer c) { SetCouleurSelonEtat(true, c); }
  void SetCouleurInactive(core::Integer c) { SetCouleurSelonEtat(false, c); }
  core::Integer GetCouleurSelonEtat(bool AEtat) const { return AEtat ? FCouleurActive : FCouleurInactive; }
  void SetCouleurSelonEtat(bool AEtat, core::Integer ACouleur);

 private:
  QWidget* FParent;
  core::Integer FCouleurActive, FCouleurInactive;
};

class TKxCustomArrondi;

// The region of the pixels of ABornes for which AContient holds, built
// line by line (a window mask from a toolkit-free shape description).
QRegion RegionParLignes(const QRect& ABornes, const std::function<bool(int32_t, int32_t)>& AContient);

class IKxArrondi {
 public:
  virtual TKxCustomArrondi& Arrondi() = 0;

 protected:
  ~IKxArrondi() = default;
};

class TKxCustomArrondi {
 public:
  explicit TKxCustomArrondi(QWidget* AParent);

  int32_t RayonCourbure() const { return FValeurs.RayonCourbure; }
  void SetRayonCourbure(int32_t ARayon);
  bool ParentRayonCourbure() const { return FValeurs.ParentRayonCourbure; }
  void SetParentRayonCourbure(bool v);
  desktop::rules::TCoinsArrondis CoinsArrondis() const { return FValeurs.CoinsArrondis; }
  void SetCoinsArrondis(desktop::rules::TCoinsArrondis ACoins);
  bool ParentCoinsArrondis() const { return FValeurs.ParentCoinsArrondis; }
  void SetParentCoinsArrondis(bool v);
  bool Bordure() const { return FValeurs.Bordure; }
  void SetBordure(bool v);
  uint32_t LargeurBordure() const { return FValeurs.LargeurBordure; }
  void SetLargeurBordure(uint32_t v);
  TKxCouleurActive& CouleurBordure() { return FCouleurBordure; }
  bool MAJRegion() const { return FValeurs.MAJRegion; }
  void SetMAJRegion(bool v) { FValeurs.MAJRegion = v; }

  // With APourContour, the widget's mask becomes the shape of ARect (when it
  // must be recomputed); the border, when asked, is painted with APainter.
  void AppliquerArrondis(bool APourContour, QPainter* APainter, const QRect& ARect);
  void InvalidateNC();
  static QRegion CalculerRegion(const QRect& ARect, desktop::rules::TCoinsArrondis ACoins, int32_t ARayon);

 private:
  IKxArrondi* ChercherParent() const;
  void Marquer();
  static void Propager(QWidget* AControl, const std::function<void(TKxCustomArrondi&)>& AAction);

  desktop::rules::TKxArrondiValeurs FValeurs;
  TKxCouleurActive FCouleurBordure;
  QWidget* FParent;
  QRegion FRegion;
};

// A rounded window's colour: the window colour of its palette, then the
// outline and the window repainted.
void AppliquerCouleurFenetre(QWidget& AFenetre, TKxCustomArrondi& AArrondi, core::Integer ACouleur);

}  // namespace desktop::widgets
