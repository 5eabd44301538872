#pragma once
// The corrections the program runs after each load of the web server's
// base, once the base's own after-load steps are done: a list each module
// of the program joins at start-up, run in the order joined. A correction
// that raises is journaled and the next one runs. Process-wide (empty at
// start and at each reset of the context), main thread only.
#include <functional>
#include <string>
#include <vector>

namespace objectdb {
class TNetBase;
}

namespace basefiles {

using TCorrectionApresChargement = std::function<void(objectdb::TNetBase& ABase)>;

// ANom names the correction in the journal; joining a name again replaces
// that correction in its place. An empty correction is not joined.
void AjouterCorrectionApresChargement(std::string ANom, TCorrectionApresChargement ACorrection);
// Nothing for a name not joined.
void RetirerCorrectionApresChargement(const std::string& ANom);
void ExecuterCorrectionsApresChargement(objectdb::TNetBase& ABase);
// The names joined so far, in their order.
std::vector<std::string> NomsCorrectionsApresChargement();

}  // namespace basefiles
