// The web server program: the application object over the main loop, with
// what the program installs on it.
#include "app/Application.h"
#include "app/LigneDeCommande.h"
#include "app/ServeurHttpVelmare.h"
#include "core/ObjetInterfacable.h"
#include "platform/BoucleEvenements.h"
#include "programs/shell/InstallationProgramme.h"
#include "app/options/ChargementOptions.h"

int main(int argc, char** argv) {
  const app::TCmdLine ligne = app::TCmdLine::DepuisArgv(argc, argv);
  app::MasquerValeurDansArgv(argc, argv, u"sprpass");
  // Before the application starts: its initialisation loads the option files.
  app::options::InstallerChargementOptions();
  int code;
  {
    app::TApplicationServeurHttp application(app::EnvironnementParDefaut(app::AnalyserLigneDeCommande(ligne)), ligne,
                                             platform::BouclePrincipale(), app::FabriqueServeurHttpVelmare());
    const programs::shell::TInstallationProgramme installation(application);
    code = application.Execute();
  }
  // The singletons go now, in registration order, while every static they
  // may touch is still alive.
  core::TClasseFinalisable::FinaliserClasses();
  return code;
}
