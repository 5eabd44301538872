#pragma once
// What the program adds to the application shell, which does not know the
// upper libraries: their start-up registrations, the server link, the web
// client with its space pages, the product bases' registration and the
// default selections. The program installs it before it runs; the
// end-to-end tests install it on their in-process web server the same way.
#include <memory>

namespace app {
class TApplicationServeurHttp;
}

namespace programs::shell {

class TInstallationProgramme {
 public:
  // Before AApplication runs; it outlives this object.
  explicit TInstallationProgramme(app::TApplicationServeurHttp& AApplication);
  // After it has run: releases what the installation holds.
  ~TInstallationProgramme();
  TInstallationProgramme(const TInstallationProgramme&) = delete;
  TInstallationProgramme& operator=(const TInstallationProgramme&) = delete;
};

}  // namespace programs::shell
