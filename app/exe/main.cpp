// The web server program: the application object over the main loop.
#include "app/Application.h"
#include "app/LigneDeCommande.h"
#include "app/ServeurHttpVelmare.h"
#include "platform/BoucleEvenements.h"

int main(int argc, char** argv) {
  const app::TCmdLine ligne = app::TCmdLine::DepuisArgv(argc, argv);
  app::MasquerValeurDansArgv(argc, argv, u"sprpass");
  app::TApplicationServeurHttp application(app::EnvironnementParDefaut(app::AnalyserLigneDeCommande(ligne)), ligne,
                                           platform::BouclePrincipale(), app::FabriqueServeurHttpVelmare());
  return application.Execute();
}
