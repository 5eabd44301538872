#include "bureau/KxPopupMenu.h"
#include "ecrans/EcranClient.h"

namespace ecrans {

bureau::TKxPopupMenu* CreerMenuContextuel(QWidget* AOwner, std::function<void()> AAvant) {
  auto* menu = new bureau::TKxPopupMenu(AOwner);
  menu->SetOnInitBeforePopup([AAvant = std::move(AAvant)](QObject*) { AAvant(); });
  return menu;
}

QMenu* CommeMenu(bureau::TKxPopupMenu* AMenu) { return AMenu; }

}  // namespace ecrans
