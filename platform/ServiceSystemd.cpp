#include "platform/ServiceSystemd.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/Parametres.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// systemd's command-line quoting: double quotes with \ escapes; "%" and "$"
// would be specifiers and variables, so they are doubled.
std::string Citer(std::string_view s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    if (c == '%') r += '%';
    if (c == '$') r += '$';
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
  for (const auto& a : u.Arguments) exec += " " + Citer(a);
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

}  // namespace platform
