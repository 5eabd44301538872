#include "desktop/widgets/KxArrondi.h"

#include <QPainterPath>

#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

void TKxCouleurActive::SetCouleurSelonEtat(bool AEtat, core::Integer ACouleur) {
  (AEtat ? FCouleurActive : FCouleurInactive) = ACouleur;
  if (FParent) FParent->update();
}

TKxCustomArrondi::TKxCustomArrondi(QWidget* AParent)
    : FCouleurBordure(AParent, desktop::rules::kGrisNeutre, desktop::rules::kGrisNeutre), FParent(AParent) {}

IKxArrondi* TKxCustomArrondi::ChercherParent() const {
  for (QWidget* p = FParent ? FParent->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* a = dynamic_cast<IKxArrondi*>(p)) return a;
  return nullptr;
}

void TKxCustomArrondi::Marquer() {
  FValeurs.MAJRegion = true;
  if (FParent) FParent->update();
}

void TKxCustomArrondi::Propager(QWidget* AControl, const std::function<void(TKxCustomArrondi&)>& AAction) {
  for (QWidget* enfant : AControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* a = dynamic_cast<IKxArrondi*>(enfant))
      AAction(a->Arrondi());
    else
      Propager(enfant, AAction);
  }
}

void TKxCustomArrondi::SetRayonCourbure(int32_t ARayon) {
  if (ARayon == FValeurs.RayonCourbure) return;
  FValeurs.ParentRayonCourbure = false;
  FValeurs.RayonCourbure = ARayon;
  if (FParent)
    Propager(FParent, [ARayon](TKxCustomArrondi& a) {
      if (a.ParentRayonCourbure()) a.SetRayonCourbure(ARayon);
    });
  Marquer();
}

void TKxCustomArrondi::SetParentRayonCourbure(bool v) {
  FValeurs.ParentRayonCourbure = v;
  if (v)
    if (IKxArrondi* p = ChercherParent()) {
      FValeurs.RayonCourbure = p->Arrondi().RayonCourbure();
      Marquer();
    }
}

void TKxCustomArrondi::SetCoinsArrondis(desktop::rules::TCoinsArrondis ACoins) {
  if (ACoins == FValeurs.CoinsArrondis) return;
  if (FValeurs.ParentCoinsArrondis)
    if (IKxArrondi* p = ChercherParent(); p && p->Arrondi().CoinsArrondis() != ACoins)
      FValeurs.ParentCoinsArrondis = false;
  FValeurs.CoinsArrondis = ACoins;
  if (FParent)
    Propager(FParent, [ACoins](TKxCustomArrondi& a) {
      if (a.ParentCoinsArrondis()) a.SetCoinsArrondis(ACoins);
    });
  Marquer();
}

void TKxCustomArrondi::SetParentCoinsArrondis(bool v) {
  FValeurs.ParentCoinsArrondis = v;
  if (v)
    if (IKxArrondi* p = ChercherParent()) {
      FValeurs.CoinsArrondis = p->Arrondi().CoinsArrondis();
      Marquer();
    }
}

void TKxCustomArrondi::SetBordure(bool v) {
  if (v == FValeurs.Bordure) return;
  FValeurs.Bordure = v;
  Marquer();
}

void TKxCustomArrondi::SetLargeurBordure(uint32_t v) {
  if (v == FValeurs.LargeurBordure) return;
  FValeurs.LargeurBordure = v;
  Marquer();
}

QRegion TKxCustomArrondi::CalculerRegion(const QRect& ARect, desktop::rules::TCoinsArrondis ACoins, int32_t ARayon) {
  // The shape is given the Windows rectangle (right and bottom excluded),
  // so that the squares of the corners that stay square reach its last
  // column and row. Windows keeps the interior of a rounded rectangle: one
  // pixel less on the right and at the bottom than the rectangle it gets.
  desktop::rules::TFormeArrondie f = desktop::rules::TKxArrondiValeurs::CalculerRegion(
      {ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()}, ACoins, ARayon);
  if (!f.Valide) return {};
  f.Rect.Right -= 1;
  f.Rect.Bottom -= 1;
  // The rounded rectangle line by line, as the shape description says.
  return RegionParLignes(QRect(f.Rect.Left, f.Rect.Top, f.Rect.Width(), f.Rect.Height()),
                         [&f](int32_t x, int32_t y) { return f.Contient(x, y); });
}

QRegion RegionParLignes(const QRect& ABornes, const std::function<bool(int32_t, int32_t)>& AContient) {
  QRegion r;
  for (int32_t y = ABornes.top(); y <= ABornes.bottom(); ++y) {
    int32_t debut = -1;
    for (int32_t x = ABornes.left(); x <= ABornes.right() + 1; ++x) {
      const bool dedans = x <= ABornes.right() && AContient(x, y);
      if (dedans && debut < 0) debut = x;
      if (!dedans && debut >= 0) {
        r += QRect(debut, y, x - debut, 1);
        debut = -1;
      }
    }
  }
  return r;
}

void TKxCustomArrondi::AppliquerArrondis(bool APourContour, QPainter* APainter, const QRect& ARect) {
  if (FValeurs.WindowRgn || !FParent) return;
  if (FValeurs.MAJRegion) {
    FRegion = CalculerRegion(ARect, FValeurs.CoinsArrondis, FValeurs.RayonCourbure);
    FValeurs.MAJRegion = false;
    if (APourContour) {
      FValeurs.WindowRgn = true;
      FParent->setMask(FRegion);
      FValeurs.WindowRgn = false;
      FParent->update();
    }
  }
  if (FValeurs.Bordure && FValeurs.LargeurBordure > 0 && APainter) {
    const QColor c = VersQColor(FCouleurBordure.GetCouleurSelonEtat(FParent->isEnabled()));
    // The frame: the region less itself shrunk by the width.
    const int l = static_cast<int>(FValeurs.LargeurBordure);
    const QRegion interieur = FRegion.intersected(FRegion.translated(l, 0))
                                  .intersected(FRegion.translated(-l, 0))
                                  .intersected(FRegion.translated(0, l))
                                  .intersected(FRegion.translated(0, -l));
    APainter->save();
    APainter->setClipRegion(FRegion.subtracted(interieur));
    APainter->fillRect(FRegion.boundingRect(), c);
    APainter->restore();
  }
}

void TKxCustomArrondi::InvalidateNC() {
  if (FParent) FParent->update();
}

void AppliquerCouleurFenetre(QWidget& AFenetre, TKxCustomArrondi& AArrondi, core::Integer ACouleur) {
  QPalette p = AFenetre.palette();
  p.setColor(QPalette::Window, VersQColor(ACouleur));
  AFenetre.setPalette(p);
  AArrondi.InvalidateNC();
  AFenetre.update();
}

}  // namespace desktop::widgets
