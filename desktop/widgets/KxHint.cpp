#include "desktop/widgets/KxHint.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <algorithm>

#include "desktop/widgets/KxArrondi.h"

namespace desktop::widgets {

namespace {

constexpr int kDrapeauxTexte = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

platform::TRect VersTRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }
QRect VersQRect(const platform::TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

}  // namespace

QRect ZoneTravailMoniteur(const QPoint& APoint) {
  QScreen* ecran = QGuiApplication::screenAt(APoint);
  if (!ecran) {
    // The nearest one: the screen whose area is closest to the point.
    int meilleure = -1;
    for (QScreen* s : QGuiApplication::screens()) {
      const QRect g = s->geometry();
      const int dx = std::max({g.left() - APoint.x(), 0, APoint.x() - g.right()});
      const int dy = std::max({g.top() - APoint.y(), 0, APoint.y() - g.bottom()});
      if (meilleure < 0 || dx + dy < meilleure) {
        meilleure = dx + dy;
        ecran = s;
      }
    }
  }
  return ecran ? ecran->availableGeometry() : QRect(0, 0, 800, 600);
}

TKxHint::TKxHint(QWidget* AOwner) : QWidget(AOwner, Qt::ToolTip | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  QPalette p = palette();
  p.setColor(QPalette::Window, QApplication::palette().color(QPalette::ToolTipBase));
  p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ToolTipText));
  setPalette(p);
  setAutoFillBackground(true);
}

TKxHint::~TKxHint() {
  if (FFiltre) qApp->removeEventFilter(this);
}

QRect TKxHint::CalcHintRect(int AMaxWidth, const QString& AHint) {
  QRect r = fontMetrics().boundingRect(QRect(0, 0, AMaxWidth, 0), kDrapeauxTexte, AHint);
  r.moveTopLeft(QPoint(0, 0));
  r.setWidth(r.width() + 6);
  r.setHeight(r.height() + 2);
  return r;
}

void TKxHint::ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TKxHintData> AData) {
  if (AData) FHintProprietes = AData->Proprietes;
  ActivateHint(ARect, AHint);
}

void TKxHint::ActivateHint(const QRect& ARect, const QString& AHint) {
  FTexte = AHint;
  setGeometry(ARect);
  if (!FFiltre && qApp) {
    qApp->installEventFilter(this);
    FFiltre = true;
  }
  show();
  update();
}

void TKxHint::ReleaseHandle() {
  hide();
  if (FFiltre) {
    qApp->removeEventFilter(this);
    FFiltre = false;
  }
}

bool TKxHint::ShouldHideHint() const { return QThread::currentThread() == qApp->thread(); }

bool TKxHint::IsHintMsg(const QEvent* e) const {
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::Shortcut:
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
      return !FHintProprietes || FHintProprietes->SensibleClavier;
    default:
      return false;
  }
}

bool TKxHint::eventFilter(QObject* AObjet, QEvent* e) {
  if (isVisible() && AObjet != this && IsHintMsg(e) && ShouldHideHint()) ReleaseHandle();
  return false;
}

void TKxHint::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(rect().adjusted(2, 1, -2, -1), kDrapeauxTexte, FTexte);
}

void TKxHintSansAnimation::ActivateHint(const QRect& ARect, const QString& AHint) {
  if (QApplication::isEffectEnabled(Qt::UI_AnimateTooltip)) {
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    TKxHint::ActivateHint(ARect, AHint);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
  } else {
    TKxHint::ActivateHint(ARect, AHint);
  }
}

TKxHintBulle::TKxHintBulle(QWidget* AOwner) : TKxHintSansAnimation(AOwner) {
  // A popup without border: the mask gives the shape.
  setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
}

QRect TKxHintBulle::CalcHintRect(int, const QString& AHint) {
  const QRect texte = TKxHint::CalcHintRect(200, AHint);
  const desktop::rules::TTailleBulle t = desktop::rules::CalculerRectBulle(VersTRect(texte));
  FRayonCourbure = t.Rayon;
  return VersQRect(t.Rect);
}

void TKxHintBulle::ActivateHintData(QRect ARect, const QString& AHint, std::unique_ptr<TKxHintData> AData) {
  if (!parentWidget() && QApplication::activeWindow()) setParent(QApplication::activeWindow(), windowFlags());
  if (AData) PositionnerBulle(AData->HintControl, ARect);
  TKxHint::ActivateHintData(ARect, AHint, std::move(AData));
  FCreerRegion = true;
  CreerRegionBulle();
}

void TKxHintBulle::PositionnerBulle(QWidget* AControl, QRect& ARect) {
  if (!AControl) return;
  const QRect client(AControl->mapToGlobal(QPoint(0, 0)), AControl->size());
  const desktop::rules::TPlacementBulle p =
      desktop::rules::PositionnerBulle(VersTRect(ARect), VersTRect(client), VersTRect(ZoneTravailMoniteur(ARect.topLeft())));
  ARect = VersQRect(p.Rect);
  FPositionPointe = p.Pointe;
}

void TKxHintBulle::CreerRegionBulle() {
  if (!FCreerRegion) return;
  const desktop::rules::TFormeBulle f = desktop::rules::CreerRegionBulle(width(), height(), FRayonCourbure, FPositionPointe);
  setMask(RegionParLignes(rect(), [&f](int32_t x, int32_t y) { return f.Contient(x, y); }));
  FCreerRegion = false;
}

void TKxHintBulle::paintEvent(QPaintEvent*) {
  CreerRegionBulle();
  QPainter p(this);
  const QRegion region = mask();
  p.fillRect(rect(), palette().color(QPalette::Window));
  // The outline: the region less itself shrunk by one pixel.
  const QRegion interieur = region.intersected(region.translated(1, 0))
                                .intersected(region.translated(-1, 0))
                                .intersected(region.translated(0, 1))
                                .intersected(region.translated(0, -1));
  p.save();
  p.setClipRegion(region.subtracted(interieur));
  p.fillRect(rect(), Qt::black);
  p.restore();
  using P = desktop::rules::TypePositionPointe;
  const bool gauche = FPositionPointe == P::ppTopLeft || FPositionPointe == P::ppBottomLeft;
  const bool haut = FPositionPointe == P::ppTopLeft || FPositionPointe == P::ppTopRight;
  QRect t = rect().adjusted(gauche ? 10 : 0, haut ? 10 : 0, gauche ? 0 : -10, haut ? 0 : -10);
  t.adjust(FRayonCourbure, 1, -FRayonCourbure, -1);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(t, kDrapeauxTexte, FTexte);
}

}  // namespace desktop::widgets
