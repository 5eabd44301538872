#include "desktop/widgets/MenuUtilitaires.h"

#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/KxMenuItem.h"
#include "desktop/widgets/OutilsControlesSkin.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

namespace {

constexpr core::Integer clGray = 0x808080;

QList<QAction*> Elements(const QWidget* AMenu) { return AMenu ? AMenu->actions() : QList<QAction*>{}; }

int PremierVisible(const QList<QAction*>& l) {
  for (int i = 0; i < l.size(); ++i)
    if (l[i]->isVisible()) return i;
  return 0;
}

int DernierVisible(const QList<QAction*>& l) {
  for (int i = static_cast<int>(l.size()) - 1; i >= 0; --i)
    if (l[i]->isVisible()) return i;
  return 0;
}

// The item an option is for: our menus give it as the style object; for
// other menus, the item at the option's rectangle, or, while sizing, the
// first visible item of the same text and kind.
const QAction* ElementDeOption(const QStyleOption* AOption, const QWidget* AMenu, bool ADessin) {
  if (auto* a = qobject_cast<QAction*>(AOption->styleObject)) return a;
  if (!AMenu) return nullptr;
  if (ADessin) {
    if (auto* m = qobject_cast<const QMenu*>(AMenu)) return m->actionAt(AOption->rect.center());
    if (auto* b = qobject_cast<const QMenuBar*>(AMenu)) return b->actionAt(AOption->rect.center());
    return nullptr;
  }
  const auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
  if (!o) return nullptr;
  const QString texte = o->text.section(QLatin1Char('\t'), 0, 0);
  const bool sep = o->menuItemType == QStyleOptionMenuItem::Separator;
  for (QAction* a : AMenu->actions())
    if (a->isVisible() && a->isSeparator() == sep && (sep || a->text() == texte)) return a;
  return nullptr;
}

bool EstTitre(const QAction* a, bool ABarre) {
  return !ABarre && !AGestionnaireClic(a) && !EstSeparateur(a) && !a->menu();
}

}  // namespace

// ---- utilities

void TMenuUtilitaires::Menu_DrawBackGround(QPainter& c, const QRect& r, core::Integer AColor) {
  c.fillRect(r, VersQColor(AColor));
}

void TMenuUtilitaires::Menu_DrawBorder(QPainter& c, const QRect& r, core::Integer AColor) {
  c.save();
  c.setPen(VersQColor(AColor));
  c.setBrush(Qt::NoBrush);
  c.drawRect(r.adjusted(0, 0, -1, -1));
  c.restore();
}

void TMenuUtilitaires::Menu_DrawLineItem(QPainter& c, const QRect& r, core::Integer ALineColor, int ABarWidth,
                                         bool AL2R) {
  const int y = (r.top() + r.bottom() + 1) / 2;
  const int droite = r.right() + 1;
  const int de = AL2R ? r.left() + ABarWidth + 4 : r.left() + 2;
  const int a = AL2R ? droite - 2 : droite - ABarWidth - 4;
  if (a <= de) return;
  c.fillRect(de, y, a - de, 1, VersQColor(ALineColor));  // the end point is left out, as LineTo does
}

void TMenuUtilitaires::Menu_GetSystemFont(QFont& AFont) { AFont = QApplication::font("QMenu"); }

int TMenuUtilitaires::GetFirstVisibleMenuIndex(const QAction* AMenuItem) {
  return AMenuItem && AMenuItem->menu() ? PremierVisible(AMenuItem->menu()->actions()) : 0;
}

int TMenuUtilitaires::GetLastVisibleMenuIndex(const QAction* AMenuItem) {
  return AMenuItem && AMenuItem->menu() ? DernierVisible(AMenuItem->menu()->actions()) : 0;
}

int TMenuUtilitaires::GetFirstVisibleIndex(const QMenu* AMenu) { return PremierVisible(Elements(AMenu)); }
int TMenuUtilitaires::GetLastVisibleIndex(const QMenu* AMenu) { return DernierVisible(Elements(AMenu)); }

