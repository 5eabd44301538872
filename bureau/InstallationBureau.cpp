#include "bureau/InstallationBureau.h"

#include <memory>

#include "bureau/DialoguesFichiersBureau.h"
#include "bureau/ImplMonsieurFiche.h"
#include "bureau/KxFichePatience.h"
#include "bureau/Patience.h"
#include "bureau/WrapperKxMessages.h"

namespace bureau {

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

}  // namespace bureau
