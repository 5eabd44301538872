#include "bureau/InstallationBureau.h"

#include "bureau/ImplMonsieurFiche.h"
#include "bureau/KxEcranPatience.h"
#include "bureau/Patience.h"
#include "bureau/WrapperKxMessages.h"

namespace bureau {

void InstallerDialoguesBureau() {
  InstallerMessagesBureau();
  InstallerPatienceBureau();
}

void InstallerBureau() {
  InstallerDialoguesBureau();
  InstallerProgressionBureau();
  InstallerMonsieurFiche();
}

}  // namespace bureau
