#include "desktop/widgets/KxPopupMenu.h"

#include <QApplication>
#include <QScreen>

#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/Ressources.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {

namespace {
constexpr core::Integer clBlue = 0xFF0000, clGreen = 0x008000, clRed = 0x0000FF, clYellow = 0x00FFFF;

QScreen* EcranLePlusProche(const QPoint& APoint) {
  if (QScreen* s = QGuiApplication::screenAt(APoint)) return s;
  QScreen* meilleur = QGuiApplication::primaryScreen();
  long long distance = -1;
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect g = s->geometry();
    const long long dx = std::max({g.left() - APoint.x(), 0, APoint.x() - g.right()});
    const long long dy = std::max({g.top() - APoint.y(), 0, APoint.y() - g.bottom()});
    if (distance < 0 || dx * dx + dy * dy < distance) distance = dx * dx + dy * dy, meilleur = s;
  }
  return meilleur;
}
}  // namespace

TKxPopupMenu::TKxPopupMenu(QWidget* AOwner) : TKxMenu(AOwner) {
  FP.MenuItemHeight = 21;
  FP.SeparatorHeight = 21;
  FP.BarColor = clBtnFace;
  FP.BarWidth = 20;
  FP.Color = clGreen;
  FP.EndGradientColor = 0;
  FP.SeparatorColor = clBlue;
  FP.CheckedColor = clBlack;
  FP.SelectedBorderColor = clFuchsia;
  FP.SelectedColor = clRed;
  FP.SelectedFontColor = clWhite;
  FP.FontColor = clBlack;
  FP.BorderColor = clYellow;
  FP.FlatMenu = true;
  FP.UseSystemFont = true;
  FP.RayonCourbure = 8;
  FP.Degrade = true;
  FP.PositionnementLikeBarMenu = false;
  Style().Attacher(this);
}

TKxPopupMenu::~TKxPopupMenu() {
  // While this is whole: the menus leave the style before it goes.
  Style().DetacherTout();
  if (FAnimationCoupee) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
}

void TKxPopupMenu::MenuAdded() { Style().AttacherSousMenus(this); }

const TListeImages& TKxPopupMenu::ImageCochePopup() {
  static const TListeImages liste = [] {
    TListeImages l(13, 13);
    l.Ajouter(DessinerCoche(13));
    return l;
  }();
  return liste;
}

void TKxPopupMenu::Popup(int X, int Y) {
  FPlacementWindow = true;
  FPointPopup = QPoint(X, Y);
  popup(FPointPopup);
}

void TKxPopupMenu::AvantAffichage(QMenu* AMenu) {
  TDessinMenu::AvantAffichage(AMenu);
  if (AMenu != this) return;
  if (FOnInitBeforePopup) FOnInitBeforePopup(this);
  MenuAdded();  // items the handler made
  if (QApplication::isEffectEnabled(Qt::UI_AnimateMenu)) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    FAnimationCoupee = true;
  }
}

void TKxPopupMenu::ApresFermeture(QMenu* AMenu) {
  if (AMenu != this) return;
  if (FAnimationCoupee) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    FAnimationCoupee = false;
  }
  PopupFerme();
}

void TKxPopupMenu::PopupFerme() {
  if (FOnPopupClosed) FOnPopupClosed(this);
}

void TKxPopupMenu::Affiche(QMenu* AMenu) {
  if (AMenu != this || !FPlacementWindow || !FP.PositionnementLikeBarMenu) return;
  FPlacementWindow = false;
  const QRect ecran = EcranLePlusProche(FPointPopup)->geometry();
  const int w = width();
  if (layoutDirection() == Qt::LeftToRight) {
    if (FPointPopup.x() + w > ecran.right() + 1) move(ecran.right() + 1 - w, FPointPopup.y());
  } else if (FPointPopup.x() - w < ecran.left())
    move(ecran.left(), FPointPopup.y());
}

core::Integer CouleurMenuDecalee(core::Integer ACouleur, double ASaturation, double ALuminance) {
  double h = 0, s = 0, l = 0;
  core::TUtilitairesCouleur::RGBtoHSL(ACouleur, h, s, l);
  return core::TUtilitairesCouleur::HSLtoRGB(h, s + ASaturation, l + ALuminance);
}

bool CouleursMenuDuSkin(QWidget* AControle, core::TJeuxCouleurs& AJeux) {
  TKxbsSkinData* skin = nullptr;
  if (!AControle || !TOutilSkinnable::ChercherSkinData(AControle, skin) || !skin) return false;
  AJeux = skin->SkinJeuxCouleurs();
  return true;
}

void TKxSkinPopupMenu::Popup(int X, int Y) {
  MenuAdded();
  core::TJeuxCouleurs j{0, 0, 0, 0, 0, 0, 0, u""};
  if (CouleursMenuDuSkin(PopupComponent() ? PopupComponent() : parentWidget(), j)) {
    if (FP.Degrade) {
      FP.BarColor = FP.Color = CouleurMenuDecalee(j.CouleurLight, -0.3, -0.07);
      FP.EndGradientColor = CouleurMenuDecalee(j.CouleurMoyen1, 0.3, 0.07);
    } else
      FP.BarColor = FP.Color = j.CouleurMoyen1;
    FP.BarWidth = 10;
    FP.SelectedColor = FP.SeparatorColor = j.CouleurFoncee;
    FP.SelectedBorderColor = j.CouleurMoyen1;
  }
  TKxPopupMenu::Popup(X, Y);
}

}  // namespace desktop::widgets
