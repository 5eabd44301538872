#pragma once
// What the owner-drawn menus share: their drawing parameters, the item
// measure and draw routines (a menu-bar menu and a popup differ in a few
// rules), the style that applies them to every menu window of a menu tree,
// and the visibility tests on items.
//
// Where the Windows original bound measure and draw handlers to every item,
// a menu window here is given the drawing's style (QWidget::setStyle) and an
// event filter; sub-menus get it when their parent item is measured, when
// their item is added to a drawn menu, or when they show. The popup window
// the original reached through the menu's device context is the QMenu
// itself: it has no border of its own, and its shape is its mask.
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/widgets/ListeImages.h"
#include "core/Types.h"

class QMenuBar;

namespace desktop::widgets {

// Font styles, as a set of bits.
using TStylesFont = uint8_t;
inline constexpr TStylesFont fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;
using TypeFunctionQueryText = std::function<QString(QAction* ASender)>;
using TypeFunctionQueryColor = std::function<core::Integer(QAction* ASender)>;
using TypeFunctionQueryFontStyle = std::function<TStylesFont(QAction* ASender)>;

// The published properties of an owner-drawn menu; colours are Windows values.
struct TParametresMenu {
  int MenuItemHeight = 21;
  int SeparatorHeight = 21;
  core::Integer BarColor = 0;
  int BarWidth = 20;
  core::Integer Color = 0;
  core::Integer EndGradientColor = 0;
  core::Integer SeparatorColor = 0;
  core::Integer CheckedColor = 0;
  core::Integer SelectedBorderColor = 0;
  core::Integer SelectedColor = 0;
  core::Integer SelectedFontColor = 0;
  core::Integer FontColor = 0;
  core::Integer BorderColor = 0;  // stored, not drawn
  bool FlatMenu = true;
  QString FontName = QStringLiteral("Arial");
  int FontSize = 9;
  int FontCharset = 1;  // stored: Qt fonts carry no character set
  bool UseSystemFont = true;
  int RayonCourbure = 8;
  bool Degrade = true;
  bool PositionnementLikeBarMenu = false;
  QFont FontMenuTitre;
  TypeFunctionQueryColor OnCustomFontColorNonSelected;
  TypeFunctionQueryText OnCustomText;
  TypeFunctionQueryFontStyle OnCustomStyleColorNonSelected;
};

class TMenuUtilitaires {
 public:
  static void Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, core::Integer AColor);
  static void Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, core::Integer AColor);
  static void Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, core::Integer ALineColor, int ABarWidth,
                                bool AL2R);
  // Qt's menu font.
  static void Menu_GetSystemFont(QFont& AFont);
  // Of the item's sub-menu; 0 when none is visible or there is no item.
  static int GetFirstVisibleMenuIndex(const QAction* AMenuItem);
  static int GetLastVisibleMenuIndex(const QAction* AMenuItem);
  // Of a menu window's items.
  static int GetFirstVisibleIndex(const QMenu* AMenu);
  static int GetLastVisibleIndex(const QMenu* AMenu);
  static bool IsLastMenuVisible(const QAction* AMenuItem);
};

class TDessinMenu;

// The style of the menu windows of one drawing: sizes and paints their items
// through it, over Fusion for everything else.
class TStyleMenu : public QProxyStyle {
 public:
  explicit TStyleMenu(TDessinMenu& ADessin);
  ~TStyleMenu() override;
  // The menu (and, through its items, its sub-menus) is drawn by this style.
  void Attacher(QWidget* AMenu);
  void AttacherSousMenus(const QWidget* AMenu);
  // Every menu goes back to the application's style.
  void DetacherTout();
  bool EstAttache(const QWidget* AMenu) const;

  QSize sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                         const QWidget* AWidget) const override;
  void drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APainter,
                   const QWidget* AWidget) const override;
  void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                     const QWidget* AWidget) const override;
  int pixelMetric(PixelMetric AMetric, const QStyleOption* AOption, const QWidget* AWidget) const override;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  TDessinMenu& FDessin;
  std::vector<QPointer<QWidget>> FMenus;
};

// The measure and draw routines of a menu tree, from its parameters.
class TDessinMenu {
 public:
  TDessinMenu();
  virtual ~TDessinMenu();
  TParametresMenu& Proprietes() { return FP; }
  const TParametresMenu& Proprietes() const { return FP; }
  TStyleMenu& Style() { return *FStyle; }

  // Menu_SetItemEvent: the item's sub-menu, and theirs, get the drawing.
  void Menu_SetItemEvent(QAction* AMenuItem);
  // Height and width of an item of AMenu (a menu window or the bar).
  QSize MesurerElement(const QAction* AItem, const QWidget* AMenu);
  // The item at ARect, selected or not; with AEtendu the drawing extends
  // under the last item (the band under it).
  void DessinerElement(QPainter& ACanvas, const QAction* AItem, const QWidget* AMenu, QRect ARect, bool ASelected);
  // The flat shape: the rounded rectangle with its top-left corner square.
  static QRegion RegionMenuPlate(int W, int H, int ARayon);
  // The font an item is written in.
  QFont PoliceElement(bool ATitre) const;

  // Called when a menu window of the tree is about to show.
  virtual void AvantAffichage(QMenu* AMenu);
  virtual void ApresFermeture(QMenu*) {}
  // The window is shown at its place: a chance to move it.
  virtual void Affiche(QMenu*) {}
  // The popups' background, and the bar's.
  virtual core::Integer CouleurFondMenu() const;

 protected:
  // A menu bar's menus take its rules: gradient over the whole window,
  // wider items, images centred, bar items.
  virtual bool Principal() const { return false; }
  virtual const TListeImages* ImagesElements() const { return nullptr; }
  // The check mark of an item without image.
  virtual const TListeImages& ImageCoche() const = 0;

  TParametresMenu FP;

 private:
  std::unique_ptr<TStyleMenu> FStyle;
};

// A check mark of the program's own drawing, ACote pixels square, black on transparent.
QImage DessinerCoche(int ACote);

}  // namespace desktop::widgets
