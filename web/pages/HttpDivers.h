#pragma once
// The published address of an external file (an attached document shown
// to a user), and the hook through which its download is made a priority
// in the base's cache of external files. The cache lives in a layer above
// this one, which installs the hook at start-up; without it nothing is
// asked of any cache.
#include <functional>

#include "core/Types.h"

namespace web::pages {

using core::Cardinal;
using core::Integer;
using core::String;

// What the web client asks of the manager of published files.
class IGestionnaireFichiersPublies {
 public:
  virtual ~IGestionnaireFichiersPublies() = default;
  // "" when the manager publishes no such file.
  virtual String GetUrlFichierExterne(Cardinal ANumeroFichierExterne) = 0;
};

// Sets the download priority of an external file in the loaded base's
// cache, when the base has one.
using TPrioriteTelechargementFichierExterne = std::function<void(Cardinal ANumeroFichierExterne, Integer APriorite)>;
// An empty function removes the hook.
void InstallerPrioriteTelechargementFichierExterne(TPrioriteTelechargementFichierExterne APriorite);

class THttpDivers {
 public:
  // The priority given to a file that a user is being shown.
  static constexpr Integer kPrioriteFichierAffiche = 2;
  // AUrl: the manager's address of the file, "" without a manager; then the
  // file's download is made a priority.
  static void GetUrlFichierExterne(IGestionnaireFichiersPublies* AGestionnaire, Cardinal ANumeroFichierExterne,
                                   String& AUrl);
};

}  // namespace web::pages
