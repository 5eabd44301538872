#pragma once
// The owner-drawn popup menu: a window without border with rounded corners
// (its top-left one square), a coloured side bar, an optional vertical
// gradient per item, title items, check marks and images, custom text,
// colour and style per item, and, on demand, kept on its monitor the way a
// menu-bar menu is. The skinned popup takes its colours from the skin of
// the control that opens it. Qt places and opens the window; its opening
// animation is switched off while a menu shows.
#include <QPointer>
#include <functional>

#include "desktop/widgets/KxMenuItem.h"
#include "desktop/widgets/MenuUtilitaires.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {

// A notification whose sender is any object (a menu, its owner).
using TNotifyEventObjet = std::function<void(QObject* ASender)>;

class TKxPopupMenu : public TKxMenu, public TDessinMenu {
 public:
  explicit TKxPopupMenu(QWidget* AOwner = nullptr);
  ~TKxPopupMenu() override;

  // Always true; writing does nothing.
  bool OwnerDraw() const { return true; }
  void SetOwnerDraw(bool) {}
  // The images of the items (not owned), none by default.
  const TListeImages* Images() const { return FImages; }
  void SetImages(const TListeImages* AImages) { FImages = AImages; }
  // The control the menu is opened for (the skinned popup takes its skin).
  QWidget* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(QWidget* AControle) { FPopupComponent = AControle; }
  const TNotifyEventObjet& OnInitBeforePopup() const { return FOnInitBeforePopup; }
  void SetOnInitBeforePopup(TNotifyEventObjet e) { FOnInitBeforePopup = std::move(e); }
  const TNotifyEventObjet& OnPopupClosed() const { return FOnPopupClosed; }
  void SetOnPopupClosed(TNotifyEventObjet e) { FOnPopupClosed = std::move(e); }

  // Every item (and sub-menu) is drawn by the menu.
  void MenuAdded();
  // Opens the menu at (X, Y), screen coordinates; returns at once.
  virtual void Popup(int X, int Y);
  void PopupFerme();
  // Whether the next showing still has to place the window.
  bool PlacementWindow() const { return FPlacementWindow; }

  void AvantAffichage(QMenu* AMenu) override;
  void ApresFermeture(QMenu* AMenu) override;
  void Affiche(QMenu* AMenu) override;

  // The check mark of the popups, 13 by 13.
  static const TListeImages& ImageCochePopup();

 protected:
  const TListeImages* ImagesElements() const override { return FImages; }
  const TListeImages& ImageCoche() const override { return ImageCochePopup(); }

 private:
  const TListeImages* FImages = nullptr;
  QPointer<QWidget> FPopupComponent;
  TNotifyEventObjet FOnInitBeforePopup, FOnPopupClosed;
  bool FPlacementWindow = false;
  QPoint FPointPopup;
  // The animation setting found on showing, put back on closing.
  bool FAnimationCoupee = false;
};

class TKxbsSkinData;

class TKxSkinPopupMenu : public TKxPopupMenu {
 public:
  using TKxPopupMenu::TKxPopupMenu;
  void Popup(int X, int Y) override;
};

// A colour with its saturation and luminance (0-100 scales) shifted: the
// skinned menus' light colour is CouleurLight shifted by -0.3 and -0.07,
// their dark one CouleurMoyen1 by +0.3 and +0.07.
core::Integer CouleurMenuDecalee(core::Integer ACouleur, double ASaturation, double ALuminance);
// The colour set of the skin data AControle finds; false when it finds none.
bool CouleursMenuDuSkin(QWidget* AControle, core::TJeuxCouleurs& AJeux);

}  // namespace desktop::widgets
