#pragma once
// The owner-drawn main menu: a menu bar in its own colour over popups with
// a side bar, one vertical gradient over each popup window, a selection
// box, centred bold titles, check marks and images, and flat rounded
// popups whose corner under the bar stays square. Also two placement
// routines of the main window and the login screen.
#include <QMenuBar>
#include <functional>
#include <memory>

#include "desktop/widgets/KxMenuItem.h"
#include "desktop/widgets/MenuUtilitaires.h"

namespace desktop::widgets {

using TNotifyLoopEvent = std::function<void(bool AEnterLoop)>;

class TKxMainMenu : public QMenuBar, public TDessinMenu {
 public:
  explicit TKxMainMenu(QWidget* AOwner = nullptr);
  ~TKxMainMenu() override;

  // The assigned list, or none while the internal check-mark list is in
  // place; assigning none puts the internal list back.
  const TListeImages* Images() const;
  void SetImages(const TListeImages* AImages);
  const TListeImages* ListeEnPlace() const { return FImages; }

  // Every item, and every sub-menu, is drawn by the menu.
  void MenuAdded();
  const TNotifyLoopEvent& NotifyEnterLoop() const { return FNotifyMenuLoopEvent; }
  void SetNotifyEnterLoop(TNotifyLoopEvent e) { FNotifyMenuLoopEvent = std::move(e); }
  // Entering a menu loop switches a running menu animation off; leaving
  // switches it back on when it was on.
  void StdNotifyEnterLoop(bool AEnterLoop);
  bool DansBoucle() const { return FDansBoucle; }

  void AvantAffichage(QMenu* AMenu) override;
  void ApresFermeture(QMenu* AMenu) override;

 protected:
  bool Principal() const override { return true; }
  const TListeImages* ImagesElements() const override { return FImages; }
  const TListeImages& ImageCoche() const override { return *FListeInterne; }
  void initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const override;

 private:
  void AppliquerFonds(QWidget* AMenu);
  void VerifierFinBoucle();

  std::unique_ptr<TListeImages> FListeInterne;
  const TListeImages* FImages;
  TNotifyLoopEvent FNotifyMenuLoopEvent;
  bool FMenuAnimation = false, FDansBoucle = false;
};

// AControle's left edge so that it ends AMarge pixels left of AReference
// (of its parent's right edge without reference).
void PlacerAGaucheDe(QWidget* AControle, const QWidget* AReference, int AMarge);
// A left press and release posted at the control's centre.
void SimulerClicCentre(QWidget* AControle);

}  // namespace desktop::widgets
