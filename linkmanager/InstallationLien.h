#pragma once
// The server link as the program installs it in the application: the
// connection information, the publication administration, the connection
// to the database server and the link manager, created in that order once
// the HTTP server runs, registered under their GUIDs, the manager's idle
// procedure installed; all removed first thing at shut-down.
#include <functional>

#include "core/Types.h"

namespace app {
class TApplicationServeurHttp;
}

namespace linkmanager {

void InstallerLienServeur(app::TApplicationServeurHttp& AApplication);

// The interactive program's windows as the link reaches them: the main
// window's base name the database server announces, and its refresh after
// the users base or the web service's authentication changed; the login
// screen shown once the connection is ready, hidden once the login is over
// or the server given up; the open windows closed on a cut link, and the
// server choice screen shown once it is lost. Empty in the service.
struct TypeFenetrePrincipaleLien {
  std::function<void(const core::String&)> SetNomBase;
  std::function<void()> Rafraichir;
  std::function<void()> MontrerEcranLogin;
  std::function<void()> CacherEcranLogin;
  // The link cut: every window of the program but the main one closed.
  std::function<void()> FermerFenetresOuvertes;
  // The link lost or given up: the server choice screen in the main window's place.
  std::function<void()> MontrerEcranClient;
};
TypeFenetrePrincipaleLien& FenetrePrincipaleLien();

}  // namespace linkmanager
