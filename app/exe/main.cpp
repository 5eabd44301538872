// The web server program: the application object over the main loop.
#include "app/Application.h"
#include "app/ListeNetBases.h"
#include "app/LigneDeCommande.h"
#include "app/OptionsApplicationServeurHttp.h"
#include "app/ServeurHttpVelmare.h"
#include "basefiles/InstanciateurBaseServeurHttp.h"
#include "core/ObjetInterfacable.h"
#include "linkmanager/InstallationLien.h"
#include "objectdb/BaseXi.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/BoucleEvenements.h"
#include "sessionweb/DonneesSessionUtilisateurBase.h"
#include "ui/ChargementOptions.h"
#include "webclient/CaptureDebug.h"
#include "webclient/ClientWebServeurHttp.h"
#include "webclient/CryptageParametres.h"
#include "webclient/ExtensionsClientWeb.h"
#include "webclient/THttpThreadSaisieClientLeger.h"

namespace {

// The web client's part as the application holds it: the session table,
// the user sessions over the current base, and the input ring with its
// thread. The identification steps are not plugged in yet, so no user can
// authenticate; the space page's parameters are answered.
class TClientWebProgramme final : public app::IClientWebApplication {
 public:
  explicit TClientWebProgramme(app::TApplicationServeurHttp& AApplication)
      : FThread(FBuffer, [&AApplication](std::function<void()> AMessage) { AApplication.Boucle().Poster(std::move(AMessage)); },
                webclient::TraiterSaisiesParService(ProxiesBaseCourante)),
        FClientWeb(webclient::FabriqueSessionUtilisateur(FSessions), Contexte(AApplication)) {
    const auto& donnees = AApplication.Environnement().RepertoireDonnees;
    webclient::InstallerCaptureDebug(donnees, [] { return app::OptionsApplicationServeurHttp().Debug; });
    FClientWeb.SetPhraseSecreteCalendrier(webclient::PhraseSecreteCalendrier(donnees / "CleCalendrier"));
  }
  ~TClientWebProgramme() override { webclient::ReinitialiserCaptureDebug(); }
  void InstallerSurServeur(webserver::TKxServeurHttp& AServeur) override { FClientWeb.InstallerSurServeur(AServeur); }
  void DetruireLesSessionsUtilisateurs() override { FClientWeb.DetruireLesSessionsUtilisateurs(); }

 private:
  static objectdb::TListeProxiesServicesInvocables* ProxiesBaseCourante() {
    auto& bases = app::GetListeNetBases();
    if (!bases.NetBaseChargee(bases.RangCourant)) return nullptr;
    objectdb::TBaseXi* base = bases.GetBaseXi(bases.RangCourant);
    return base ? base->ListeProxies() : nullptr;
  }
  webclient::TypeContexteClientWeb Contexte(app::TApplicationServeurHttp& AApplication) {
    webclient::TypeContexteClientWeb c;
    c.ModeExclusif = [&AApplication] { return AApplication.IsModeExclusifConsultationTemporaire(); };
    c.Attache = &FBuffer;
    c.ReveillerSaisies = [this] { FThread.Reveiller(); };
    return c;
  }
  webclient::TypeContexteSessionUtilisateur ContexteSessions() {
    webclient::TypeContexteSessionUtilisateur c;
    c.Buffer = &FBuffer;
    c.Donnees = &FDonnees;
    c.IdentiteSession = [this](core::Cardinal n) { return FClientWeb.AnalyseRequeteXML().IdentSessionDeNumero(n); };
    c.Debug = [] { return app::OptionsApplicationServeurHttp().Debug; };
    c.FenetreDebug = [] { return static_cast<core::Cardinal>(app::OptionsApplicationServeurHttp().FenetreDebug); };
    c.EnregistrementTest = [] { return app::OptionsApplicationServeurHttp().TestServeurHTTP_Enregistrement; };
    return c;
  }

  // Destroyed in reverse: the sessions first, then the thread (which stops
  // without waiting on the stopped loop), then the ring.
  webclient::THttpBufferSaisieClientLeger FBuffer;
  sessionweb::TDonneesSessionUtilisateurBase FDonnees;
  webclient::TypeContexteSessionUtilisateur FSessions = ContexteSessions();
  webclient::THttpThreadSaisieClientLeger FThread;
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
