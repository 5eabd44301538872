#include "desktop/widgets/InstallationBureau.h"

#include <memory>

#include "desktop/widgets/DialoguesFichiersBureau.h"
#include "desktop/widgets/ImplMonsieurFiche.h"
#include "desktop/widgets/KxFichePatience.h"
#include "desktop/widgets/Patience.h"
#include "desktop/widgets/WrapperKxMessages.h"

namespace desktop::widgets {

void InstallerDialoguesBureau() {
  InstallerMessagesBureau();
  InstallerPatienceBureau();
}

void InstallerDialoguesFichiersBureau() {
  core::InstallerDialoguesFichiers(std::make_shared<TDialoguesFichiersBureau>());
}

void InstallerBureau() {
  InstallerDialoguesBureau();
  InstallerFenetresPatience();
  InstallerMonsieurFiche();
  InstallerDialoguesFichiersBureau();
}

}  // namespace desktop::widgets
