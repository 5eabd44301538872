#include "desktop/widgets/KxMainMenu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

namespace {
constexpr core::Integer clGray = 0x808080;
}

TKxMainMenu::TKxMainMenu(QWidget* AOwner)
    : QMenuBar(AOwner), FListeInterne(std::make_unique<TListeImages>(16, 16)), FImages(FListeInterne.get()) {
  FListeInterne->Ajouter(DessinerCoche(16));
  FP.MenuItemHeight = 21;
  FP.SeparatorHeight = 10;
  FP.BarColor = clBtnFace;
  FP.BarWidth = 26;
  FP.Color = clWhite;
  FP.EndGradientColor = 0;
  FP.SeparatorColor = clGray;
  FP.SelectedBorderColor = clHighlight;
  FP.SelectedColor = clHighlight;
  FP.SelectedFontColor = clWhite;
  FP.FontColor = clWhite;
  FP.BorderColor = 0;
  FP.CheckedColor = 0;
  FP.FlatMenu = false;
  FP.UseSystemFont = true;
  FP.RayonCourbure = 8;
  FP.Degrade = true;
  Style().Attacher(this);
  AppliquerFonds(this);
}

TKxMainMenu::~TKxMainMenu() {
  Style().DetacherTout();
  if (FDansBoucle) StdNotifyEnterLoop(false);
}

const TListeImages* TKxMainMenu::Images() const { return FImages == FListeInterne.get() ? nullptr : FImages; }

void TKxMainMenu::SetImages(const TListeImages* AImages) {
  FImages = AImages ? AImages : FListeInterne.get();
  update();
}

void TKxMainMenu::MenuAdded() { Style().AttacherSousMenus(this); }

void TKxMainMenu::initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const {
  QMenuBar::initStyleOption(AOption, AAction);
  AOption->styleObject = const_cast<QAction*>(AAction);
}

void TKxMainMenu::AppliquerFonds(QWidget* AMenu) {
  // The palette's window brush stands for the menus' background brushes.
  QPalette p = AMenu->palette();
  p.setColor(QPalette::Window, VersQColor(AMenu == this ? FP.Color : CouleurFondMenu()));
  AMenu->setPalette(p);
}

void TKxMainMenu::StdNotifyEnterLoop(bool AEnterLoop) {
  if (AEnterLoop) {
    FMenuAnimation = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    if (FMenuAnimation) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  } else if (FMenuAnimation) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    FMenuAnimation = false;
  }
}

void TKxMainMenu::AvantAffichage(QMenu* AMenu) {
  TDessinMenu::AvantAffichage(AMenu);
  AppliquerFonds(AMenu);
  // A bar menu opening starts the menu loop, unless one is running.
  if (FDansBoucle || !actions().contains(AMenu->menuAction())) return;
  FDansBoucle = true;
  if (!FNotifyMenuLoopEvent) FNotifyMenuLoopEvent = [this](bool e) { StdNotifyEnterLoop(e); };
  FNotifyMenuLoopEvent(true);
}

void TKxMainMenu::ApresFermeture(QMenu*) {
  // Moving from one bar menu to the next closes one and opens the other:
  // the loop ends once none shows.
  QTimer::singleShot(0, this, [this] { VerifierFinBoucle(); });
}

void TKxMainMenu::VerifierFinBoucle() {
  if (!FDansBoucle) return;
  for (QAction* a : actions())
    if (a->menu() && a->menu()->isVisible()) return;
  FDansBoucle = false;
  if (FNotifyMenuLoopEvent) FNotifyMenuLoopEvent(false);
}

void PlacerAGaucheDe(QWidget* AControle, const QWidget* AReference, int AMarge) {
  if (!AControle) return;
  const int bord = AReference ? AReference->x()
                   : AControle->parentWidget() ? AControle->parentWidget()->contentsRect().width()
                                               : 0;
  AControle->move(bord - AControle->width() - AMarge, AControle->y());
}

void SimulerClicCentre(QWidget* AControle) {
  if (!AControle) return;
  const QPointF centre(AControle->width() / 2, AControle->height() / 2);
  const QPointF global = AControle->mapToGlobal(centre);
  QCoreApplication::postEvent(AControle, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(AControle, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
}

}  // namespace desktop::widgets
