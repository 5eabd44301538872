#pragma once
// Menu items and the menu windows the program draws itself. An item is a
// QAction; its sub-items go into the action's menu, a TKxMenu made on
// demand. TKxMenu tells the drawing style which item each style option
// belongs to, and leaves a band under its last item into which that item's
// drawing extends.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <memory>

#include "desktop/widgets/ListeImages.h"

class QStyleOptionMenuItem;

namespace desktop::widgets {

// The height of the band under a menu's last item.
inline constexpr int kBandeDernierElement = 7;

class TKxMenu : public QMenu {
 public:
  using QMenu::QMenu;
  QSize sizeHint() const override;

 protected:
  // The option carries the item as its style object.
  void initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const override;
};

class TKxMenuItem : public QAction {
 public:
  explicit TKxMenuItem(QObject* AOwner = nullptr, const QString& ACaption = {});
  // The sub-menu the item made goes with it.
  ~TKxMenuItem() override;

  QString Caption() const { return text(); }
  // "-" makes a separator.
  void SetCaption(const QString& ACaption);
  // The click handler (also run by triggered()).
  const std::function<void(TKxMenuItem*)>& OnClick() const { return FOnClick; }
  void SetOnClick(std::function<void(TKxMenuItem*)> AOnClick);
  // Whether a click is handled: OnClick is. (Menus themselves connect to
  // triggered(), so a connection tells nothing.)
  bool AGestionnaireClic() const { return static_cast<bool>(FOnClick); }

  bool MenuContextuel() const { return FMenuContextuel; }
  void SetMenuContextuel(bool v) { FMenuContextuel = v; }
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int v) { FImageIndex = v; }
  const QImage& Bitmap() const { return FBitmap; }
  void SetBitmap(const QImage& v) { FBitmap = v; }
  int Tag() const { return FTag; }
  void SetTag(int v) { FTag = v; }
  // Starts a new column (kept: Qt lays menus out in one column).
  bool Break() const { return FBreak; }
  void SetBreak(bool v) { FBreak = v; }
  // The images of the sub-menu, owned by the item.
  TListeImages* SubMenuImages() const { return FSubMenuImages.get(); }
  void SetSubMenuImages(std::unique_ptr<TListeImages> AImages) { FSubMenuImages = std::move(AImages); }

  // Sub-items: appended to the item's menu, made on first use.
  void Ajouter(QAction* AItem);
  int Count() const { return menu() ? static_cast<int>(menu()->actions().size()) : 0; }
  QAction* Item(int AIndex) const;

 private:
  std::function<void(TKxMenuItem*)> FOnClick;
  bool FConnecte = false, FMenuContextuel = false, FBreak = false;
  int FImageIndex = -1, FTag = 0;
  QImage FBitmap;
  std::unique_ptr<TListeImages> FSubMenuImages;
  QPointer<QMenu> FSousMenu;
};

// What the drawing needs of any item, a TKxMenuItem or a plain QAction.
bool EstSeparateur(const QAction* AItem);
// A plain QAction counts as handled.
bool AGestionnaireClic(const QAction* AItem);
int ImageIndexDe(const QAction* AItem);
QImage BitmapDe(const QAction* AItem);
bool BreakDe(const QAction* AItem);
// The menu that holds the item, or null.
QMenu* MenuDe(const QAction* AItem);
// The item whose sub-menu holds AItem; null at the top of a popup or a bar.
QAction* ParentDe(const QAction* AItem);
// The item's position among its menu's items, -1 outside any.
int MenuIndexDe(const QAction* AItem);

}  // namespace desktop::widgets
