#pragma once
// The hook through which the application loads its option files at
// start-up. The loader lives above the application (the option wrappers);
// the executable registers it before the application starts. Without one,
// the records keep their defaults.
#include <filesystem>
#include <functional>

#include "core/Types.h"

namespace app {

struct TContexteChargementOptions {
  // Where the option files are written, and read first: the configuration
  // folder.
  std::filesystem::path Repertoire;
  // Where a file that Repertoire lacks is read: the program's folder, where an
  // installation may ship one. Nothing is written there.
  std::filesystem::path RepertoireProgramme;
  // Where the loader reports a file put aside, a file read without
  // confirmation, a failed save: title, detail, anomaly or warning.
  std::function<void(core::StringView ATitre, core::StringView ADetail, bool AAnomalie)> Journaliser;
};

using TChargeurOptions = std::function<void(const TContexteChargementOptions&)>;

// nullptr removes the loader (tests).
void EnregistrerChargeurOptions(TChargeurOptions AChargeur);
// False when no loader is registered.
bool ChargerOptionsAuDemarrage(const TContexteChargementOptions& AContexte);

}  // namespace app
