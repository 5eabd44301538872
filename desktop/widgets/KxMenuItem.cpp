#include "desktop/widgets/KxMenuItem.h"

#include <QStyleOptionMenuItem>

namespace desktop::widgets {

QSize TKxMenu::sizeHint() const {
  QSize s = QMenu::sizeHint();
  s.rheight() += kBandeDernierElement;
  return s;
}

void TKxMenu::initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const {
  QMenu::initStyleOption(AOption, AAction);
  AOption->styleObject = const_cast<QAction*>(AAction);
}

TKxMenuItem::TKxMenuItem(QObject* AOwner, const QString& ACaption) : QAction(AOwner) { SetCaption(ACaption); }

TKxMenuItem::~TKxMenuItem() { delete FSousMenu.data(); }

void TKxMenuItem::SetCaption(const QString& ACaption) {
  setText(ACaption);
  setSeparator(ACaption == QLatin1String("-"));
}

void TKxMenuItem::SetOnClick(std::function<void(TKxMenuItem*)> AOnClick) {
  FOnClick = std::move(AOnClick);
  if (FConnecte) return;
  FConnecte = true;
  connect(this, &QAction::triggered, this, [this] {
    if (FOnClick) FOnClick(this);
  });
}


void TKxMenuItem::Ajouter(QAction* AItem) {
  if (!menu()) {
    // Owned by the item's own menu when it has one, so that it lives as long.
    FSousMenu = new TKxMenu(MenuDe(this));
    setMenu(FSousMenu);
  }
  menu()->addAction(AItem);
}

QAction* TKxMenuItem::Item(int AIndex) const {
  if (!menu() || AIndex < 0 || AIndex >= Count()) return nullptr;
  return menu()->actions().at(AIndex);
}

bool EstSeparateur(const QAction* AItem) { return AItem->isSeparator() || AItem->text() == QLatin1String("-"); }

bool AGestionnaireClic(const QAction* AItem) {
  if (auto* i = dynamic_cast<const TKxMenuItem*>(AItem)) return i->AGestionnaireClic();
  return true;
}

int ImageIndexDe(const QAction* AItem) {
  auto* i = dynamic_cast<const TKxMenuItem*>(AItem);
  return i ? i->ImageIndex() : -1;
}

QImage BitmapDe(const QAction* AItem) {
  if (auto* i = dynamic_cast<const TKxMenuItem*>(AItem)) return i->Bitmap();
  return AItem->icon().isNull() ? QImage() : AItem->icon().pixmap(16, 16).toImage();
}

bool BreakDe(const QAction* AItem) {
  auto* i = dynamic_cast<const TKxMenuItem*>(AItem);
  return i && i->Break();
}

QMenu* MenuDe(const QAction* AItem) {
  for (QObject* o : AItem->associatedObjects())
    if (auto* m = qobject_cast<QMenu*>(o)) return m;
  return nullptr;
}

QAction* ParentDe(const QAction* AItem) {
  QMenu* m = MenuDe(AItem);
  if (!m) return nullptr;
  // A sub-menu's action is the item it was given to; a popup's own action,
  // made by the menu and shown nowhere, marks the top.
  QAction* a = m->menuAction();
  return a->parent() == m && a->associatedObjects().isEmpty() ? nullptr : a;
}

int MenuIndexDe(const QAction* AItem) {
  QMenu* m = MenuDe(AItem);
  return m ? static_cast<int>(m->actions().indexOf(const_cast<QAction*>(AItem))) : -1;
}

}  // namespace desktop::widgets