bool TMenuUtilitaires::IsLastMenuVisible(const QAction* AMenuItem) {
  if (!AMenuItem || !AMenuItem->isVisible()) return false;
  const QMenu* m = MenuDe(AMenuItem);
  if (!m) return true;
  const QList<QAction*> l = m->actions();
  for (qsizetype i = l.indexOf(const_cast<QAction*>(AMenuItem)) + 1; i < l.size(); ++i)
    if (l[i]->isVisible()) return BreakDe(l[i]);
  return true;
}

// ---- style

TStyleMenu::TStyleMenu(TDessinMenu& ADessin)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), FDessin(ADessin) {}

TStyleMenu::~TStyleMenu() { DetacherTout(); }

bool TStyleMenu::EstAttache(const QWidget* AMenu) const { return AMenu && AMenu->style() == this; }

void TStyleMenu::Attacher(QWidget* AMenu) {
  if (!AMenu || EstAttache(AMenu)) return;
  AMenu->setStyle(this);
  AMenu->installEventFilter(this);
  FMenus.emplace_back(AMenu);
  if (auto* m = qobject_cast<QMenu*>(AMenu)) {
    connect(m, &QMenu::aboutToShow, this, [this, m] { FDessin.AvantAffichage(m); });
    connect(m, &QMenu::aboutToHide, this, [this, m] { FDessin.ApresFermeture(m); });
  }
  AttacherSousMenus(AMenu);
}

void TStyleMenu::AttacherSousMenus(const QWidget* AMenu) {
  for (QAction* a : AMenu->actions())
    if (a->menu()) Attacher(a->menu());
}

void TStyleMenu::DetacherTout() {
  std::vector<QPointer<QWidget>> menus;
  menus.swap(FMenus);
  for (const QPointer<QWidget>& m : menus) {
    if (!m) continue;
    m->removeEventFilter(this);
    disconnect(m, nullptr, this, nullptr);
    if (m->style() == this) m->setStyle(nullptr);
  }
}

QSize TStyleMenu::sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                                   const QWidget* AWidget) const {
  if ((AType == CT_MenuItem || AType == CT_MenuBarItem) && EstAttache(AWidget))
    if (const QAction* a = ElementDeOption(AOption, AWidget, false)) return FDessin.MesurerElement(a, AWidget);
  return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
}

void TStyleMenu::drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                             const QWidget* AWidget) const {
  if (!EstAttache(AWidget)) return QProxyStyle::drawControl(AElement, AOption, APainter, AWidget);
  switch (AElement) {
    case CE_MenuItem:
    case CE_MenuBarItem:
      if (const QAction* a = ElementDeOption(AOption, AWidget, true))
        FDessin.DessinerElement(*APainter, a, AWidget, AOption->rect, AOption->state & State_Selected);
      return;
    case CE_MenuEmptyArea: {
      APainter->fillRect(AOption->rect, VersQColor(FDessin.CouleurFondMenu()));
      // The band under the last item belongs to its drawing (Qt clips this to the empty area).
      const auto* m = qobject_cast<const QMenu*>(AWidget);
      const QList<QAction*> l = Elements(m);
      if (l.isEmpty()) return;
      QAction* dernier = l[TMenuUtilitaires::GetLastVisibleIndex(m)];
      if (dernier->isVisible() && m->activeAction() != dernier)
        FDessin.DessinerElement(*APainter, dernier, AWidget, m->actionGeometry(dernier), false);
      return;
    }
    case CE_MenuBarEmptyArea:
      APainter->fillRect(AOption->rect, VersQColor(FDessin.Proprietes().Color));
      return;
    default:
      QProxyStyle::drawControl(AElement, AOption, APainter, AWidget);
  }
}

