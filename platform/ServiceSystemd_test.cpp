#include "platform/ServiceSystemd.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <cstring>

#include "platform/Guid.h"
#include "platform/Parametres.h"
#include "platform/Syslog.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

UniteSystemd Unite() {
  UniteSystemd u;
  u.Nom = "quorvel-serveurhttp";
  u.Description = "Serveur HTTP";
  u.Executable = "/opt/q uorvel/serveur\"http";
  u.Arguments = {"svc", "100%", "$HOME"};
  return u;
}

TEST(ServiceSystemd, InstallThenUninstallInATemporaryRootLeavesNothing) {
  const fs::path racine = fs::temp_directory_path() / ("racine-" + Guid::Nouveau().EnTexte());
  fs::create_directories(racine);
  std::string err;
  EXPECT_FALSE(UniteSystemdInstallee(racine, "quorvel-serveurhttp"));
  ASSERT_TRUE(InstallerUniteSystemd(racine, Unite(), err)) << err;
  EXPECT_TRUE(UniteSystemdInstallee(racine, "quorvel-serveurhttp"));
  std::string texte;
  ASSERT_TRUE(LireFichier(CheminUniteSystemd(racine, "quorvel-serveurhttp"), texte));
  EXPECT_NE(texte.find("ExecStart=\"/opt/q uorvel/serveur\\\"http\" \"svc\" \"100%%\" \"$$HOME\"\n"), std::string::npos)
      << texte;
  EXPECT_NE(texte.find("Type=notify"), std::string::npos);
  EXPECT_NE(texte.find("WantedBy=multi-user.target"), std::string::npos);
  const fs::path lien = racine / "etc/systemd/system/multi-user.target.wants/quorvel-serveurhttp.service";
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_TRUE(fs::exists(lien));  // the relative link resolves under the root
  // Installing twice replaces, it does not fail.
  ASSERT_TRUE(InstallerUniteSystemd(racine, Unite(), err)) << err;

  ASSERT_TRUE(DesinstallerUniteSystemd(racine, "quorvel-serveurhttp", err)) << err;
  EXPECT_FALSE(UniteSystemdInstallee(racine, "quorvel-serveurhttp"));
  EXPECT_TRUE(fs::is_empty(racine));
  EXPECT_TRUE(DesinstallerUniteSystemd(racine, "quorvel-serveurhttp", err)) << err;
  fs::remove_all(racine);
}

TEST(ServiceSystemd, RefusesNamesAndSettingsThatWouldBreakTheUnit) {
  const fs::path racine = fs::temp_directory_path() / ("racine-" + Guid::Nouveau().EnTexte());
  std::string err;
  for (const char* nom : {"", "../x", "a/b", ".cache", "a b"}) {
    UniteSystemd u = Unite();
    u.Nom = nom;
    EXPECT_FALSE(InstallerUniteSystemd(racine, u, err)) << nom;
    EXPECT_FALSE(DesinstallerUniteSystemd(racine, nom, err)) << nom;
  }
  UniteSystemd u = Unite();
  u.Arguments.push_back("a\nExecStartPre=/bin/evil");
  EXPECT_FALSE(InstallerUniteSystemd(racine, u, err));
  EXPECT_FALSE(fs::exists(racine));
}

TEST(ServiceSystemd, StateReachesTheNotificationSocket) {
  const fs::path chemin = fs::temp_directory_path() / ("notify-" + Guid::Nouveau().EnTexte());
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, chemin.c_str(), sizeof a.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ::setenv("NOTIFY_SOCKET", chemin.c_str(), 1);
  EXPECT_TRUE(NotifierSystemd("READY=1"));
  char tampon[64] = {};
  EXPECT_EQ(::recv(fd, tampon, sizeof tampon, MSG_DONTWAIT), 7);
  EXPECT_STREQ(tampon, "READY=1");
  ::unsetenv("NOTIFY_SOCKET");
  EXPECT_FALSE(NotifierSystemd("STOPPING=1"));
  ::close(fd);
  fs::remove(chemin);
}

TEST(Syslog, OneRecordWithSourceTitleAndDetailAtTheLevel) {
  std::vector<std::pair<int, std::string>> recus;
  InstallerSortieSyslog([&](int p, const std::string& t) { recus.emplace_back(p, t); });
  EcrireSyslog(NiveauSyslog::Erreur, u"Serveur", u"Titre %s", u"D\u00E9tail");
  EcrireSyslog(NiveauSyslog::Information, u"S", u"T", u"");
  InstallerSortieSyslog(nullptr);
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[0].first, LOG_ERR);
  EXPECT_EQ(recus[0].second, "Serveur\nTitre %s\nD\xC3\xA9tail");
  EXPECT_EQ(recus[1].first, LOG_INFO);
}

}  // namespace
}  // namespace platform
