// The web server program: the application object over the main loop.
#include "app/Application.h"
#include "app/LigneDeCommande.h"
#include "app/OptionsApplicationServeurHttp.h"
#include "app/ServeurHttpVelmare.h"
#include "basefiles/InstanciateurBaseServeurHttp.h"
#include "core/ObjetInterfacable.h"
#include "linkmanager/InstallationLien.h"
#include "platform/BoucleEvenements.h"
#include "ui/ChargementOptions.h"
#include "webclient/CaptureDebug.h"
#include "webclient/ClientWebServeurHttp.h"
#include "webclient/CryptageParametres.h"
#include "webclient/ExtensionsClientWeb.h"

namespace {

// The web client's part as the application holds it. Until the user
// sessions exist there is no factory: every first call is refused.
class TClientWebProgramme final : public app::IClientWebApplication {
 public:
  explicit TClientWebProgramme(app::TApplicationServeurHttp& AApplication)
      : FClientWeb(nullptr, Contexte(AApplication)) {
    const auto& donnees = AApplication.Environnement().RepertoireDonnees;
    webclient::InstallerCaptureDebug(donnees, [] { return app::OptionsApplicationServeurHttp().Debug; });
    FClientWeb.SetPhraseSecreteCalendrier(webclient::PhraseSecreteCalendrier(donnees / "CleCalendrier"));
  }
  ~TClientWebProgramme() override { webclient::ReinitialiserCaptureDebug(); }
  void InstallerSurServeur(webserver::TKxServeurHttp& AServeur) override { FClientWeb.InstallerSurServeur(AServeur); }
  void DetruireLesSessionsUtilisateurs() override { FClientWeb.DetruireLesSessionsUtilisateurs(); }

 private:
  static webclient::TypeContexteClientWeb Contexte(app::TApplicationServeurHttp& AApplication) {
    webclient::TypeContexteClientWeb c;
    c.ModeExclusif = [&AApplication] { return AApplication.IsModeExclusifConsultationTemporaire(); };
    return c;
  }
  webclient::TClientWebServeurHttp FClientWeb;
};

}  // namespace

int main(int argc, char** argv) {
  const app::TCmdLine ligne = app::TCmdLine::DepuisArgv(argc, argv);
  app::MasquerValeurDansArgv(argc, argv, u"sprpass");
  // Before the application starts: its initialisation loads the option files.
  ui::InstallerChargementOptions();
  int code;
  {
    app::TApplicationServeurHttp application(app::EnvironnementParDefaut(app::AnalyserLigneDeCommande(ligne)), ligne,
                                             platform::BouclePrincipale(), app::FabriqueServeurHttpVelmare());
    application.FEnregistrementsExtensions.push_back(webclient::EnregistrerExtensionsClientWeb);
    application.FEnregistrementsExtensions.push_back(basefiles::InstallerBaseServeurHttp);
    linkmanager::InstallerLienServeur(application);
    application.FFabriqueClientWeb = [](app::TApplicationServeurHttp& a) -> std::unique_ptr<app::IClientWebApplication> {
      return std::make_unique<TClientWebProgramme>(a);
    };
    code = application.Execute();
  }
  // The singletons go now, in registration order, while every static they
  // may touch is still alive.
  core::TClasseFinalisable::FinaliserClasses();
  return code;
}