void TStyleMenu::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                               const QWidget* AWidget) const {
  if (EstAttache(AWidget)) switch (AElement) {
      case PE_PanelMenu:
        APainter->fillRect(AOption->rect, VersQColor(FDessin.CouleurFondMenu()));
        return;
      case PE_FrameMenu:
        if (!FDessin.Proprietes().FlatMenu) TMenuUtilitaires::Menu_DrawBorder(*APainter, AOption->rect, clGray);
        return;
      case PE_PanelMenuBar:
        APainter->fillRect(AOption->rect, VersQColor(FDessin.Proprietes().Color));
        return;
      default:
        break;
    }
  QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
}

int TStyleMenu::pixelMetric(PixelMetric AMetric, const QStyleOption* AOption, const QWidget* AWidget) const {
  if (EstAttache(AWidget)) switch (AMetric) {
      case PM_MenuPanelWidth:
        return FDessin.Proprietes().FlatMenu ? 0 : 1;
      case PM_MenuHMargin:
      case PM_MenuVMargin:
      case PM_MenuBarPanelWidth:
      case PM_MenuBarItemSpacing:
      case PM_MenuBarHMargin:
      case PM_MenuBarVMargin:
        return 0;
      default:
        break;
    }
  return QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
}

bool TStyleMenu::eventFilter(QObject* AObjet, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(AObjet);
  if (!w || !EstAttache(w)) return false;
  auto* m = qobject_cast<QMenu*>(w);
  switch (e->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
      // Items added later, and sub-menus given later, are drawn too.
      if (QAction* a = static_cast<QActionEvent*>(e)->action(); a && a->menu()) Attacher(a->menu());
      break;
    case QEvent::Show:
      if (m) FDessin.Affiche(m);
      [[fallthrough]];
    case QEvent::Resize:
      if (m) {
        const TParametresMenu& p = FDessin.Proprietes();
        if (p.FlatMenu && p.RayonCourbure > 0)
          m->setMask(TDessinMenu::RegionMenuPlate(m->width(), m->height(), p.RayonCourbure));
        else
          m->clearMask();
      }
      break;
    case QEvent::MouseButtonRelease:
      // A title is never triggered: the menu stays open.
      if (m)
        if (QAction* a = m->actionAt(static_cast<QMouseEvent*>(e)->position().toPoint()); a && EstTitre(a, false))
          return true;
      break;
    case QEvent::KeyPress: {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (m && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && m->activeAction() &&
          EstTitre(m->activeAction(), false))
        return true;
      break;
    }
    default:
      break;
  }
  return false;
}

// ---- drawing

TDessinMenu::TDessinMenu() : FStyle(std::make_unique<TStyleMenu>(*this)) {
  FP.FontMenuTitre = QFont(QStringLiteral("Arial"), 8);
  FP.FontMenuTitre.setBold(true);
}

TDessinMenu::~TDessinMenu() { FStyle->DetacherTout(); }

void TDessinMenu::Menu_SetItemEvent(QAction* AMenuItem) {
  if (AMenuItem && AMenuItem->menu()) FStyle->Attacher(AMenuItem->menu());
}

core::Integer TDessinMenu::CouleurFondMenu() const { return FP.Degrade ? FP.EndGradientColor : FP.Color; }

void TDessinMenu::AvantAffichage(QMenu* AMenu) { FStyle->AttacherSousMenus(AMenu); }

QFont TDessinMenu::PoliceElement(bool ATitre) const {
  if (ATitre) return FP.FontMenuTitre;
  QFont f;
  if (FP.UseSystemFont) {
    TMenuUtilitaires::Menu_GetSystemFont(f);
    return f;
  }
  f.setFamily(FP.FontName);
  f.setPointSize(FP.FontSize);
  return f;
}

QRegion TDessinMenu::RegionMenuPlate(int W, int H, int ARayon) {
  QPainterPath chemin;
  chemin.addRoundedRect(QRectF(0, 0, W + 1, H + 1), ARayon, ARayon);
  QRegion r = QRegion(chemin.toFillPolygon().toPolygon()).intersected(QRegion(0, 0, W, H));
  return r.united(QRegion(0, 0, ARayon, ARayon));
}

