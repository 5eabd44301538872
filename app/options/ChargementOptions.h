#pragma once
// Loads the five option files at start-up, in order: common to the
// products, libraries, application, print, web server. The executable
// installs it as the application's option loader before starting.
namespace app::options {

void InstallerChargementOptions();

}  // namespace app::options
