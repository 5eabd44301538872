#include "platform/ServiceSystemd.h"

#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/FichiersParametres.h"

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

// systemd's quoting: double quotes with \ escapes, "%" doubled (it starts a
// specifier). On a command line "$" starts a variable and is doubled too;
// Environment= expands no variables.
std::string Citer(std::string_view s, bool avecVariables = true) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    if (c == '%') r += '%';
    if (c == '$' && avecVariables) r += '$';
    r += c;
  }
  return r + "\"";
}

bool NomValide(std::string_view n) {
  if (n.empty() || n.size() > 200) return false;
  for (char c : n)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '@')) return false;
  return n.front() != '.';
}

fs::path LienActivation(const fs::path& racine, std::string_view nom) {
  return racine / "etc/systemd/system/multi-user.target.wants" / (std::string(nom) + ".service");
}

bool SansRetourLigne(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

}  // namespace

fs::path CheminUniteSystemd(const fs::path& racine, std::string_view nom) {
  return racine / "etc/systemd/system" / (std::string(nom) + ".service");
}

std::string TexteUniteSystemd(const UniteSystemd& u) {
  std::string exec = Citer(u.Executable.native());
  for (const auto& a : u.Arguments) exec.append(" ").append(Citer(a));
  std::string t;
  t += "[Unit]\n";
  t += "Description=" + u.Description + "\n";
  t += "After=network-online.target\n";
  t += "Wants=network-online.target\n\n";
  t += "[Service]\n";
  t += "Type=notify\n";
  t += "NotifyAccess=main\n";
  t += "ExecStart=" + exec + "\n";
  if (!u.RepertoireTravail.empty()) t += "WorkingDirectory=" + Citer(u.RepertoireTravail.native()) + "\n";
  if (!u.Utilisateur.empty()) t += "User=" + u.Utilisateur + "\n";
  for (const auto& e : u.Environnement) t.append("Environment=").append(Citer(e, false)).append("\n");
  t += "KillSignal=SIGTERM\n";
  t += "KillMode=mixed\n";
  t += "TimeoutStopSec=" + std::to_string(u.DelaiArretSecondes) + "\n";
  t += "Restart=no\n\n";
  t += "[Install]\n";
  t += "WantedBy=multi-user.target\n";
  return t;
}

bool InstallerUniteSystemd(const fs::path& racine, const UniteSystemd& u, std::string& erreur) {
  if (!NomValide(u.Nom)) {
    erreur = "invalid service name \"" + u.Nom + "\"";
    return false;
  }
  if (!SansRetourLigne(u.Description) || !SansRetourLigne(u.Utilisateur) ||
      !SansRetourLigne(u.Executable.native()) || !SansRetourLigne(u.RepertoireTravail.native())) {
    erreur = "a line break in the unit's settings";
    return false;
  }
  for (const auto& a : u.Arguments)
    if (!SansRetourLigne(a)) {
      erreur = "a line break in the unit's arguments";
      return false;
    }
  for (const auto& e : u.Environnement)
    if (!SansRetourLigne(e) || e.find('=') == std::string::npos || e.front() == '=') {
      erreur = "an environment entry is not NAME=value on one line";
      return false;
    }
  const fs::path unite = CheminUniteSystemd(racine, u.Nom);
  const fs::path lien = LienActivation(racine, u.Nom);
  std::error_code ec;
  fs::create_directories(lien.parent_path(), ec);
  if (ec) {
    erreur = "cannot create \"" + lien.parent_path().native() + "\": " + ec.message();
    return false;
  }
  if (!EcrireFichierAtomique(unite, TexteUniteSystemd(u), false, erreur)) return false;
  fs::remove(lien, ec);
  // A relative link, as "systemctl enable" makes, stays right under any root.
  fs::create_symlink(fs::path("..") / unite.filename(), lien, ec);
  if (ec) {
    erreur = "cannot enable \"" + u.Nom + "\": " + ec.message();
    fs::remove(unite, ec);
    return false;
  }
  return true;
}