QSize TDessinMenu::MesurerElement(const QAction* AItem, const QWidget* AMenu) {
  const bool barre = qobject_cast<const QMenuBar*>(AMenu) != nullptr;
  const bool sep = EstSeparateur(AItem);
  int h = sep ? FP.SeparatorHeight : FP.MenuItemHeight;
  // The popup's first item is taller whatever it is; a bar menu's unless a separator.
  if (Elements(AMenu).indexOf(const_cast<QAction*>(AItem)) == 0 && (!Principal() || !sep)) h += 4;
  const QFontMetrics fm(PoliceElement(EstTitre(AItem, barre)));
  int w = fm.horizontalAdvance(AItem->text());
  // Bar items get the room their text is drawn with (4 on each side).
  if (barre) w += 8;
  else
    w += fm.horizontalAdvance(AItem->shortcut().toString(QKeySequence::NativeText)) + FP.BarWidth +
         (Principal() ? 40 : 20);
  if (AItem->menu()) FStyle->Attacher(AItem->menu());
  return {w, h};
}

void TDessinMenu::DessinerElement(QPainter& c, const QAction* a, const QWidget* AMenu, QRect R, bool S) {
  const auto* menu = qobject_cast<const QMenu*>(AMenu);
  const bool barre = menu == nullptr;
  const bool rtl = AMenu->layoutDirection() == Qt::RightToLeft;
  const bool sep = EstSeparateur(a);
  const bool titre = EstTitre(a, barre);
  const TListeImages* images = ImagesElements();
  const int ii = ImageIndexDe(a);
  const bool imageListe = images && images->IndexValide(ii);
  const int largeurImage = imageListe ? images->Width() : 0;
  const int b = barre ? 0 : (largeurImage > FP.BarWidth ? largeurImage + 2 : FP.BarWidth);
  const QList<QAction*> l = Elements(AMenu);
  const int index = static_cast<int>(l.indexOf(const_cast<QAction*>(a)));
  const bool dernier = menu && (Principal() ? TMenuUtilitaires::IsLastMenuVisible(a)
                                            : index == TMenuUtilitaires::GetLastVisibleIndex(menu));
  const bool premier = menu && index == (Principal() ? TMenuUtilitaires::GetFirstVisibleIndex(menu) : 0);
  if (dernier && !S) R.setBottom(Principal() ? AMenu->height() - 1 : R.bottom() + kBandeDernierElement);

  c.save();
  if (!barre && FP.Degrade) {
    const std::vector<core::Integer> couleurs{FP.Color, FP.EndGradientColor};
    if (Principal()) {
      // One gradient over the whole window; each item shows its slice.
      c.setClipRect(R, Qt::IntersectClip);
      TKxDessinerObjet::DrawGradient(&c, AMenu->rect(), couleurs, false);
      c.setClipping(false);
    } else {
      c.translate(R.topLeft());
      TKxDessinerObjet::DrawGradient(&c, QRect(0, 0, R.width(), R.height()), couleurs, false);
      c.translate(-R.topLeft());
    }
  }
  c.restore();

  QRect D = R;
  if (premier) D.setTop(D.top() + 4);
  const QRect zoneTexte = rtl ? D.adjusted(0, 0, -b, 0) : D.adjusted(b, 0, 0, 0);
  const QRect zoneBarre = rtl ? QRect(D.right() + 1 - b, D.top(), b, D.height()) : QRect(D.left(), D.top(), b, D.height());
  auto fond = [&] {
    if (b > 0) TMenuUtilitaires::Menu_DrawBackGround(c, zoneBarre, FP.BarColor);
    if (barre || !FP.Degrade) TMenuUtilitaires::Menu_DrawBackGround(c, zoneTexte, FP.Color);
  };
  if (sep) {
    fond();
    TMenuUtilitaires::Menu_DrawLineItem(c, D, FP.SeparatorColor, b, !rtl);
    return;
  }
  const bool selection = S && a->isEnabled() && !titre;
  if (selection) {
    TMenuUtilitaires::Menu_DrawBackGround(c, D, FP.SelectedColor);
    TMenuUtilitaires::Menu_DrawBorder(c, D, FP.SelectedBorderColor);
  } else
    fond();

  c.save();
  QAction* element = const_cast<QAction*>(a);
  QString texte = FP.OnCustomText ? FP.OnCustomText(element) : a->text();
  QFont f = PoliceElement(titre);
  if (titre) {
    texte.remove(QLatin1Char('&'));
    c.setFont(f);
    c.setPen(Qt::black);
    c.drawText(zoneTexte, Qt::AlignCenter | Qt::TextSingleLine, texte);
  } else {
    const core::Integer couleur = !a->isEnabled() ? clGray
                                  : selection     ? FP.SelectedFontColor
                                  : FP.OnCustomFontColorNonSelected ? FP.OnCustomFontColorNonSelected(element)
                                                                    : FP.FontColor;
    TStylesFont styles = 0;
    if (FP.OnCustomStyleColorNonSelected && !selection) styles = FP.OnCustomStyleColorNonSelected(element);
    else if (menu && menu->defaultAction() == a) styles = fsBold;
    if (styles & fsBold) f.setBold(true);
    if (styles & fsItalic) f.setItalic(true);
    if (styles & fsUnderline) f.setUnderline(true);
    if (styles & fsStrikeOut) f.setStrikeOut(true);
    c.setFont(f);
    c.setPen(VersQColor(couleur));
    const int alignement = (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine |
                           Qt::TextShowMnemonic;
    const QRect rt = rtl ? RectW(D.left(), D.top() + 4, D.right() + 1 - b, D.bottom() + 1)
                         : RectW(D.left() + b + 4, D.top(), D.right() + 1, D.bottom() + 1);
    c.drawText(rt, alignement, texte);
    const QString raccourci = a->shortcut().toString(QKeySequence::NativeText);
    if (!raccourci.isEmpty()) {
      const int w = QFontMetrics(f).horizontalAdvance(raccourci);
      const int x = rtl ? D.left() + 16 : D.right() + 1 - w - 16;
      c.drawText(QRect(x, rt.top(), w, rt.height()), alignement, raccourci);
    }
  }
  c.restore();

  const int x0 = rtl ? D.right() + 1 - 20 : D.left() + 4;
  const QImage bitmap = BitmapDe(a);
  if (a->isChecked()) {
    if (imageListe) {
      c.fillRect(RectW(x0 - 2, D.top() + 1, x0 + 17, D.top() + 20), Qt::black);
      c.fillRect(RectW(x0 - 1, D.top() + 2, x0 + 16, D.top() + 19), VersQColor(FP.CheckedColor));
    } else if (!bitmap.isNull())
      c.fillRect(RectW(x0 - 2, D.top() + 1, x0 + bitmap.width() + 2, D.bottom()), VersQColor(FP.CheckedColor));
    else
      ImageCoche().Dessiner(c, x0, D.top() + 3, 0, a->isEnabled());
  }
  const int milieu = (D.top() + D.bottom() + 1) / 2;
  if (imageListe)
    images->Dessiner(c, x0, Principal() ? milieu - images->Height() / 2 : D.top() + 3, ii, a->isEnabled());
  else if (!bitmap.isNull())
    c.drawImage(QPoint(x0, milieu - bitmap.height() / 2), bitmap);
}

QImage DessinerCoche(int ACote) {
  QImage i(ACote, ACote, QImage::Format_ARGB32);
  i.fill(Qt::transparent);
  QPainter p(&i);
  p.setPen(QPen(Qt::black, 2));
  const double u = ACote / 13.0;
  p.drawPolyline(QPolygonF({QPointF(3 * u, 6.5 * u), QPointF(5.5 * u, 9 * u), QPointF(10 * u, 3.5 * u)}));
  return i;
}

}  // namespace desktop::widgets
