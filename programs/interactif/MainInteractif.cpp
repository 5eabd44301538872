// The interactive program: the web server with its main window. It is
// started by a user on a desktop; the service is the headless serveurhttp.
#include <cstdio>

#include "app/Application.h"
#include "app/LigneDeCommande.h"
#include "app/ServeurHttpVelmare.h"
#include "desktop/widgets/ApplicationBureau.h"
#include "core/ObjetInterfacable.h"
#include "programs/interactif/ApplicationInteractive.h"
#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "programs/shell/InstallationProgramme.h"
#include "app/options/ChargementOptions.h"

int main(int argc, char** argv) {
  const app::TCmdLine ligne = app::TCmdLine::DepuisArgv(argc, argv);
  app::MasquerValeurDansArgv(argc, argv, u"sprpass");
  const app::TypeLigneDeCommande commande = app::AnalyserLigneDeCommande(ligne);
  if (commande.Action == app::TypeActionLigneDeCommande::ALC_Service) {
    std::fprintf(stderr, "%s\n%s\n",
                 "Le programme interactif ne s'ex\xC3\xA9""cute pas comme service : le service est \xC2\xAB serveurhttp -svc \xC2\xBB.",
                 platform::U8(app::TexteUsage()).c_str());
    return app::TypeLigneDeCommande::CodeSortieUsage;
  }
  if (!programs::interactif::AffichageDisponible()) {
    std::fprintf(stderr, "%s\n",
                 "Aucun affichage (ni DISPLAY, ni WAYLAND_DISPLAY, ni QT_QPA_PLATFORM) : sans \xC3\xA9""cran, lancez "
                 "\xC2\xAB serveurhttp \xC2\xBB.");
    return app::TypeLigneDeCommande::CodeSortieUsage;
  }
  // Before the application starts: its initialisation loads the option files.
  app::options::InstallerChargementOptions();
  desktop::widgets::TApplicationBureau qt(argc, argv);
  // The window's closing ends the program's loop, which then leaves Qt's.
  QApplication::setQuitOnLastWindowClosed(false);
  int code;
  {
    app::TypeEnvironnementApplication environnement = app::EnvironnementParDefaut(commande);
    // The service registered from the window runs the headless program
    // beside this one.
    environnement.Executable = environnement.Executable.parent_path() / "serveurhttp";
    programs::interactif::TApplicationInteractive application(std::move(environnement), ligne, platform::BouclePrincipale(),
                                                     app::FabriqueServeurHttpVelmare());
    const programs::shell::TInstallationProgramme installation(application);
    code = application.Execute();
  }
  core::TClasseFinalisable::FinaliserClasses();
  return code;
}
