#pragma once
// The web server and its link to the database server, end to end in one
// process: the program's application object with the server link installed
// as the program installs it, run as a service, and the simulated database
// server serving the demo school, both on the main loop over loopback.
//
// The bench owns a folder: "serveur" is the simulated server's (its key,
// super-user password, users base and demo base), the rest is the web
// server's (settings in "conf", data in "donnees", the web-client files
// beside the program in "programme/wwwroot", copied from the source tree).
// The web server's settings name the server's address, port and link key
// file, and its super-user password goes through the exchange file that
// "-install -sprpass" writes, as an installed service finds them.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_MotDePasseCrypte.h"
#include "core/Types.h"
#include "linkmanager/PrincipalServeurHttp.h"

namespace app {
class TApplicationServeurHttp;
}
namespace formats::product {
class TNetBaseVlq;
}
namespace tools::serveurbd {
class TServeurBaseDonneesSimule;
}

namespace tests::lien {

// A loopback port free at the call (0 when none could be had), for the
// servers the end-to-end tests start.
uint16_t PortLibre();

class TBancLien {
 public:
  // ASource is the source tree (its web/protocol/wwwroot goes beside the program).
  TBancLien(std::filesystem::path ADossier, std::filesystem::path ASource, core::Cardinal AElevesDemo = 60);
  ~TBancLien();

  // The simulated server on its port (ephemeral the first time, the same
  // one after a stop); the demo school is generated at the first start.
  bool DemarrerServeur(std::string& AErreur);
  void ArreterServeur();
  // The web server as a started service: settings, exchange file, start-up
  // up to the server link installed. False with AErreur when it could not start.
  bool DemarrerServeurWeb(std::string& AErreur);
  // What the next start installs on the application in place of the base
  // factory and the link alone (the whole program, for the tests that log
  // in to its spaces); what it returns lives until the web server stops.
  using TInstallation = std::function<std::shared_ptr<void>(app::TApplicationServeurHttp&)>;
  void SetInstallation(TInstallation AInstallation) { FInstallation = std::move(AInstallation); }
  // The web server's command line at the next start; "-svc" alone by default.
  void SetArguments(std::vector<core::String> AArguments) { FArguments = std::move(AArguments); }
  // Finalize, as at the program's end.
  void ArreterServeurWeb();

  // Turns the main loop until AFait answers true, or ADelai passes (false).
  bool Pomper(const std::function<bool()>& AFait, std::chrono::milliseconds ADelai);

  tools::serveurbd::TServeurBaseDonneesSimule& Serveur() const { return *FServeur; }
  app::TApplicationServeurHttp& Application() const { return *FApplication; }
  // The link manager as the program registered it; none before the start.
  linkmanager::IGestionServeurHttp* Gestion() const;
  linkmanager::TypeEtatVelmareServeurHttp Etat() const;
  // The web server's in-memory base, when one is loaded.
  formats::product::TNetBaseVlq* BaseWeb() const;
  bool HttpDemarre() const;
  uint16_t PortHttp() const;
  // Every "(old -> new)" of the state changes traced so far, in order.
  std::vector<std::string> ChangementsEtat() const;
  std::string Trace() const;

  std::filesystem::path FichierParametres() const { return FDossier / "conf" / "serveurhttp.xcfg"; }
  std::filesystem::path FichierEchange() const { return FDossier / "conf" / "serveurhttp.mdpspr"; }
  // The simulated server's super-user password, read from its file.
  core::String MotDePasseSuperviseur() const;
  // That password as the exchange file was given it, encoded.
  const core::TypeMotDePasseCrypte& MotDePasseEchange() const { return FMotDePasseEchange; }

 private:
  std::filesystem::path FDossier, FSource;
  core::Cardinal FElevesDemo;
  uint16_t FPortServeur = 0;
  core::TypeMotDePasseCrypte FMotDePasseEchange{};
  std::unique_ptr<tools::serveurbd::TServeurBaseDonneesSimule> FServeur;
  std::unique_ptr<app::TApplicationServeurHttp> FApplication;
  TInstallation FInstallation;
  std::vector<core::String> FArguments{u"-svc"};
  std::shared_ptr<void> FInstallee;
};

}  // namespace tests::lien
