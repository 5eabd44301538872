#include "bureau/InstallationBureau.h"

#include "bureau/Patience.h"
#include "bureau/WrapperKxMessages.h"

namespace bureau {

void InstallerDialoguesBureau() {
  InstallerMessagesBureau();
  InstallerPatienceBureau();
}

}  // namespace bureau