bool DesinstallerUniteSystemd(const fs::path& racine, std::string_view nom, std::string& erreur) {
  if (!NomValide(nom)) {
    erreur = "invalid service name \"" + std::string(nom) + "\"";
    return false;
  }
  std::error_code ec;
  for (const fs::path& p : {LienActivation(racine, nom), CheminUniteSystemd(racine, nom)}) {
    fs::remove(p, ec);
    if (ec) {
      erreur = "cannot remove \"" + p.native() + "\": " + ec.message();
      return false;
    }
  }
  // Folders this installation created and left empty go too.
  for (const fs::path& d : {LienActivation(racine, nom).parent_path(), CheminUniteSystemd(racine, nom).parent_path(),
                            racine / "etc/systemd", racine / "etc"}) {
    if (fs::is_directory(d, ec) && fs::is_empty(d, ec) && racine != "/") fs::remove(d, ec);
  }
  return true;
}

bool UniteSystemdInstallee(const fs::path& racine, std::string_view nom) {
  std::error_code ec;
  return NomValide(nom) && fs::is_regular_file(CheminUniteSystemd(racine, nom), ec);
}

bool NotifierSystemd(std::string_view etat) {
  const char* s = std::getenv("NOTIFY_SOCKET");
  if (!s || !*s) return false;
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  const size_t n = std::strlen(s);
  if (n >= sizeof a.sun_path) return false;
  std::memcpy(a.sun_path, s, n);
  if (a.sun_path[0] == '@') a.sun_path[0] = '\0';  // abstract socket
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const socklen_t longueur = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + n);
  const bool ok = ::sendto(fd, etat.data(), etat.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&a), longueur) ==
                  static_cast<ssize_t>(etat.size());
  ::close(fd);
  return ok;
}

bool LanceParSystemd() {
  const char* id = std::getenv("INVOCATION_ID");
  return id && *id;
}

