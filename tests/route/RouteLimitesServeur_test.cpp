// The server's limits under the attacks they answer, through the program:
// a school behind one address logging in while that address opens slots
// in a loop, a full table of unfinished logins, silent connections from one
// address, large bodies before authentication and in flight, uploads of one
// session, and the methods a space page does not serve. Loopback addresses
// 127.0.0.x play distinct clients; the memory checks read the program's
// own /proc status.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Texte.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"

namespace tests::route::route_limites_serveur_test {
namespace {

namespace fs = std::filesystem;
using core::String;
using namespace std::chrono_literals;

constexpr char16_t kParametresParent[] = u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>";
constexpr int kErreurToutesLesSessionsOccupees = 5;
// The program's peak resident memory, base loaded, under the memory attacks.
constexpr size_t kMemoireMaxKo = 150 * 1024;
// The sanitizers' shadow and quarantine hold memory the program gave back:
// there the bounds measure them, not the program.
#if defined(QUORVEL_SANITIZE)
constexpr bool kMemoireMesurable = false;
#else
constexpr bool kMemoireMesurable = true;
#endif

// A connection from ASource (127.0.0.x) to the program, reads and writes
// bounded by ADelaiMs; -1 when refused.
int Connecter(uint16_t APort, const char* ASource, int ADelaiMs = 10000) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return -1;
  timeval delai{ADelaiMs / 1000, (ADelaiMs % 1000) * 1000};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
  sockaddr_in source{}, cible{};
  source.sin_family = cible.sin_family = AF_INET;
  ::inet_pton(AF_INET, ASource, &source.sin_addr);
  cible.sin_port = htons(APort);
  cible.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(s, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      ::connect(s, reinterpret_cast<sockaddr*>(&cible), sizeof cible) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

bool Envoyer(int s, std::string_view d) {
  while (!d.empty()) {
    const ssize_t n = ::send(s, d.data(), d.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    d.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// What the server sends until it closes or the socket's delay passes.
std::string LireTout(int s) {
  std::string r;
  char b[65536];
  for (ssize_t n; (n = ::recv(s, b, sizeof b, 0)) > 0;) r.append(b, static_cast<size_t>(n));
  return r;
}

// The answer's head, read as soon as it comes, before the connection ends.
std::string LireEntete(int s) {
  std::string r;
  char b[4096];
  while (r.find("\r\n\r\n") == std::string::npos) {
    const ssize_t n = ::recv(s, b, sizeof b, 0);
    if (n <= 0) break;
    r.append(b, static_cast<size_t>(n));
  }
  return r;
}

int Statut(const std::string& r) {
  return r.rfind("HTTP/1.", 0) == 0 && r.size() >= 12 ? std::stoi(r.substr(9, 3)) : 0;
}

std::string Demande(const std::string& AMethode, const std::string& AChemin) {
  return AMethode + " " + AChemin +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nUser-Agent: Mozilla/5.0 (X11; Linux x86_64; rv:115.0) "
         "Gecko/20100101 Firefox/115.0\r\n\r\n";
}

// The program: the child of this process running the web server.
pid_t PidProgramme() {
  DIR* d = ::opendir("/proc");
  if (!d) return -1;
  pid_t trouve = -1;
  while (dirent* e = ::readdir(d)) {
    std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
    std::string ligne;
    if (!std::getline(stat, ligne)) continue;
    const size_t fin = ligne.rfind(')');
    if (fin == std::string::npos || ligne.find("(serveurhttp)") == std::string::npos) continue;
    std::istringstream reste(ligne.substr(fin + 2));
    char etat = 0;
    pid_t parent = 0;
    reste >> etat >> parent;
    if (parent == ::getpid() && etat != 'Z') trouve = static_cast<pid_t>(std::stol(e->d_name));
  }
  ::closedir(d);
  return trouve;
}

// A line of the program's /proc status in kB ("VmRSS", "VmHWM"); 0 when absent.
size_t MemoireKo(pid_t APid, const std::string& ACle) {
  std::ifstream f("/proc/" + std::to_string(APid) + "/status");
  for (std::string l; std::getline(f, l);)
    if (l.rfind(ACle + ":", 0) == 0) return std::stoul(l.substr(ACle.size() + 1));
  return 0;
}

class RouteLimitesServeur : public TRouteProgramme {
 protected:
  void SetUp() override {
    TRouteProgramme::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Parent = FBanc->Compte("parent");
    ASSERT_FALSE(Parent.Login.empty());
    Pid = PidProgramme();
    ASSERT_GT(Pid, 0);
  }
  // A whole parent login from loopback: true when the session is authenticated.
  bool Connexion(TNavigateur& n) {
    n.Appeler(u"FonctionParametres", kParametresParent);
    String challenge;
    n.Identifier(Parent.Login, challenge);
    n.Authentifier(challenge, Parent.MotDePasse);
    return !n.Cle().empty();
  }

  TCompteDemo Parent;
  pid_t Pid = -1;
};

// A classroom behind one school address logs in while that address opens
// slots in a loop: its share of slots is taken back from its own oldest
// unfinished logins, never refused (error 5).
TEST_F(RouteLimitesServeur, FortyUsersBehindOneAddressAllLogInWhileItsSlotsAreAttacked) {
  std::atomic<int> connectes = 0, refusesAttaque = 0, appelsAttaque = 0;
  std::atomic<bool> fini = false;
  ASSERT_TRUE(FBanc->Client([&] {
    std::vector<std::thread> attaque;
    for (int t = 0; t < 2; ++t)
      attaque.emplace_back([&] {
        while (!fini) {
          TNavigateur n(Port(), 2);
          if (n.Appeler(u"FonctionParametres", kParametresParent).Erreur == kErreurToutesLesSessionsOccupees)
            ++refusesAttaque;
          ++appelsAttaque;
        }
      });
    // The attack fills the address's share before the first user comes.
    while (appelsAttaque < 64) std::this_thread::sleep_for(1ms);
    std::vector<std::thread> classe;
    for (int t = 0; t < 4; ++t)
      classe.emplace_back([&] {
        for (int i = 0; i < 10; ++i) {
          TNavigateur n(Port(), 2);
          if (Connexion(n) && !n.Appeler(u"PageVacances", u"<PageVacances/>").Xml.empty()) ++connectes;
        }
      });
    for (auto& t : classe) t.join();
    fini = true;
    for (auto& t : attaque) t.join();
  }));
  EXPECT_EQ(connectes.load(), 40);
  EXPECT_GT(appelsAttaque.load(), 64);
  EXPECT_EQ(refusesAttaque.load(), 0) << "a newcomer always gets a slot";
}

// Every slot holds a login that never finishes, from many addresses behind
// a trusted proxy: a newcomer from yet another address still gets one and
// logs in.
class RouteTableSaturee : public RouteLimitesServeur {
 protected:
  void PreparerDonnees(const fs::path& ADonnees) override {
    std::ofstream(ADonnees / "AdresseXForwardedFor.txt") << "127.0.0.1\n";
  }
};

TEST_F(RouteTableSaturee, AFullTableOfUnfinishedLoginsStillGivesANewcomerASlot) {
  int refuses = 0;
  bool connecte = false;
  ASSERT_TRUE(FBanc->Client(
      [&] {
        // 320 addresses of 32 first calls: more than the 9998 slots.
        std::vector<std::thread> attaque;
        std::atomic<int> refusesAttaque = 0;
        for (int t = 0; t < 4; ++t)
          attaque.emplace_back([&, t] {
            for (int a = t; a < 320; a += 4)
              for (int i = 0; i < 32; ++i) {
                TNavigateur n(Port(), 2);
                n.SetEntetes("X-Forwarded-For: 198.18." + std::to_string(a / 256) + "." + std::to_string(a % 256) +
                             "\r\n");
                if (n.Appeler(u"FonctionParametres", kParametresParent).Erreur == kErreurToutesLesSessionsOccupees)
                  ++refusesAttaque;
              }
          });
        for (auto& t : attaque) t.join();
        refuses = refusesAttaque;
        TNavigateur n(Port(), 2);
        n.SetEntetes("X-Forwarded-For: 203.0.113.9\r\n");
        connecte = Connexion(n);
      },
      600s));
  EXPECT_EQ(refuses, 0);
  EXPECT_TRUE(connecte);
}

// Silent connections from one address take only that address's share of
// the connections, and go at the header delay; another address is served
// at once. The test raises its descriptor limit for the 10,100 sockets.
class RouteConnexionsMuettes : public RouteLimitesServeur {
 protected:
  std::string ParametresPublication() const override { return "<DELAIENTETEHTTP>3</DELAIENTETEHTTP>"; }
};

TEST_F(RouteConnexionsMuettes, TenThousandSilentConnectionsFromOneAddressLeaveAnotherServed) {
  constexpr int kMuettes = 10100;
  rlimit limite{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limite), 0);
  if (limite.rlim_max < kMuettes + 200) GTEST_SKIP() << "the descriptor limit is " << limite.rlim_max;
  const rlimit avant = limite;
  limite.rlim_cur = std::max<rlim_t>(limite.rlim_cur, kMuettes + 200);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limite), 0);
  int ouvertes = 0, servies = 0, fermeesAuDelai = 0, refusees = 0;
  std::string autre;
  ASSERT_TRUE(FBanc->Client([&] {
    std::vector<int> muettes;
    for (int i = 0; i < kMuettes; ++i) {
      const int s = Connecter(Port(), "127.0.0.2");
      if (s >= 0) muettes.push_back(s);
    }
    ouvertes = static_cast<int>(muettes.size());
    // Another address, answered within a second.
    const int s = Connecter(Port(), "127.0.0.3", 1000);
    if (s >= 0 && Envoyer(s, Demande("GET", "/parent.html"))) autre = LireTout(s);
    if (s >= 0) ::close(s);
    // The same address, once its share is given back, is served again:
    // the silent ones still open are closed by the server at the header
    // delay (a read that ends rather than waits out its 10 s).
    for (const int m : muettes) {
      char b[256];
      ssize_t n = ::recv(m, b, sizeof b, MSG_DONTWAIT);
      if (n < 0 && errno == EAGAIN) n = ::recv(m, b, sizeof b, 0);
      if (n > 0 && Statut(std::string(b, static_cast<size_t>(n))) == 503) ++refusees;  // past the share, at once
      if (n == 0) ++fermeesAuDelai;  // kept, then closed without a word
    }
    for (const int m : muettes) ::close(m);
    const int apres = Connecter(Port(), "127.0.0.2");
    if (apres >= 0 && Envoyer(apres, Demande("GET", "/parent.html")) && Statut(LireTout(apres)) == 200) ++servies;
    if (apres >= 0) ::close(apres);
  }));
  ::setrlimit(RLIMIT_NOFILE, &avant);
  EXPECT_EQ(ouvertes, kMuettes);
  EXPECT_EQ(Statut(autre), 200) << autre.substr(0, 200);
  EXPECT_GT(fermeesAuDelai, 0) << "the silent connections the server kept are closed at the header delay";
  EXPECT_GT(refusees, 0) << "one address holds its share only";
  EXPECT_EQ(fermeesAuDelai + refusees, kMuettes);
  EXPECT_EQ(servies, 1);
}

// 60 uploads of 9.9 MB through one session: each goes to disk as it
// arrives and waits there, not in memory, and past the session's budget is
// refused. The program's memory stays bounded all along, its peak less than
// half an upload above its rest.
TEST_F(RouteLimitesServeur, SixtyUploadsOfOneSessionKeepTheProgramsMemoryBounded) {
  const size_t rssAvant = MemoireKo(Pid, "VmRSS");
  ASSERT_GT(rssAvant, 0u);
  int televerses = 0;
  bool connecte = false;
  ASSERT_TRUE(FBanc->Client(
      [&] {
        TNavigateur n(Port(), 2);
        connecte = Connexion(n);
        if (!connecte) return;
        const std::string octets(9900000, 'u');
        for (int i = 0; i < 60; ++i) {
          n.Appeler(u"AnnonceTransfertDeFichier", u"<AnnonceTransfertDeFichier><NomFichier T=\"3\">devoir" +
                                                      platform::U16(std::to_string(i)) +
                                                      u".pdf</NomFichier></AnnonceTransfertDeFichier>");
          const TAppel r =
              n.Televerser(u"devoir" + platform::U16(std::to_string(i)) + u".pdf", octets,
                           u"F" + platform::U16(std::to_string(i)), u"S" + platform::U16(std::to_string(i)));
          if (r.Statut == 200 && r.Erreur == -1) ++televerses;
        }
      },
      300s));
  ASSERT_TRUE(connecte);
  EXPECT_EQ(televerses, 60);
  const size_t pic = MemoireKo(Pid, "VmHWM"), rss = MemoireKo(Pid, "VmRSS");
  if (kMemoireMesurable) {
    EXPECT_LT(pic, kMemoireMaxKo) << "peak " << pic << " kB from " << rssAvant << " kB";
    // No upload's body is ever held whole: each goes to its file as it arrives.
    EXPECT_LT(pic, rssAvant + 9900000 / 1024 / 2) << "peak " << pic << " kB from " << rssAvant << " kB";
    EXPECT_LT(rss, rssAvant + 50 * 1024) << "held " << rss << " kB from " << rssAvant << " kB";
  }
  // The session's budget held what it could on disk: 32 files, 256 MiB in
  // all by default, so 27 of these.
  size_t enAttente = 0;
  for (const auto& f : fs::directory_iterator(FDossier / "donnees" / "FichiersEnAttente")) {
    EXPECT_EQ(fs::file_size(f.path()), 9900000u);
    ++enAttente;
  }
  EXPECT_EQ(enAttente, std::min<size_t>(32, (256u << 20) / 9900000));
  // The journals are written once the program stops.
  ASSERT_TRUE(FBanc->ArreterServeurWeb());
  EXPECT_NE(FBanc->Journal("Saisie").find("refus"), std::string::npos);
}

// The files the program holds open in ADossier (the links of its
// descriptors: an unnamed one reads "(deleted)"), with their sizes.
std::vector<std::pair<std::string, off_t>> FichiersOuvertsDans(pid_t APid, const fs::path& ADossier) {
  std::vector<std::pair<std::string, off_t>> r;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator("/proc/" + std::to_string(APid) + "/fd", ec)) {
    const std::string cible = fs::read_symlink(f.path(), ec).string();
    struct stat st {};
    if (!ec && cible.rfind(ADossier.string() + "/", 0) == 0 && ::stat(f.path().c_str(), &st) == 0)
      r.emplace_back(cible, st.st_size);
  }
  return r;
}

size_t NombreDeFichiers(const fs::path& ADossier) {
  std::error_code ec;
  return static_cast<size_t>(std::distance(fs::directory_iterator(ADossier, ec), fs::directory_iterator()));
}

// An upload's body goes to the data folder as it arrives, in a file that
// has no name there: cut short, it leaves nothing, and the session's next
// upload is taken whole.
TEST_F(RouteLimitesServeur, AnUploadGoesToTheDataFolderAsItArrivesAndACutOneLeavesNoFile) {
  const fs::path enAttente = FDossier / "donnees" / "FichiersEnAttente";
  constexpr size_t kEnvoyes = 4000000;
  std::vector<std::pair<std::string, off_t>> pendant, apres;
  size_t nommesPendant = 99, nommesApres = 99;
  size_t rssPendant = 0;
  TAppel suivant;
  ASSERT_TRUE(FBanc->Client(
      [&] {
        TNavigateur n(Port(), 2);
        if (!Connexion(n)) return;
        n.Appeler(u"AnnonceTransfertDeFichier",
                  u"<AnnonceTransfertDeFichier><NomFichier T=\"3\">coupe.pdf</NomFichier></AnnonceTransfertDeFichier>");
        const std::string requete = n.RequeteTeleversement(u"coupe.pdf", std::string(9900000, 'c'), u"F1", u"S1");
        const int s = Connecter(Port(), "127.0.0.1");
        ASSERT_GE(s, 0);
        // The header and the first 4 MB of the body, then nothing.
        const size_t corps = requete.find("\r\n\r\n") + 4;
        ASSERT_TRUE(Envoyer(s, std::string_view(requete).substr(0, corps + kEnvoyes)));
        const auto limite = std::chrono::steady_clock::now() + 30s;
        while ((pendant = FichiersOuvertsDans(Pid, enAttente)).size() != 1 || pendant[0].second != kEnvoyes) {
          if (std::chrono::steady_clock::now() > limite) break;
          std::this_thread::sleep_for(10ms);
        }
        nommesPendant = NombreDeFichiers(enAttente);
        rssPendant = MemoireKo(Pid, "VmRSS");
        ::close(s);
        while (!(apres = FichiersOuvertsDans(Pid, enAttente)).empty() && std::chrono::steady_clock::now() < limite)
          std::this_thread::sleep_for(10ms);
        nommesApres = NombreDeFichiers(enAttente);
        suivant = n.Televerser(u"coupe.pdf", std::string(9900000, 'd'), u"F1", u"S1");
      },
      120s));
  ASSERT_EQ(pendant.size(), 1u) << "the body under way is in one file of the folder";
  EXPECT_EQ(pendant[0].second, static_cast<off_t>(kEnvoyes)) << "written as it arrived";
  EXPECT_NE(pendant[0].first.find("(deleted)"), std::string::npos) << pendant[0].first;
  EXPECT_EQ(nommesPendant, 0u) << "nothing named in the folder meanwhile";
  if (kMemoireMesurable) EXPECT_LT(rssPendant, kMemoireMaxKo);
  EXPECT_TRUE(apres.empty()) << "the cut body's file is let go";
  EXPECT_EQ(nommesApres, 0u) << "a cut upload leaves no file";
  EXPECT_EQ(suivant.Statut, 200);
  EXPECT_EQ(suivant.Erreur, -1);
  ASSERT_EQ(NombreDeFichiers(enAttente), 1u);
  for (const auto& f : fs::directory_iterator(enAttente)) EXPECT_EQ(fs::file_size(f.path()), 9900000u);
}

// Bodies of 31 MiB before authentication are refused at their header, 40
// at once from one address, so the program never holds them; large bodies
// of an authenticated session in flight at once are capped per address,
// the next answered 503 with Retry-After.
TEST_F(RouteLimitesServeur, LargeBodiesBeforeAuthenticationAndInFlightAreRefusedBeforeTheyAreRead) {
  const size_t rssAvant = MemoireKo(Pid, "VmRSS");
  std::vector<int> statuts, statutsEnVol;
  std::string refusEnVol;
  ASSERT_TRUE(FBanc->Client([&] {
    constexpr size_t kTaille = 31u << 20;
    const std::string morceau(1 << 20, 'b');
    std::vector<int> sockets;
    for (int i = 0; i < 40; ++i) {
      const int s = Connecter(Port(), "127.0.0.4");
      if (s < 0) continue;
      // A first call's block: session 0.
      Envoyer(s, "POST /appelfonctionz00000n" + std::string(74, 'x') +
                     "y HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                     "Content-Length: " +
                     std::to_string(kTaille) + "\r\n\r\n");
      sockets.push_back(s);
    }
    // Each is answered at its header; the body sent after it is never kept.
    for (const int s : sockets) {
      statuts.push_back(Statut(LireEntete(s)));
      for (int i = 0; i < 31 && Envoyer(s, morceau); ++i) {
      }
      ::close(s);
    }
    // An authenticated session's bodies, held at their header: two fit the
    // address's 64 MiB, the third does not.
    TNavigateur n(Port(), 2);
    if (!Connexion(n)) return;
    const std::string chemin = "/appelfonctionz" + std::string(5 - std::to_string(n.Session()).size(), '0') +
                               std::to_string(n.Session()) + "n" + std::string(74, 'x') + "y";
    std::vector<int> enVol;
    for (int i = 0; i < 3; ++i) {
      const int s = Connecter(Port(), "127.0.0.1");
      Envoyer(s, "POST " + chemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
                     std::to_string(30u << 20) + "\r\n\r\n" + morceau);
      enVol.push_back(s);
      std::this_thread::sleep_for(200ms);
    }
    refusEnVol = LireTout(enVol[2]);
    for (const int s : enVol) ::close(s);
  }));
  ASSERT_EQ(statuts.size(), 40u);
  for (const int s : statuts) EXPECT_EQ(s, 413);
  EXPECT_EQ(Statut(refusEnVol), 503) << refusEnVol.substr(0, 200);
  EXPECT_NE(refusEnVol.find("Retry-After: "), std::string::npos);
  const size_t pic = MemoireKo(Pid, "VmHWM");
  if (kMemoireMesurable) EXPECT_LT(pic, kMemoireMaxKo) << "peak " << pic << " kB from " << rssAvant << " kB";
}

// A space page is read with GET or HEAD; DELETE and PUT get 405 and the
// methods it takes, never the page.
TEST_F(RouteLimitesServeur, SpacePagesAnswer405ToMethodsTheyDoNotServe) {
  struct TCas {
    const char* Methode;
    int Statut;
  };
  std::vector<std::pair<std::string, std::string>> reponses;
  ASSERT_TRUE(FBanc->Client([&] {
    for (const TCas& c : {TCas{"GET", 200}, TCas{"HEAD", 200}, TCas{"DELETE", 405}, TCas{"PUT", 405}}) {
      for (const char* page : {"/parent.html", "/professeur.html"}) {
        const int s = Connecter(Port(), "127.0.0.5");
        Envoyer(s, Demande(c.Methode, page));
        reponses.emplace_back(std::string(c.Methode) + " " + page, LireTout(s));
        ::close(s);
      }
    }
  }));
  ASSERT_EQ(reponses.size(), 8u);
  for (size_t i = 0; i < reponses.size(); ++i) {
    const auto& [nom, r] = reponses[i];
    const bool refuse = i >= 4;
    EXPECT_EQ(Statut(r), refuse ? 405 : 200) << nom;
    EXPECT_EQ(r.find("Allow: GET, HEAD") != std::string::npos, refuse) << nom;
    if (refuse) EXPECT_EQ(r.find("Start ("), std::string::npos) << nom;
  }
}

}  // namespace
}  // namespace tests::route::route_limites_serveur_test
