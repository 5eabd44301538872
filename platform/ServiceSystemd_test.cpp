#include "platform/ServiceSystemd.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/Guid.h"
#include "platform/FichiersParametres.h"
#include "platform/Syslog.h"
#include "platform/GardeSortie.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

UniteSystemd Unite() {
  UniteSystemd u;
  u.Nom = "quorvel-serveurhttp";
  u.Description = "Serveur HTTP";
  u.Executable = "/opt/q uorvel/serveur\"http";
  u.Arguments = {"svc", "100%", "$HOME"};
  u.Environnement = {"HOME=/home/a \"b\" 100%$"};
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
  EXPECT_NE(texte.find("Environment=\"HOME=/home/a \\\"b\\\" 100%%$\"\n"), std::string::npos) << texte;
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
  for (const char* e : {"SANS_EGAL", "=valeur", "A=b\nExecStartPre=/bin/evil"}) {
    u = Unite();
    u.Environnement = {e};
    EXPECT_FALSE(InstallerUniteSystemd(racine, u, err)) << e;
  }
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

// A notification socket standing for systemd's; reads what it was sent.
class SocketNotification {
 public:
  SocketNotification() : FChemin(fs::temp_directory_path() / ("notify-" + Guid::Nouveau().EnTexte())) {
    FFd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, FChemin.c_str(), sizeof a.sun_path - 1);
    FLie = ::bind(FFd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::setenv("NOTIFY_SOCKET", FChemin.c_str(), 1);
  }
  ~SocketNotification() {
    ::unsetenv("NOTIFY_SOCKET");
    ::close(FFd);
    fs::remove(FChemin);
  }
  bool Lie() const { return FLie; }
  // Every datagram received so far, each followed by "|".
  std::string Lire() {
    char b[256];
    ssize_t n;
    while ((n = ::recv(FFd, b, sizeof b, MSG_DONTWAIT)) > 0) FLu += std::string(b, static_cast<size_t>(n)) + "|";
    return FLu;
  }

 private:
  fs::path FChemin;
  int FFd = -1;
  bool FLie = false;
  std::string FLu;
};

TEST(ServiceSystemd, ControlThreadReportsTheStatesAndTurnsSigtermIntoTheStopRequest) {
  SocketNotification socket;
  ASSERT_TRUE(socket.Lie());
  std::mutex m;
  std::condition_variable cv;
  int demandes = 0;
  std::thread::id threadDemande;
  ControleService c;
  std::string err;
  ASSERT_TRUE(c.Demarrer(
      [&] {
        std::lock_guard l(m);
        ++demandes;
        threadDemande = std::this_thread::get_id();
        cv.notify_all();
      },
      err))
      << err;
  EXPECT_EQ(c.EtatCourant(), ControleService::Etat::EnDemarrage);
  c.SignalerEnCours();
  EXPECT_EQ(c.EtatCourant(), ControleService::Etat::EnCours);
  // Process-directed, as systemd sends it: only the control thread takes it.
  ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
  {
    std::unique_lock l(m);
    ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(60), [&] { return demandes == 1; }));
  }
  EXPECT_NE(threadDemande, std::this_thread::get_id());
  EXPECT_EQ(c.EtatCourant(), ControleService::Etat::EnArret);
  // A late "running" does not undo the stop; a second request is the same stop.
  c.SignalerEnCours();
  EXPECT_EQ(c.EtatCourant(), ControleService::Etat::EnArret);
  ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
  c.Arreter();
  EXPECT_FALSE(c.Actif());
  EXPECT_EQ(demandes, 1);
  EXPECT_EQ(c.EtatCourant(), ControleService::Etat::Arrete);
  const std::string etats = socket.Lire();
  const size_t pret = etats.find("READY=1|"), arret = etats.find("STOPPING=1|"),
               fin = etats.find("STATUS=Arr\xC3\xAAt\xC3\xA9|");
  ASSERT_NE(pret, std::string::npos) << etats;
  ASSERT_NE(arret, std::string::npos) << etats;
  ASSERT_NE(fin, std::string::npos) << etats;
  EXPECT_LT(pret, arret);
  EXPECT_LT(arret, fin);
  EXPECT_EQ(etats.find("STOPPING=1|", arret + 1), std::string::npos) << etats;
  // The signals are no longer blocked once the control thread is gone.
  sigset_t masque;
  ::pthread_sigmask(SIG_SETMASK, nullptr, &masque);
  EXPECT_FALSE(sigismember(&masque, SIGTERM));
}

TEST(Syslog, OneRecordWithSourceTitleAndDetailAtTheLevel) {
  std::vector<std::pair<int, std::string>> recus;
  const GardeSortie retablir([] { InstallerSortieSyslog(nullptr); });
  InstallerSortieSyslog([&](int p, const std::string& t) { recus.emplace_back(p, t); });
  EcrireSyslog(NiveauSyslog::Erreur, u"Serveur", u"Titre %s", u"D\u00E9tail");
  EcrireSyslog(NiveauSyslog::Information, u"S", u"T", u"");
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[0].first, LOG_ERR);
  EXPECT_EQ(recus[0].second, "Serveur\nTitre %s\nD\xC3\xA9tail");
  EXPECT_EQ(recus[1].first, LOG_INFO);
}

}  // namespace
}  // namespace platform