namespace {

// What systemctl prints on its standard output, without a shell.
bool SortieSystemctl(const std::vector<std::string>& arguments, std::string& sortie) {
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> a{"systemctl"};
  a.insert(a.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& x : a) argv.push_back(x.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int r = posix_spawnp(&pid, "systemctl", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(tube[1]);
  if (r == 0) {
    char b[256];
    ssize_t n;
    while ((n = ::read(tube[0], b, sizeof b)) > 0 && sortie.size() < 4096) sortie.append(b, static_cast<size_t>(n));
  }
  ::close(tube[0]);
  int statut = 0;
  return r == 0 && ::waitpid(pid, &statut, 0) == pid && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

sigset_t SignauxArret() {
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, SIGTERM);
  sigaddset(&s, SIGINT);
  return s;
}

}  // namespace

bool TServiceControlManager::ServicesNTDisponibles() {
  static const bool disponibles = [] {
    std::error_code ec;
    return fs::is_directory("/run/systemd/system", ec);
  }();
  return disponibles;
}

unsigned EtatUniteSystemd(std::string_view nom) {
  if (!NomValide(nom) || !TServiceControlManager::ServicesNTDisponibles()) return 0;
  std::string etat;
  if (!SortieSystemctl({"show", "--property=ActiveState", "--value", "--", std::string(nom) + ".service"}, etat))
    return 0;
  while (!etat.empty() && std::isspace(static_cast<unsigned char>(etat.back()))) etat.pop_back();
  if (etat == "active" || etat == "reloading") return 4;
  if (etat == "activating") return 2;
  if (etat == "deactivating") return 3;
  if (etat == "inactive" || etat == "failed") return 1;
  return 0;
}

// ---- ControleService

ControleService::~ControleService() { Arreter(); }

bool ControleService::Demarrer(std::function<void()> demandeArret, std::string& erreur) {
  if (Actif()) return true;
  const sigset_t signaux = SignauxArret();
  if (const int e = ::pthread_sigmask(SIG_BLOCK, &signaux, &FAncienMasque); e != 0) {
    erreur = std::strerror(e);
    return false;
  }
  FSignaux = ::signalfd(-1, &signaux, SFD_CLOEXEC);
  FReveil = ::eventfd(0, EFD_CLOEXEC);
  if (FSignaux < 0 || FReveil < 0) {
    erreur = std::strerror(errno);
    Arreter();
    ::pthread_sigmask(SIG_SETMASK, &FAncienMasque, nullptr);
    return false;
  }
  FDemandeArret = std::move(demandeArret);
  FEtat = static_cast<unsigned>(Etat::EnDemarrage);
  FEtatReporte = 0;
  FThread = std::thread([this] { Boucle(); });
  return true;
}

void ControleService::Changer(Etat e) {
  if (!Actif()) return;
  if (e == Etat::EnCours) {
    // A stop under way is not undone by a late "running".
    unsigned attendu = static_cast<unsigned>(Etat::EnDemarrage);
    if (!FEtat.compare_exchange_strong(attendu, static_cast<unsigned>(e))) return;
  } else {
    FEtat = static_cast<unsigned>(e);
  }
  const uint64_t un = 1;
  [[maybe_unused]] const ssize_t n = ::write(FReveil, &un, sizeof un);
}

void ControleService::Arreter() {
  if (FThread.joinable()) {
    Changer(Etat::Arrete);
    FThread.join();
    // Stop requests still pending are answered by this stop: they must not
    // kill the process once the mask is restored.
    const sigset_t signaux = SignauxArret();
    const timespec zero{0, 0};
    while (::sigtimedwait(&signaux, nullptr, &zero) > 0) {
    }
    ::pthread_sigmask(SIG_SETMASK, &FAncienMasque, nullptr);
  }
  for (int* fd : {&FSignaux, &FReveil})
    if (*fd >= 0) {
      ::close(*fd);
      *fd = -1;
    }
  FEtat = static_cast<unsigned>(Etat::Arrete);
}

void ControleService::Reporter(Etat e) {
  if (FEtatReporte == static_cast<unsigned>(e)) return;
  FEtatReporte = static_cast<unsigned>(e);
  switch (e) {
    case Etat::EnDemarrage: NotifierSystemd("STATUS=D\xC3\xA9marrage"); break;
    case Etat::EnCours:
      NotifierSystemd("READY=1");
      NotifierSystemd("STATUS=En cours");
      break;
    case Etat::EnArret:
      NotifierSystemd("STOPPING=1");
      NotifierSystemd("STATUS=Arr\xC3\xAAt en cours");
      break;
    case Etat::Arrete: NotifierSystemd("STATUS=Arr\xC3\xAAt\xC3\xA9"); break;
  }
}

void ControleService::Boucle() {
  for (;;) {
    const Etat voulu = EtatCourant();
    Reporter(voulu);
    if (voulu == Etat::Arrete) return;
    pollfd f[2] = {{FSignaux, POLLIN, 0}, {FReveil, POLLIN, 0}};
    if (::poll(f, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (f[1].revents & POLLIN) {
      uint64_t n;
      [[maybe_unused]] const ssize_t r = ::read(FReveil, &n, sizeof n);
    }
    if (f[0].revents & POLLIN) {
      signalfd_siginfo info;
      if (::read(FSignaux, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) continue;
      // A "running" set since the last wake is told before the stop.
      Reporter(EtatCourant());
      // A second request while stopping changes nothing.
      unsigned attendu = static_cast<unsigned>(Etat::EnDemarrage);
      if (!FEtat.compare_exchange_strong(attendu, static_cast<unsigned>(Etat::EnArret))) {
        attendu = static_cast<unsigned>(Etat::EnCours);
        if (!FEtat.compare_exchange_strong(attendu, static_cast<unsigned>(Etat::EnArret))) continue;
      }
      Reporter(Etat::EnArret);
      if (FDemandeArret) FDemandeArret();
    }
  }
}

}  // namespace platform
