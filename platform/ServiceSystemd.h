#pragma once
// Running as a system service under systemd. Installing writes a unit file
// (and the "enabled" link that starts it at boot) under a given root, "/" on
// a real machine; uninstalling removes both. Under systemd the program runs
// in the foreground; SIGTERM is the stop request and the service reports its
// state through the notification socket systemd gives it (Type=notify).
#include <filesystem>
#include <string>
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

}  // namespace platform
