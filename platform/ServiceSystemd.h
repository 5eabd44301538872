#pragma once
// Running as a system service under systemd. Installing writes a unit file
// (and the "enabled" link that starts it at boot) under a given root, "/" on
// a real machine; uninstalling removes both. Under systemd the program runs
// in the foreground; SIGTERM is the stop request and the service reports its
// state through the notification socket systemd gives it (Type=notify).
#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <string_view>
#include <vector>

namespace platform {

struct UniteSystemd {
  std::string Nom;  // unit name without ".service"
  std::string Description;
  std::filesystem::path Executable;
  std::vector<std::string> Arguments;
  std::filesystem::path RepertoireTravail;  // empty: not set
  std::string Utilisateur;                  // empty: root
  // "NAME=value" pairs set for the program (systemd gives a service no HOME).
  std::vector<std::string> Environnement;
  unsigned DelaiArretSecondes = 30;
};

// <root>/etc/systemd/system/<name>.service
std::filesystem::path CheminUniteSystemd(const std::filesystem::path& racine, std::string_view nom);
// The unit's text: automatic start, one process, stop by SIGTERM only.
std::string TexteUniteSystemd(const UniteSystemd& unite);
bool InstallerUniteSystemd(const std::filesystem::path& racine, const UniteSystemd& unite, std::string& erreur);
// Removes the unit and its links; removing a unit that is not there succeeds.
bool DesinstallerUniteSystemd(const std::filesystem::path& racine, std::string_view nom, std::string& erreur);
bool UniteSystemdInstallee(const std::filesystem::path& racine, std::string_view nom);

// A state line for systemd ("READY=1", "STOPPING=1", "STATUS=..."); false
// when not started by systemd with a notification socket.
bool NotifierSystemd(std::string_view etat);
// Started by systemd (it sets INVOCATION_ID for every unit it starts).
bool LanceParSystemd();

// Whether services can be installed and asked about here: the system runs
// systemd. Computed on the first call and remembered.
struct TServiceControlManager {
  static bool ServicesNTDisponibles();
};

// The state of the unit as systemd sees it ("systemctl show"), as the
// service manager's numbers: 1 stopped, 2 starting, 3 stopping, 4 running;
// 0 when systemd cannot be asked (no systemctl, not booted with systemd).
unsigned EtatUniteSystemd(std::string_view nom);

// The service-control thread of service mode. It alone waits for the stop
// request (SIGTERM, or SIGINT), and it reports the service's state to
// systemd as the main thread moves through start-up and shut-down. On a stop
// request it reports "stopping" and calls the stop callback, on its own
// thread: the callback must only post to the main loop.
//
// Demarrer blocks the stop signals in the calling thread, so that threads
// started afterwards inherit the mask and only this thread receives them;
// Arreter reports "stopped", ends the thread and restores the mask.
class ControleService {
 public:
  enum class Etat : unsigned { Arrete = 1, EnDemarrage = 2, EnArret = 3, EnCours = 4 };

  ControleService() = default;
  ~ControleService();
  ControleService(const ControleService&) = delete;
  ControleService& operator=(const ControleService&) = delete;

  bool Demarrer(std::function<void()> ADemandeArret, std::string& AErreur);
  void SignalerEnCours() { Changer(Etat::EnCours); }
  void Arreter();
  Etat EtatCourant() const { return static_cast<Etat>(FEtat.load()); }
  bool Actif() const { return FThread.joinable(); }

 private:
  void Changer(Etat AEtat);
  void Boucle();
  void Reporter(Etat AEtat);

  std::function<void()> FDemandeArret;
  std::atomic<unsigned> FEtat{static_cast<unsigned>(Etat::Arrete)};
  unsigned FEtatReporte = 0;  // control thread only
  int FSignaux = -1, FReveil = -1;
  sigset_t FAncienMasque{};
  std::thread FThread;
};

}  // namespace platform
