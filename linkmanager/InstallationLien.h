#pragma once
// The server link as the program installs it in the application: the
// connection information, the publication administration, the connection
// to the database server and the link manager, created in that order once
// the HTTP server runs, registered under their GUIDs, the manager's idle
// procedure installed; all removed first thing at shut-down.
namespace app {
class TApplicationServeurHttp;
}

namespace linkmanager {

void InstallerLienServeur(app::TApplicationServeurHttp& AApplication);

}  // namespace linkmanager
