// The transport's parser and the file opening beneath a root without sockets,
// then the listener over real loopback sockets.
#include <arpa/inet.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "platform/BoucleEvenements.h"
#include "platform/Fichiers.h"
#include "platform/HttpFichiers.h"
#include "platform/HttpServeur.h"
#include "platform/Texte.h"

namespace platform {
namespace {

TEST(AnalyserRequeteHttp, WholeIncompleteAndRefusedRequests) {
  HttpLimites limites;
  limites.TailleEntetes = 256;
  limites.TailleCorps = 10;
  struct {
    std::string Octets;
    int Attendu;
  } cas[] = {
      {"GET /a?b=1 HTTP/1.1\r\nHost: x\r\n\r\n", 0},
      {"POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", 0},
      {"GET /a HTTP/1.1\r\nHost: x\r\n", -1},
      {"POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nab", -1},
      {"GET /a HTTP/1.1\r\nHost: x\r\nX: " + std::string(300, 'a') + "\r\n\r\n", 431},
      {"POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 11\r\n\r\n", 413},
      {"GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
      {"BAD\r\n\r\n", 400},
      {"POST /p HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 0},
      {"POST /p HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 501},
      {"POST /p HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked, gzip\r\n\r\nGET /cache HTTP/1.1\r\n\r\n", 400},
      {"POST /p HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: identity\r\n\r\nGET /cache HTTP/1.1\r\n\r\n", 400},
      {"POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
      {"POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", 400},
      {"", -1},
      {"POST /p HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n", -1},
      // Chunk-size lines and trailers count against the header limit.
      {"POST /p HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1;" + std::string(300, 'e'), 431},
      {"POST /p HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: " + std::string(300, 'a'), 431},
      {"POST /p HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: " + std::string(100, 'a') + "\r\n\r\n", 0},
      // HTTP/1.1 names one host; 1.0 may name none.
      {"GET /a HTTP/1.1\r\n\r\n", 400},
      {"GET /a HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", 400},
      {"GET /a HTTP/1.0\r\nHost: x\r\nHost: y\r\n\r\n", 400},
      {"GET /a HTTP/1.0\r\n\r\n", 0},
  };
  for (const auto& c : cas) {
    HttpRequete r;
    size_t consomme = 0;
    EXPECT_EQ(AnalyserRequeteHttp(c.Octets, limites, r, consomme), c.Attendu) << c.Octets;
  }
  HttpRequete r;
  size_t consomme = 0;
  const std::string deux = "POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nX-A: 1\r\n\r\nabcGET /suite HTTP/1.1\r\n\r\n";
  ASSERT_EQ(AnalyserRequeteHttp(deux, limites, r, consomme), 0);
  EXPECT_EQ(r.Methode, "POST");
  EXPECT_EQ(r.Corps, "abc");
  EXPECT_EQ(*r.Entete("x-a"), "1");
  EXPECT_EQ(deux.substr(consomme), "GET /suite HTTP/1.1\r\n\r\n");
}

// The route's body limit is asked with the header, and refuses before the
// body is read, whether its length is announced or chunked.
TEST(AnalyserRequeteHttp, TheRoutesBodyLimitIsAppliedOnceTheHeaderIsRead) {
  HttpLimites limites;
  limites.TailleCorps = 100;
  std::vector<std::string> demandes;
  const HttpLimiteCorps limite = [&](std::string_view m, std::string_view c, std::optional<uint64_t>) -> size_t {
    demandes.push_back(std::string(m) + " " + std::string(c));
    return m == "GET" ? 4 : 1000;
  };
  struct {
    std::string Octets;
    int Attendu;
  } cas[] = {
      {"GET /f HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\n\r\nabcd", 0},
      {"GET /f HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n", 413},
      {"GET /f HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n", 413},
      {"POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n" + std::string(100, 'a'), 0},
      {"POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 101\r\n\r\n", 413},  // never above the transport's limit
  };
  for (const auto& c : cas) {
    HttpRequete r;
    size_t consomme = 0;
    EXPECT_EQ(AnalyserRequeteHttp(c.Octets, limites, r, consomme, limite), c.Attendu) << c.Octets;
  }
  HttpRequete r;
  size_t consomme = 0;
  ASSERT_EQ(AnalyserRequeteHttp("GET /sans HTTP/1.1\r\nHost: x\r\n\r\n", limites, r, consomme, limite), 0);
  // Neither the request without a body nor the one over the transport's own limit asks.
  EXPECT_EQ(demandes.size(), 4u);
  EXPECT_EQ(demandes.front(), "GET /f");
}

TEST(EnteteHttpSure, LineBreaksAndBadNamesAreRefused) {
  struct {
    std::string Nom, Valeur;
    bool Attendu;
  } cas[] = {
      {"Content-Disposition", "attachment; filename=\"a b.txt\"", true},
      {"X-Vide", "", true},
      {"Location", "/a\r\nSet-Cookie: s=1", false},
      {"Location", "/a\nSet-Cookie: s=1", false},
      {"Location", "/a\rb", false},
      {"Location", std::string("/a\0b", 4), false},
      {"", "x", false},
      {"X Espace", "x", false},
      {"X:Deux", "x", false},
      {"X\r\nY", "x", false},
  };
  for (const auto& c : cas) EXPECT_EQ(EnteteHttpSure(c.Nom, c.Valeur), c.Attendu) << c.Nom << ": " << c.Valeur;
}

// The check as first written, by searching the separators: the table must
// decide as it did for every byte and for random names and values.
bool EnteteHttpSureReference(std::string_view nom, std::string_view valeur) {
  if (nom.empty()) return false;
  for (const unsigned char c : nom)
    if (c <= ' ' || c >= 0x7F || std::string_view("()<>@,;:\\\"/[]?={}").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return valeur.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

TEST(EnteteHttpSure, DecidesAsTheSeparatorSearchDid) {
  for (int c = 0; c < 256; ++c) {
    const std::string octet(1, static_cast<char>(c));
    EXPECT_EQ(EnteteHttpSure(octet, "v"), EnteteHttpSureReference(octet, "v")) << c;
    EXPECT_EQ(EnteteHttpSure("X-Nom", "a" + octet + "b"), EnteteHttpSureReference("X-Nom", "a" + octet + "b")) << c;
  }
  std::mt19937 alea(14);
  // Mostly token bytes, so that many names pass and the rest still occurs.
  auto texte = [&alea] {
    std::string s(alea() % 12, '\0');
    for (char& c : s) c = static_cast<char>(alea() % 4 ? 'A' + alea() % 26 : alea() % 256);
    return s;
  };
  int acceptes = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string nom = texte(), valeur = texte();
    const bool attendu = EnteteHttpSureReference(nom, valeur);
    ASSERT_EQ(EnteteHttpSure(nom, valeur), attendu) << nom << ": " << valeur;
    acceptes += attendu;
  }
  EXPECT_GT(acceptes, 1000);
  EXPECT_LT(acceptes, 19000);
}

// Values of every length up to 40, a byte of any value at any place,
// decided as the separator search does; then random long values.
TEST(EnteteHttpSure, AValueIsJudgedByEachOfItsBytesWhateverItsLength) {
  for (size_t longueur = 1; longueur <= 40; ++longueur)
    for (size_t place = 0; place < longueur; ++place)
      for (int c = 0; c < 256; ++c) {
        std::string valeur(longueur, 'v');
        valeur[place] = static_cast<char>(c);
        ASSERT_EQ(EnteteHttpSure("X-Nom", valeur), EnteteHttpSureReference("X-Nom", valeur))
            << "byte " << c << " at " << place << " of " << longueur;
      }
  std::mt19937 alea(41);
  int acceptes = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string valeur(alea() % 96, '\0');
    // Any byte, the three refused ones kept rare enough that many values pass.
    for (char& c : valeur) {
      c = static_cast<char>(alea() % 256);
      if ((c == '\r' || c == '\n' || c == '\0') && alea() % 8) c = 'v';
    }
    const bool attendu = EnteteHttpSureReference("X-Nom", valeur);
    ASSERT_EQ(EnteteHttpSure("X-Nom", valeur), attendu) << valeur;
    acceptes += attendu;
  }
  EXPECT_GT(acceptes, 1000);
  EXPECT_LT(acceptes, 19000);
}

// Names likewise: any byte at any place of a name up to 40 bytes long.
TEST(EnteteHttpSure, ANameIsJudgedByEachOfItsBytesWhateverItsLength) {
  for (size_t longueur = 1; longueur <= 40; ++longueur)
    for (size_t place = 0; place < longueur; ++place)
      for (int c = 0; c < 256; ++c) {
        std::string nom(longueur, 'N');
        nom[place] = static_cast<char>(c);
        ASSERT_EQ(EnteteHttpSure(nom, "v"), EnteteHttpSureReference(nom, "v"))
            << "byte " << c << " at " << place << " of " << longueur;
      }
}

TEST(JoindreSousRacine, GivesThePathCheminSousRacineGives) {
  const std::filesystem::path racines[] = {"", ".", "/", "/srv/www", "/srv/www/", "rel/dos", "a//", "/srv/./x."};
  std::mt19937 alea(7);
  const std::u16string morceaux[] = {u"a", u"b.html", u".", u"..", u"", u"/", u"\\", u"\u00e9t\u00e9", u"\U0001F600",
                                     u".cache", u"x:y", u"...", u" ", u"index.html"};
  auto nom = [&] {
    std::u16string n;
    for (size_t k = alea() % 7; k > 0; --k) n += morceaux[alea() % std::size(morceaux)];
    return n;
  };
  int joints = 0;
  for (int i = 0; i < 20000; ++i) {
    const auto& racine = racines[alea() % std::size(racines)];
    const std::u16string n = nom();
    const auto attendu = CheminSousRacine(racine, n);
    if (!attendu) continue;
    ++joints;
    ASSERT_EQ(JoindreSousRacine(racine, n).native(), attendu->native()) << racine << " + " << U8(n);
  }
  EXPECT_GT(joints, 2000);
}

TEST(LireFichierSousRacine, NeverLeavesTheRoot) {
  std::random_device rd;
  const auto d = std::filesystem::temp_directory_path() / ("quorvel_fichiers_" + std::to_string(rd()));
  std::filesystem::create_directories(d / "racine" / "sous");
  std::ofstream(d / "racine" / "sous" / "a.txt") << "dedans";
  std::ofstream(d / "secret.txt") << "dehors";
  std::filesystem::create_symlink(d / "secret.txt", d / "racine" / "fuite");
  std::filesystem::create_symlink("sous/a.txt", d / "racine" / "lien_interne");
  ASSERT_EQ(::mkfifo((d / "racine" / "tube").c_str(), 0600), 0);
  struct {
    std::string Nom;
    ResultatFichierHttp Attendu;
  } cas[] = {
      {"sous/a.txt", ResultatFichierHttp::Ok},     {"\\sous\\a.txt", ResultatFichierHttp::Ok},
      {"lien_interne", ResultatFichierHttp::Ok},   {"fuite", ResultatFichierHttp::Refuse},
      {"../secret.txt", ResultatFichierHttp::Refuse}, {"sous/../../secret.txt", ResultatFichierHttp::Refuse},
      {"C:/x", ResultatFichierHttp::Refuse},       {std::string("a\0b", 3), ResultatFichierHttp::Refuse},
      {"absent.txt", ResultatFichierHttp::Absent}, {"sous", ResultatFichierHttp::Absent},
      {"", ResultatFichierHttp::Refuse},           {"tube", ResultatFichierHttp::Absent},  // never waits for a writer
  };
  for (const auto& c : cas) {
    std::string contenu;
    InfosFichierHttp infos;
    EXPECT_EQ(LireFichierSousRacine(d / "racine", c.Nom, &contenu, infos), c.Attendu) << c.Nom;
    if (c.Attendu == ResultatFichierHttp::Ok) {
      EXPECT_EQ(contenu, "dedans");
      EXPECT_EQ(infos.Taille, 6u);
    }
  }
  std::filesystem::remove_all(d);
}

// Root folders stay open between calls, yet a folder replaced at its path
// is followed: at once for a file only the new one has, within a second for
// the others; a removed folder serves nothing.
TEST(LireFichierSousRacine, FollowsAFolderReplacedOrRemovedAtItsPath) {
  std::random_device rd;
  const auto d = std::filesystem::temp_directory_path() / ("quorvel_racines_" + std::to_string(rd()));
  const auto racine = d / "racine";
  auto ecrire = [](const std::filesystem::path& f, const std::string& texte) { std::ofstream(f) << texte; };
  auto lire = [&](const std::string& nom, std::string& contenu) {
    InfosFichierHttp infos;
    return LireFichierSousRacine(racine, nom, &contenu, infos);
  };
  std::filesystem::create_directories(racine);
  ecrire(racine / "a.txt", "ancien");
  std::string contenu;
  ASSERT_EQ(lire("a.txt", contenu), ResultatFichierHttp::Ok);
  EXPECT_EQ(contenu, "ancien");

  std::filesystem::rename(racine, d / "ancienne");
  std::filesystem::create_directories(racine);
  ecrire(racine / "a.txt", "nouveau");
  ecrire(racine / "b.txt", "b");
  ASSERT_EQ(lire("b.txt", contenu), ResultatFichierHttp::Ok);  // a miss in the old folder looks again
  EXPECT_EQ(contenu, "b");
  ASSERT_EQ(lire("a.txt", contenu), ResultatFichierHttp::Ok);
  EXPECT_EQ(contenu, "nouveau");

  std::filesystem::rename(racine, d / "deuxieme");
  std::filesystem::create_directories(racine);
  ecrire(racine / "a.txt", "troisieme");
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  ASSERT_EQ(lire("a.txt", contenu), ResultatFichierHttp::Ok);
  EXPECT_EQ(contenu, "troisieme");

  std::filesystem::remove_all(racine);
  EXPECT_EQ(lire("a.txt", contenu), ResultatFichierHttp::Absent);
  std::filesystem::remove_all(d);
}

// A small file served again comes from memory, yet every change is seen:
// new bytes of the same size at the same modification date, a file swapped
// for a link that leaves the root, a file removed.
TEST(LireFichierSousRacine, ASmallFileKeptInMemoryFollowsEveryChange) {
  std::random_device rd;
  const auto d = std::filesystem::temp_directory_path() / ("quorvel_corps_" + std::to_string(rd()));
  const auto racine = d / "racine";
  std::filesystem::create_directories(racine);
  std::ofstream(racine / "a.txt") << "ancien";
  std::ofstream(d / "secret.txt") << "dehors";
  auto lire = [&](std::string& contenu) {
    InfosFichierHttp infos;
    const auto r = LireFichierSousRacine(racine, "a.txt", &contenu, infos);
    if (r == ResultatFichierHttp::Ok) {
      EXPECT_EQ(infos.Taille, contenu.size());
    }
    return r;
  };
  // Only a file unchanged for a second is kept.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  std::string contenu;
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(lire(contenu), ResultatFichierHttp::Ok);
    EXPECT_EQ(contenu, "ancien");
  }
  const auto date = std::filesystem::last_write_time(racine / "a.txt");
  std::ofstream(racine / "a.txt") << "modifi";
  std::filesystem::last_write_time(racine / "a.txt", date);
  ASSERT_EQ(lire(contenu), ResultatFichierHttp::Ok);
  EXPECT_EQ(contenu, "modifi");

  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  ASSERT_EQ(lire(contenu), ResultatFichierHttp::Ok);  // kept again
  std::filesystem::remove(racine / "a.txt");
  std::filesystem::create_symlink(d / "secret.txt", racine / "a.txt");
  EXPECT_EQ(lire(contenu), ResultatFichierHttp::Refuse);
  std::filesystem::remove(racine / "a.txt");
  EXPECT_EQ(lire(contenu), ResultatFichierHttp::Absent);
  std::filesystem::remove_all(d);
}

}  // namespace
}  // namespace platform

#include <boost/asio/io_context.hpp>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <ctime>
#include <sys/time.h>

#include <atomic>
#include <future>
#include <optional>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace platform {
namespace {

// A client socket connected to the server on the loopback, reads and writes
// timed out after 5 s; -1 when the connection is refused.
// ASource: the loopback address the connection comes from (127.0.0.x), so
// that one test plays several clients.
int ConnecterBoucleLocale(uint16_t APort, const char* ASource = nullptr) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return -1;
  if (ASource) {
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, ASource, &source.sin_addr);
    if (::bind(s, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) {
      ::close(s);
      return -1;
    }
  }
  timeval tv{5, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(APort);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return s;
  ::close(s);
  return -1;
}

double TempsProcesseurMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Out of descriptors, accepting fails at once for as long as clients wait:
// the listener must pause between attempts rather than spin the loop.
TEST(HttpEcouteurOutOfDescriptors, WaitsBetweenAcceptAttempts) {
  {
    // The event loop turns once first: the sanitizers' first type checks of
    // its reactor may need a descriptor, and this test runs alone.
    boost::asio::io_context chauffe;
    boost::asio::steady_timer t(chauffe, std::chrono::milliseconds(1));
    t.async_wait([](const boost::system::error_code&) {});
    chauffe.run();
  }
  boost::asio::io_context contexte;
  HttpEcouteur ecouteur(contexte, HttpLimites{}, [](const HttpRequete&, HttpReponse&) {});
  std::string erreur;
  ASSERT_TRUE(ecouteur.Demarrer("127.0.0.1", 0, erreur)) << erreur;
  std::vector<int> clients;
  for (int i = 0; i < 3; ++i) {
    const int s = ConnecterBoucleLocale(ecouteur.Port());
    ASSERT_GE(s, 0);
    clients.push_back(s);
  }
  rlimit avant{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &avant), 0);
  int plusHaut = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
    plusHaut = std::max(plusHaut, std::stoi(e.path().filename().string()));
  rlimit serre = avant;
  serre.rlim_cur = plusHaut + 1;  // no new descriptor can be opened
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &serre), 0);
  std::vector<int> bouchons;  // fill the gaps below the limit
  for (int f; (f = ::open("/dev/null", O_RDONLY)) >= 0;) bouchons.push_back(f);
  const double debut = TempsProcesseurMs();
  contexte.run_for(std::chrono::milliseconds(400));
  const double consomme = TempsProcesseurMs() - debut;
  for (int f : bouchons) ::close(f);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &avant), 0);
  EXPECT_EQ(ecouteur.NombreConnexions(), 0u);
  EXPECT_LT(consomme, 150.0) << "the loop spun on failed accepts";
  for (int s : clients) ::close(s);
}


// The listener served by its own thread; clients are blocking sockets on the
// test's thread, every call bounded by a 5 s time-out.
class EcouteurReel : public ::testing::Test {
 protected:
  void Demarrer(HttpLimites limites, HttpLimiteCorps limiteCorps = nullptr) {
    FEcouteur = std::make_unique<HttpEcouteur>(FContexte, limites, [this](const HttpRequete& q, HttpReponse& r) {
      ++FRequetes;
      r.Corps = "ok " + q.Cible + " " + std::to_string(q.Corps.size());
      if (!q.CorpsFichier) return;
      std::string lu(q.CorpsFichier->Taille(), '\0');
      if (q.CorpsFichier->Lire(0, lu.data(), lu.size()) != static_cast<int64_t>(lu.size())) lu = "illisible";
      r.Corps += " fichier " + std::to_string(q.CorpsFichier->Taille());
      std::lock_guard<std::mutex> verrou(FVerrou);
      FCorpsFichier = std::move(lu);
    });
    FEcouteur->SetDossierCorps(FDossierCorps);
    FEcouteur->SurConnexionRefusee([this] { ++FRefus; });
    FEcouteur->SurAdresseSansPart(FSansPart);
    FEcouteur->SurLimiteCorps(std::move(limiteCorps));
    std::string erreur;
    ASSERT_TRUE(FEcouteur->Demarrer("127.0.0.1", 0, erreur)) << erreur;
    FPort = FEcouteur->Port();
    FGarde.emplace(FContexte.get_executor());
    FServeur = std::thread([this] { FContexte.run(); });
  }
  void TearDown() override {
    if (!FServeur.joinable()) return;
    boost::asio::post(FContexte, [this] { FEcouteur->Arreter(); });
    FGarde.reset();
    FServeur.join();
  }
  // Runs on the server's thread and waits for it.
  size_t Connexions() {
    std::promise<size_t> p;
    boost::asio::post(FContexte, [&] { p.set_value(FEcouteur->NombreConnexions()); });
    return p.get_future().get();
  }
  size_t CorpsEnCours() {
    std::promise<size_t> p;
    boost::asio::post(FContexte, [&] { p.set_value(FEcouteur->TailleCorpsEnCours()); });
    return p.get_future().get();
  }
  // The server sees a client's close a moment after it: waits for it, the
  // bound only catching a hang.
  size_t AttendreConnexions(size_t attendu) {
    size_t n = Connexions();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (n != attendu && std::chrono::steady_clock::now() < limite) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      n = Connexions();
    }
    return n;
  }
  // -1 when the connection is refused.
  int EssayerConnecter(const char* ASource = nullptr) { return ConnecterBoucleLocale(FPort, ASource); }
  int Connecter(const char* ASource = nullptr) {
    const int s = EssayerConnecter(ASource);
    EXPECT_GE(s, 0);
    return s;
  }
  static void Envoyer(int s, std::string_view d) {
    while (!d.empty()) {
      const ssize_t n = ::send(s, d.data(), d.size(), MSG_NOSIGNAL);
      if (n <= 0) return;
      d.remove_prefix(static_cast<size_t>(n));
    }
  }
  // Reads until the server closes or the time-out passes.
  static std::string LireTout(int s) {
    std::string r;
    char b[65536];
    for (ssize_t n; (n = ::recv(s, b, sizeof b, 0)) > 0;) r.append(b, static_cast<size_t>(n));
    return r;
  }
  std::string Echanger(std::string_view requete, const char* ASource = nullptr) {
    const int s = Connecter(ASource);
    Envoyer(s, requete);
    std::string r = LireTout(s);
    ::close(s);
    return r;
  }
  static int Statut(const std::string& r) { return r.rfind("HTTP/1.", 0) == 0 && r.size() >= 12 ? std::stoi(r.substr(9, 3)) : 0; }

  boost::asio::io_context FContexte;
  std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> FGarde;
  std::unique_ptr<HttpEcouteur> FEcouteur;
  std::thread FServeur;
  uint16_t FPort = 0;
  std::atomic<int> FRefus{0};
  std::atomic<int> FRequetes{0};
  std::function<bool(const std::string&)> FSansPart;
  std::string FDossierCorps;
  std::mutex FVerrou;
  std::string FCorpsFichier;  // what the handler last read of a body file
};

const std::string KGetFermer = "GET /suite HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";

// A trailer too long for the parser's field storage once threw out of the
// accept handler: the listener was never armed again. Arriving in a later
// read, it leaked the connection instead.
TEST_F(EcouteurReel, OversizedTrailerIsRefusedAndTheListenerGoesOn) {
  HttpLimites limites;
  limites.TailleEntetes = 128 * 1024;  // above the parser's own field size
  Demarrer(limites);
  const std::string tete = "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string trailer = "0\r\nX: " + std::string(70000, 'a') + "\r\n\r\n";
  const std::string enUnePiece = Echanger(tete + trailer);
  EXPECT_TRUE(Statut(enUnePiece) == 431 || Statut(enUnePiece) == 400) << enUnePiece.substr(0, 80);
  EXPECT_EQ(Statut(Echanger(KGetFermer)), 200);
  const int s = Connecter();
  Envoyer(s, tete);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Envoyer(s, trailer);
  const std::string enDeux = LireTout(s);
  ::close(s);
  EXPECT_TRUE(Statut(enDeux) == 431 || Statut(enDeux) == 400) << enDeux.substr(0, 80);
  EXPECT_EQ(Statut(Echanger(KGetFermer)), 200);
  EXPECT_EQ(AttendreConnexions(0), 0u);
}

// Chunk-size lines and trailers are held whole by the parser: without a
// bound one connection grows the process as long as it sends.
TEST_F(EcouteurReel, EndlessChunkLineOrTrailerIsRefusedAtTheHeaderLimit) {
  HttpLimites limites;
  limites.TailleEntetes = 4096;
  limites.DelaiLectureMs = 3000;
  Demarrer(limites);
  const std::string tete = "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (const std::string debut : {"1;", "0\r\nX: ", "5\r\nabcde\r\n0\r\nA: 1\r\nB: "}) {
    const int s = Connecter();
    Envoyer(s, tete + debut + std::string(1 << 20, 'a'));
    const std::string r = LireTout(s);
    ::close(s);
    EXPECT_EQ(Statut(r), 431) << debut;
  }
  // Within the limit a trailer is read as before.
  EXPECT_EQ(Statut(Echanger("POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                            "1;e=v\r\na\r\n0\r\nX: " + std::string(1000, 'b') + "\r\n\r\n")),
            200);
}

// After a last answer the server lingers to let the client read it; a client
// that trickles bytes must not keep the connection past the deadline.
TEST_F(EcouteurReel, LingeringCloseHasOneDeadline) {
  HttpLimites limites;
  limites.DelaiFermetureMs = 400;
  Demarrer(limites);
  const int s = Connecter();
  Envoyer(s, "BAD\r\n\r\n");
  char b[4096];
  ASSERT_GT(::recv(s, b, sizeof b, 0), 0);
  const auto debut = std::chrono::steady_clock::now();
  bool ferme = false;
  // Without a deadline the trickle would keep it for ever: the bound is far
  // past the deadline, only there to end the test.
  while (!ferme && std::chrono::steady_clock::now() - debut < std::chrono::seconds(30)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The half-close already ended our reading side; the full close shows
    // as a reset on the next writes.
    if (::send(s, "x", 1, MSG_NOSIGNAL) <= 0) ferme = true;
  }
  ::close(s);
  EXPECT_TRUE(ferme) << "the trickling client kept its connection";
  EXPECT_EQ(AttendreConnexions(0), 0u);
}

TEST_F(EcouteurReel, BeyondTheConnectionCapANewClientGets503) {
  HttpLimites limites;
  limites.NombreMaxConnexions = 2;
  Demarrer(limites);
  const int a = Connecter(), b = Connecter();
  ASSERT_EQ(AttendreConnexions(2), 2u);
  EXPECT_EQ(Statut(Echanger(KGetFermer)), 503);
  EXPECT_EQ(FRefus.load(), 1);
  ::close(a);
  ASSERT_EQ(AttendreConnexions(1), 1u);
  EXPECT_EQ(Statut(Echanger(KGetFermer)), 200);
  ::close(b);
}

// One address holds its share of the connections; the others keep theirs.
TEST_F(EcouteurReel, BeyondItsShareOfConnectionsAnAddressGets503AndOthersAreServed) {
  HttpLimites limites;
  limites.NombreMaxConnexionsParAdresse = 3;
  Demarrer(limites);
  std::vector<int> silencieuses;
  for (int i = 0; i < 3; ++i) silencieuses.push_back(Connecter("127.0.0.2"));
  ASSERT_EQ(AttendreConnexions(3), 3u);
  const std::string refus = Echanger(KGetFermer, "127.0.0.2");
  EXPECT_EQ(Statut(refus), 503);
  EXPECT_NE(refus.find("Retry-After: "), std::string::npos);
  EXPECT_EQ(Statut(Echanger(KGetFermer, "127.0.0.3")), 200);
  EXPECT_EQ(Statut(Echanger(KGetFermer)), 200);
  // A place given back serves that address again.
  ::close(silencieuses.back());
  silencieuses.pop_back();
  ASSERT_EQ(AttendreConnexions(2), 2u);
  EXPECT_EQ(Statut(Echanger(KGetFermer, "127.0.0.2")), 200);
  for (const int s : silencieuses) ::close(s);
  EXPECT_EQ(AttendreConnexions(0), 0u);
}

// A peer that speaks for many clients (a trusted proxy) has no share of its
// own: its connections and bodies meet only the caps of all addresses.
TEST_F(EcouteurReel, APeerWithoutAShareMeetsOnlyTheCapsOfAllAddresses) {
  HttpLimites limites;
  limites.NombreMaxConnexionsParAdresse = 2;
  limites.NombreMaxConnexions = 5;
  limites.TailleMaxCorpsEnCoursParAdresse = 1000;
  limites.TailleMaxCorpsEnCours = 3000;
  FSansPart = [](const std::string& a) { return a == "127.0.0.2"; };
  Demarrer(limites);
  std::vector<int> proxy;
  for (int i = 0; i < 4; ++i) proxy.push_back(Connecter("127.0.0.2"));
  ASSERT_EQ(AttendreConnexions(4), 4u);
  // Held at their header: 2400 bytes of bodies, past any address's 1000.
  for (int i = 0; i < 3; ++i)
    Envoyer(proxy[static_cast<size_t>(i)], "POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 800\r\n\r\n");
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (CorpsEnCours() != 2400 && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(CorpsEnCours(), 2400u);
  // The fourth body would pass the budget of all addresses.
  Envoyer(proxy[3], "POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 800\r\n\r\n");
  EXPECT_EQ(Statut(LireTout(proxy[3])), 503);
  // Another address keeps its own share and the connection cap.
  EXPECT_EQ(Statut(Echanger(KGetFermer, "127.0.0.3")), 200);
  for (const int s : proxy) ::close(s);
  EXPECT_EQ(AttendreConnexions(0), 0u);
  EXPECT_EQ(CorpsEnCours(), 0u);
}

// A connection must send its first request line and headers within the
// header delay, silent or trickling; a kept one waits for its next request
// the idle delay, and that request's header has the same delay from its
// first byte.
TEST_F(EcouteurReel, AHeaderNotSentWithinItsDelayClosesTheConnection) {
  HttpLimites limites;
  limites.DelaiEnteteMs = 300;
  limites.DelaiInactiviteMs = 60000;
  limites.DelaiLectureMs = 60000;
  Demarrer(limites);
  struct TCas {
    const char* Nom;
    bool RequeteAvant;  // one whole request first, on the same connection
    bool Goutte;        // the header sent a byte at a time
  };
  for (const TCas& cas :
       {TCas{"silent", false, false}, TCas{"trickling", false, true}, TCas{"trickling after a request", true, true}}) {
    const int s = Connecter();
    char b[4096];
    if (cas.RequeteAvant) {
      Envoyer(s, "GET /a HTTP/1.1\r\nHost: x\r\n\r\n");
      ASSERT_GT(::recv(s, b, sizeof b, 0), 0) << cas.Nom;
      // Idle far past the header delay: the idle delay is the one that counts.
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    bool ferme = false;
    const std::string tete = "GET /b HTTP/1.1\r\nHost: x\r\nX-Lent: " + std::string(200, 'a') + "\r\n\r\n";
    if (cas.Goutte) {
      // Far more than the delay, were every byte sent.
      for (size_t i = 0; i < tete.size() && !ferme; ++i) {
        ferme = ::send(s, tete.data() + i, 1, MSG_NOSIGNAL) <= 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    // Closed: the read ends at once (0 or a reset), never at the client's 5 s time-out.
    const ssize_t n = ferme ? 0 : ::recv(s, b, sizeof b, 0);
    const bool expire = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    EXPECT_FALSE(expire) << cas.Nom;
    EXPECT_LE(n, 0) << cas.Nom << ": " << (n > 0 ? std::string(b, static_cast<size_t>(n)) : std::string());
    ::close(s);
  }
  EXPECT_EQ(FRequetes.load(), 1);
  EXPECT_EQ(AttendreConnexions(0), 0u);
}

// The bodies of the requests in flight are counted when their header comes:
// past the address's budget, or all addresses', the next body is refused
// before it is read; the bytes come back once a request is answered or
// dropped.
TEST_F(EcouteurReel, BodiesPastTheInFlightBudgetsGet503BeforeTheyAreRead) {
  HttpLimites limites;
  limites.TailleMaxCorpsEnCoursParAdresse = 1000000;
  limites.TailleMaxCorpsEnCours = 1500000;
  Demarrer(limites);
  auto tete = [](size_t ATaille) {
    return "POST /p HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " + std::to_string(ATaille) +
           "\r\n\r\n";
  };
  // Held: its header is in, not its body.
  const int a = Connecter("127.0.0.2");
  Envoyer(a, tete(800000) + "debut");
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (CorpsEnCours() != 800000 && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(CorpsEnCours(), 800000u);
  struct TCas {
    const char* Source;
    size_t Taille;
    int Statut;
  };
  const int d = Connecter("127.0.0.4");
  for (const TCas& cas : {TCas{"127.0.0.2", 300000, 503}, TCas{"127.0.0.2", 100000, 200},
                          TCas{"127.0.0.3", 800000, 503}, TCas{"127.0.0.3", 600000, 200}}) {
    const std::string r = Echanger(tete(cas.Taille) + std::string(cas.Taille, 'c'), cas.Source);
    EXPECT_EQ(Statut(r), cas.Statut) << cas.Source << " " << cas.Taille;
    if (cas.Statut == 503) {
      EXPECT_NE(r.find("Retry-After: "), std::string::npos);
    }
  }
  // Held too, with the other one: together they leave room for no more.
  Envoyer(d, tete(650000));
  while (CorpsEnCours() != 1450000 && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(Statut(Echanger(tete(100000) + std::string(100000, 'c'), "127.0.0.5")), 503);
  ::close(d);  // dropped: its bytes come back
  Envoyer(a, std::string(800000 - 5, 'c'));
  const std::string fin = LireTout(a);
  ::close(a);
  EXPECT_EQ(Statut(fin), 200);
  EXPECT_NE(fin.find("ok /p 800000"), std::string::npos);
  EXPECT_EQ(AttendreConnexions(0), 0u);
  EXPECT_EQ(CorpsEnCours(), 0u);
  EXPECT_EQ(Statut(Echanger(tete(900000) + std::string(900000, 'c'), "127.0.0.2")), 200);
}

// The files of this process open in ADossier, by descriptor, with their sizes.
std::vector<std::pair<std::string, off_t>> FichiersOuvertsDans(const std::string& ADossier) {
  std::vector<std::pair<std::string, off_t>> r;
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    const std::string cible = std::filesystem::read_symlink(f.path(), ec).string();
    struct stat st {};
    if (!ec && cible.rfind(ADossier + "/", 0) == 0 && ::stat(f.path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
      r.emplace_back(cible, st.st_size);
  }
  return r;
}

// A route that sends its body to a file has it written to the body folder
// as it arrives, under no name, and reads it from there; other routes keep
// theirs in memory. A body cut short, or past its limit, leaves nothing.
TEST_F(EcouteurReel, ABodySentToAFileIsWrittenThereAsItArrivesAndACutOneLeavesNothing) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("corps-ecouteur-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  // A named body file an earlier run's crash left behind goes at the start.
  std::ofstream(dossier / "corps-1-1.reception") << "reste";
  std::ofstream(dossier / "autre.txt") << "garde";
  FDossierCorps = dossier.string();
  Demarrer(HttpLimites{}, [](std::string_view, std::string_view c, std::optional<uint64_t>) {
    return HttpCorpsPermis(c == "/limite" ? 1000 : 1u << 20, c != "/memoire");
  });
  EXPECT_FALSE(std::filesystem::exists(dossier / "corps-1-1.reception"));
  EXPECT_TRUE(std::filesystem::exists(dossier / "autre.txt"));
  std::string corps(300000, '\0');
  for (size_t i = 0; i < corps.size(); ++i) corps[i] = static_cast<char>(i * 7 % 251);
  auto tete = [](const std::string& ACible, size_t ATaille) {
    return "POST " + ACible +
           " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " + std::to_string(ATaille) + "\r\n\r\n";
  };
  EXPECT_NE(Echanger(tete("/fichier", corps.size()) + corps).find("ok /fichier 0 fichier 300000"), std::string::npos);
  {
    std::lock_guard<std::mutex> verrou(FVerrou);
    EXPECT_TRUE(FCorpsFichier == corps) << "the file holds the body's bytes";
  }
  // Chunked, the same.
  std::string decoupe;
  for (size_t i = 0; i < corps.size(); i += 70000) {
    const std::string morceau = corps.substr(i, 70000);
    char taille[16];
    std::snprintf(taille, sizeof taille, "%zx", morceau.size());
    decoupe += std::string(taille) + "\r\n" + morceau + "\r\n";
  }
  EXPECT_NE(Echanger("POST /fichier HTTP/1.1\r\nHost: x\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n" +
                     decoupe + "0\r\n\r\n")
                .find("ok /fichier 0 fichier 300000"),
            std::string::npos);
  EXPECT_NE(Echanger(tete("/memoire", corps.size()) + corps).find("ok /memoire 300000"), std::string::npos);
  // Cut: a third of the body is on disk while the rest is awaited, in a
  // file that has no name in the folder.
  const int s = Connecter();
  Envoyer(s, tete("/fichier", corps.size()) + corps.substr(0, 100000));
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  auto ouverts = FichiersOuvertsDans(dossier.string());
  while ((ouverts.size() != 1 || ouverts[0].second != 100000) && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ouverts = FichiersOuvertsDans(dossier.string());
  }
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0].second, 100000);
  EXPECT_NE(ouverts[0].first.find("(deleted)"), std::string::npos) << ouverts[0].first;
  ::close(s);
  EXPECT_EQ(AttendreConnexions(0), 0u);
  EXPECT_TRUE(FichiersOuvertsDans(dossier.string()).empty());
  // Past its limit, chunked: refused, and nothing left either.
  const std::string refus = Echanger("POST /limite HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n7d0\r\n" +
                                     std::string(2000, 'x') + "\r\n");
  EXPECT_EQ(Statut(refus), 413);
  EXPECT_EQ(AttendreConnexions(0), 0u);
  EXPECT_TRUE(FichiersOuvertsDans(dossier.string()).empty());
  std::vector<std::string> restes;
  for (const auto& f : std::filesystem::directory_iterator(dossier)) restes.push_back(f.path().filename().string());
  EXPECT_EQ(restes, std::vector<std::string>{"autre.txt"});
  // A folder gone: the body cannot be taken, 503 with Retry-After.
  std::filesystem::remove_all(dossier);
  const std::string sansDossier = Echanger(tete("/fichier", 10) + "0123456789");
  EXPECT_EQ(Statut(sansDossier), 503);
  EXPECT_NE(sansDossier.find("Retry-After: "), std::string::npos);
  EXPECT_EQ(CorpsEnCours(), 0u);
}

// A route without a body refuses a large one at its header: the client
// is answered before it sends the body, which is never buffered.
TEST_F(EcouteurReel, ALargeBodyOnARouteWithoutOneIsRefusedBeforeItIsSent) {
  Demarrer(HttpLimites{}, [](std::string_view m, std::string_view, std::optional<uint64_t>) -> size_t {
    return m == "POST" ? 32u << 20 : 64u << 10;
  });
  const int s = Connecter();
  Envoyer(s, "GET /f HTTP/1.1\r\nHost: x\r\nContent-Length: 20000000\r\n\r\n");
  const std::string r = LireTout(s);
  ::close(s);
  EXPECT_EQ(Statut(r), 413);
  EXPECT_EQ(FRequetes.load(), 0);
  // Where the route takes one, a large body still comes through.
  const std::string corps(3u << 20, 'c');
  const std::string poste = Echanger("POST /p HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: " +
                                     std::to_string(corps.size()) + "\r\n\r\n" + corps);
  EXPECT_EQ(Statut(poste), 200);
  EXPECT_NE(poste.find("ok /p 3145728"), std::string::npos);
}

// A client that waits for our word before its body gets "100 Continue" when
// the header is accepted, the refusal when it is not, and 417 for an
// expectation we cannot meet.
TEST_F(EcouteurReel, ExpectContinueIsAnswered) {
  HttpLimites limites;
  limites.TailleCorps = 1000;
  Demarrer(limites);
  const int s = Connecter();
  Envoyer(s, "POST /p HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 5\r\nConnection: close\r\n\r\n");
  char b[256];
  const ssize_t n = ::recv(s, b, sizeof b, 0);
  ASSERT_GT(n, 0);
  EXPECT_EQ(std::string(b, static_cast<size_t>(n)), "HTTP/1.1 100 Continue\r\n\r\n");
  Envoyer(s, "abcde");
  const std::string r = LireTout(s);
  ::close(s);
  EXPECT_EQ(Statut(r), 200);
  EXPECT_NE(r.find("ok /p 5"), std::string::npos);
  const std::string tropGrand =
      Echanger("POST /p HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 5000\r\n\r\n");
  EXPECT_EQ(Statut(tropGrand), 413) << tropGrand.substr(0, 40);
  EXPECT_EQ(Statut(Echanger("POST /p HTTP/1.1\r\nHost: x\r\nExpect: autre\r\nContent-Length: 1\r\n\r\nx")), 417);
}

// Draining answers the request under way, even one whose body is still
// coming, closes the idle connection at once, accepts no one, and tells its
// end when the last connection is gone.
TEST_F(EcouteurReel, DrainingAnswersTheRequestsUnderWayThenEnds) {
  Demarrer(HttpLimites{});
  const int inactive = Connecter();
  Envoyer(inactive, "GET /a HTTP/1.1\r\nHost: x\r\n\r\n");
  char b[4096];
  ASSERT_GT(::recv(inactive, b, sizeof b, 0), 0);
  const int enCours = Connecter();
  Envoyer(enCours, "POST /p HTTP/1.1\r\nHost: x\r\nContent-Length: 6\r\n\r\nabc");
  ASSERT_EQ(AttendreConnexions(2), 2u);
  std::promise<void> fin;
  boost::asio::post(FContexte, [&] { FEcouteur->Drainer(5000, [&] { fin.set_value(); }); });
  EXPECT_EQ(::recv(inactive, b, sizeof b, 0), 0) << "the idle connection is closed";
  ::close(inactive);
  ASSERT_EQ(AttendreConnexions(1), 1u);
  Envoyer(enCours, "def");
  const std::string r = LireTout(enCours);
  ::close(enCours);
  EXPECT_EQ(Statut(r), 200);
  EXPECT_NE(r.find("Connection: close"), std::string::npos);
  EXPECT_NE(r.find("ok /p 6"), std::string::npos);
  EXPECT_EQ(fin.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_EQ(EssayerConnecter(), -1) << "no client is accepted while draining";
}

// A client that never finishes its request cannot hold the stop: at the
// deadline it is closed and the end is told.
TEST_F(EcouteurReel, DrainingEndsAtItsDeadline) {
  Demarrer(HttpLimites{});
  const int lent = Connecter();
  Envoyer(lent, "GET /a HTTP/1.1\r\nHost: x\r\nX-Lent: ");
  ASSERT_EQ(AttendreConnexions(1), 1u);
  std::promise<void> fin;
  const auto debut = std::chrono::steady_clock::now();
  boost::asio::post(FContexte, [&] { FEcouteur->Drainer(300, [&] { fin.set_value(); }); });
  ASSERT_EQ(fin.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(250));
  char b[64];
  EXPECT_LE(::recv(lent, b, sizeof b, 0), 0);
  ::close(lent);
  EXPECT_EQ(Connexions(), 0u);
}


// The idle delay counts from the last answer: a connection used more often
// than the delay stays open however long, and one left idle closes about
// the delay after its last answer.
TEST_F(EcouteurReel, IdleDelayCountsFromTheLastAnswer) {
  HttpLimites limites;
  limites.DelaiInactiviteMs = 300;
  Demarrer(limites);
  const int s = Connecter();
  char b[4096];
  for (int i = 0; i < 6; ++i) {
    Envoyer(s, "GET /garde HTTP/1.1\r\nHost: x\r\n\r\n");
    const ssize_t n = ::recv(s, b, sizeof b, 0);
    ASSERT_GT(n, 0) << "request " << i;
    EXPECT_EQ(Statut(std::string(b, static_cast<size_t>(n))), 200) << i;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  const auto derniere = std::chrono::steady_clock::now();
  EXPECT_EQ(::recv(s, b, sizeof b, 0), 0);  // closed by the server
  const auto attente = std::chrono::steady_clock::now() - derniere;
  EXPECT_LT(attente, std::chrono::milliseconds(1500));
  ::close(s);
}

// Reads n whole answers (head, then Content-Length bytes) and gives their
// bodies; fewer when the connection ends or the 5 s read time-out passes.
std::vector<std::string> LireReponses(int s, size_t n) {
  std::vector<std::string> corps;
  std::string lu;
  char b[4096];
  while (corps.size() < n) {
    const size_t fin = lu.find("\r\n\r\n");
    if (fin != std::string::npos) {
      const size_t cl = lu.find("Content-Length: ");
      const size_t longueur = cl < fin ? std::stoul(lu.substr(cl + 16)) : 0;
      if (lu.size() >= fin + 4 + longueur) {
        corps.push_back(lu.substr(fin + 4, longueur));
        lu.erase(0, fin + 4 + longueur);
        continue;
      }
    }
    const ssize_t r = ::recv(s, b, sizeof b, 0);
    if (r <= 0) break;
    lu.append(b, static_cast<size_t>(r));
  }
  return corps;
}

// However a client paces its requests, each is answered once its last byte
// is in, and its close is seen at once: nothing waits for the socket's next
// readiness in vain, which would show here as an answer or a close missing
// after the client's 5 s read time-out (the idle delay is far longer).
TEST_F(EcouteurReel, EveryPaceOfRequestsIsAnsweredAndACloseIsSeenAtOnce) {
  enum class Fin { Garder, DemiFermer, Fermer };
  struct Cas {
    const char* Nom;
    int Requetes;
    bool Ensemble;   // all requests sent before any answer is read
    size_t Morceau;  // bytes per write (0: each request in one)
    int PauseMs;     // between writes
    Fin Apres;
  };
  const Cas cas[] = {
      {"each request just after the previous answer", 300, false, 0, 0, Fin::Fermer},
      {"pipelined in one write", 20, true, 0, 0, Fin::Garder},
      {"pipelined in writes of 7 bytes", 5, true, 7, 1, Fin::Garder},
      {"one request a byte at a time", 1, false, 1, 2, Fin::Garder},
      {"requests then a half-close", 3, true, 0, 0, Fin::DemiFermer},
      {"each request just after the previous answer, then a half-close", 50, false, 0, 0, Fin::DemiFermer},
      {"a request and its half-close in one go", 1, false, 0, 0, Fin::DemiFermer},
  };
  HttpLimites limites;
  limites.DelaiInactiviteMs = 60000;
  Demarrer(limites);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const int s = Connecter();
    auto envoyer = [&](const std::string& d) {
      const size_t morceau = c.Morceau ? c.Morceau : d.size();
      for (size_t i = 0; i < d.size(); i += morceau) {
        if (i > 0 && c.PauseMs) std::this_thread::sleep_for(std::chrono::milliseconds(c.PauseMs));
        Envoyer(s, std::string_view(d).substr(i, morceau));
      }
    };
    auto requete = [](int i) { return "GET /r" + std::to_string(i) + " HTTP/1.1\r\nHost: x\r\n\r\n"; };
    std::vector<std::string> attendu, recu;
    for (int i = 0; i < c.Requetes; ++i) attendu.push_back("ok /r" + std::to_string(i) + " 0");
    if (c.Ensemble) {
      std::string tout;
      for (int i = 0; i < c.Requetes; ++i) tout += requete(i);
      envoyer(tout);
      if (c.Apres == Fin::DemiFermer) ::shutdown(s, SHUT_WR);
      recu = LireReponses(s, attendu.size());
    } else {
      for (int i = 0; i < c.Requetes; ++i) {
        envoyer(requete(i));
        if (c.Apres == Fin::DemiFermer && i + 1 == c.Requetes) ::shutdown(s, SHUT_WR);
        const auto une = LireReponses(s, 1);
        if (une.size() != 1) break;
        recu.push_back(une[0]);
      }
    }
    EXPECT_EQ(recu, attendu);
    char b[16];
    if (c.Apres == Fin::DemiFermer) {
      EXPECT_EQ(::recv(s, b, sizeof b, 0), 0) << "the server did not close after the client";
    }
    if (c.Apres == Fin::Garder) {
      EXPECT_EQ(Connexions(), 1u);
      // Still served after all that.
      Envoyer(s, requete(99));
      EXPECT_EQ(LireReponses(s, 1), std::vector<std::string>{"ok /r99 0"});
    }
    ::close(s);
    EXPECT_EQ(AttendreConnexions(0), 0u);
  }
}

// A request and the client's close that reach the server while it is busy
// come out of one epoll wake-up, and no later one reports the close: it must
// be seen in that wake-up, after the connection's previous read had left the
// socket empty. Also after an answer too large to be written at once, whose
// wait for room changed the socket's registration. A missed close shows as
// the client's 5 s read time-out (the idle delay is far longer).
TEST(HttpEcouteurFermeture, AClosedThatArrivesWithItsRequestIsSeenAtOnce) {
  boost::asio::io_context contexte;
  HttpLimites limites;
  limites.DelaiInactiviteMs = 60000;
  const std::string grand(4 << 20, 'g');
  std::mutex verrou;
  std::vector<std::pair<std::string, uint16_t>> pairs;  // each request's peer, as its handler saw it
  HttpEcouteur ecouteur(contexte, limites, [&](const HttpRequete& q, HttpReponse& r) {
    std::lock_guard verrouille(verrou);
    pairs.emplace_back(q.AdressePair, q.PortPair);
    r.Corps = q.Cible == "/grand" ? grand : "ok " + q.Cible;
  });
  std::string erreur;
  ASSERT_TRUE(ecouteur.Demarrer("127.0.0.1", 0, erreur)) << erreur;
  auto garde = boost::asio::make_work_guard(contexte);
  std::thread serveur([&] { contexte.run(); });
  // Keeps the server's thread busy until the returned promise is kept.
  auto occuper = [&] {
    auto liberer = std::make_shared<std::promise<void>>();
    std::promise<void> occupe;
    boost::asio::post(contexte, [attente = liberer->get_future().share(), &occupe]() mutable {
      occupe.set_value();
      attente.wait();
    });
    occupe.get_future().wait();
    return liberer;
  };
  for (const bool apresGrand : {false, true}) {
    SCOPED_TRACE(apresGrand ? "after a large answer" : "after a small answer");
    const int s = ConnecterBoucleLocale(ecouteur.Port());
    ASSERT_GE(s, 0);
    const std::string premiere = apresGrand ? "GET /grand HTTP/1.1\r\nHost: x\r\n\r\n" : "GET /a HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(::send(s, premiere.data(), premiere.size(), MSG_NOSIGNAL), static_cast<ssize_t>(premiere.size()));
    // Unread, the answer fills the socket's buffers: the server's write waits for room.
    if (apresGrand) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(LireReponses(s, 1), std::vector<std::string>{apresGrand ? grand : "ok /a"});
    // The server is back waiting for the next request when this one comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto liberer = occuper();
    const std::string derniere = "GET /b HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(::send(s, derniere.data(), derniere.size(), MSG_NOSIGNAL), static_cast<ssize_t>(derniere.size()));
    ::shutdown(s, SHUT_WR);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    liberer->set_value();
    EXPECT_EQ(LireReponses(s, 1), std::vector<std::string>{"ok /b"});
    char b[16];
    EXPECT_EQ(::recv(s, b, sizeof b, 0), 0) << "the server did not close after the client";
    sockaddr_in local{};
    socklen_t taille = sizeof local;
    ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&local), &taille), 0);
    const std::pair<std::string, uint16_t> client{"127.0.0.1", ntohs(local.sin_port)};
    std::lock_guard verrouille(verrou);
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, uint16_t>>{client, client}));
    pairs.clear();
    ::close(s);
  }
  boost::asio::post(contexte, [&] { ecouteur.Arreter(); });
  garde.reset();
  serveur.join();
}

// A request as its handler sees it, in one text.
std::string Decrire(const HttpRequete& q) {
  std::string d = q.Methode + " " + q.Cible + " " + std::to_string(q.Version) + "\n";
  for (const auto& e : q.Entetes) d += e.Nom + ": " + e.Valeur + "\n";
  return d + std::to_string(q.Corps.size());
}

// The listener keeps each connection's parsed fields in storage it reuses
// from one request to the next; requests of every size, a connection's
// small and large ones mixed (beyond that storage too), reach the handler
// exactly as the plain parser reads the same bytes.
TEST(HttpEcouteurAnalyse, EachRequestOfAConnectionIsParsedAsAlone) {
  boost::asio::io_context contexte;
  HttpLimites limites;
  HttpEcouteur ecouteur(contexte, limites, [](const HttpRequete& q, HttpReponse& r) { r.Corps = Decrire(q); });
  std::string erreur;
  ASSERT_TRUE(ecouteur.Demarrer("127.0.0.1", 0, erreur)) << erreur;
  auto garde = boost::asio::make_work_guard(contexte);
  std::thread serveur([&] { contexte.run(); });

  std::mt19937 alea(20261229);
  auto entre = [&](size_t a, size_t b) { return std::uniform_int_distribution<size_t>(a, b)(alea); };
  auto texte = [&](size_t n, std::string_view alphabet) {
    std::string t;
    for (size_t i = 0; i < n; ++i) t += alphabet[entre(0, alphabet.size() - 1)];
    return t;
  };
  const std::string_view jeton = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
  const std::string_view valeurs = "abcdefghijklmnopqrstuvwxyz ABC0123456789-_.,;=/\"'()[]{}";
  auto requete = [&] {
    const char* methodes[] = {"GET", "POST", "OPTIONS", "PROPFIND"};
    const std::string methode = methodes[entre(0, 3)];
    std::string r = methode + " /" + texte(entre(0, entre(0, 1) ? 20 : 1500), jeton) + "?" + texte(entre(0, 40), "a=b&c") +
                    " HTTP/1.1\r\nHost: h" + texte(entre(0, 30), jeton) + "\r\n";
    // Few fields or many, short or long: some requests fit the kept storage,
    // others overflow it.
    const size_t champs = entre(0, 1) ? entre(0, 4) : entre(10, 60);
    const size_t longueur = entre(0, 1) ? 20 : 200;
    for (size_t i = 0; i < champs; ++i) {
      const std::string nom = entre(0, 5) == 0 ? std::string(entre(0, 1) ? "X-Rep" : "x-rep") : texte(entre(1, 30), jeton);
      r += nom + ":" + std::string(entre(0, 2), ' ') + texte(entre(0, longueur), valeurs) + "\r\n";
    }
    if (methode == "POST") {
      const std::string corps = texte(entre(0, 100), jeton);
      r += "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
    } else {
      r += "\r\n";
    }
    return r;
  };

  const int s = ConnecterBoucleLocale(ecouteur.Port());
  ASSERT_GE(s, 0);
  for (int lot = 0; lot < 60; ++lot) {
    // One request or several pipelined in one write.
    std::string envoi;
    std::vector<std::string> attendu;
    for (size_t i = entre(1, 4); i > 0; --i) {
      const std::string r = requete();
      HttpRequete seule;
      size_t consomme = 0;
      ASSERT_EQ(AnalyserRequeteHttp(r, limites, seule, consomme), 0) << r;
      ASSERT_EQ(consomme, r.size());
      attendu.push_back(Decrire(seule));
      envoi += r;
    }
    for (std::string_view d = envoi; !d.empty();) {
      const ssize_t n = ::send(s, d.data(), d.size(), MSG_NOSIGNAL);
      ASSERT_GT(n, 0);
      d.remove_prefix(static_cast<size_t>(n));
    }
    ASSERT_EQ(LireReponses(s, attendu.size()), attendu) << "lot " << lot;
  }
  ::close(s);
  boost::asio::post(contexte, [&] { ecouteur.Arreter(); });
  garde.reset();
  serveur.join();
}

// Headers added to an answer are the same whatever strings of earlier
// answers it was handed to refill.
TEST(HttpReponse, HeadersAddedOverKeptStringsAreTheOnesAsked) {
  const std::string longue(300, 'v');
  const std::vector<HttpEntete> ajoutes = {{"Content-Type", "text/plain; charset=utf-8"}, {"X-A", ""}, {"Set-Cookie", longue}};
  struct Cas {
    const char* Nom;
    std::vector<HttpEntete> Libres;
  };
  const Cas cas[] = {
      {"none kept", {}},
      {"fewer kept than added", {{"Vary", "Accept-Encoding"}}},
      {"as many, longer", {{std::string(40, 'n'), longue}, {"X-Content-Type-Options", "nosniff"}, {"a", "b"}}},
      {"more than added", {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    HttpReponse r;
    r.EntetesLibres = c.Libres;
    r.Entetes.push_back({"Deja", "la"});
    for (const auto& e : ajoutes) r.Ajouter(e.Nom, e.Valeur);
    ASSERT_EQ(r.Entetes.size(), ajoutes.size() + 1);
    EXPECT_EQ(r.Entetes[0].Nom, "Deja");
    for (size_t i = 0; i < ajoutes.size(); ++i) {
      EXPECT_EQ(r.Entetes[i + 1].Nom, ajoutes[i].Nom);
      EXPECT_EQ(r.Entetes[i + 1].Valeur, ajoutes[i].Valeur);
    }
    EXPECT_EQ(r.EntetesLibres.size(), c.Libres.size() > ajoutes.size() ? c.Libres.size() - ajoutes.size() : 0u);
  }
}

// An answer's whole head and body; empty when the connection ends first.
std::pair<std::string, std::string> LireReponseBrute(int s, std::string& lu) {
  char b[4096];
  for (;;) {
    const size_t fin = lu.find("\r\n\r\n");
    if (fin != std::string::npos) {
      const size_t cl = lu.find("Content-Length: ");
      const size_t longueur = cl < fin ? std::stoul(lu.substr(cl + 16)) : 0;
      if (lu.size() >= fin + 4 + longueur) {
        std::pair<std::string, std::string> r{lu.substr(0, fin + 4), lu.substr(fin + 4, longueur)};
        lu.erase(0, fin + 4 + longueur);
        return r;
      }
    }
    const ssize_t n = ::recv(s, b, sizeof b, 0);
    if (n <= 0) return {};
    lu.append(b, static_cast<size_t>(n));
  }
}

// A connection's answers reuse the strings of its earlier answers' headers:
// each answer's head still holds its own headers, byte for byte, whatever
// the ones before it held.
TEST(HttpEcouteurAnalyse, EachAnswerOfAConnectionHasItsOwnHeaders) {
  boost::asio::io_context contexte;
  HttpLimites limites;
  HttpEcouteur ecouteur(contexte, limites, [](const HttpRequete& q, HttpReponse& r) {
    // The headers follow from the target: "/seed".
    std::mt19937 alea(static_cast<uint32_t>(std::stoul(q.Cible.substr(1))));
    auto entre = [&](size_t a, size_t b) { return std::uniform_int_distribution<size_t>(a, b)(alea); };
    for (size_t i = entre(0, 12); i > 0; --i) {
      const std::string nom = "X-" + std::string(entre(1, 40), static_cast<char>('a' + entre(0, 25)));
      const std::string valeur(entre(0, 1) ? entre(0, 10) : entre(0, 1500), static_cast<char>('0' + entre(0, 9)));
      r.Ajouter(nom, valeur);
      r.Corps += nom + ": " + valeur + "\r\n";
    }
  });
  std::string erreur;
  ASSERT_TRUE(ecouteur.Demarrer("127.0.0.1", 0, erreur)) << erreur;
  auto garde = boost::asio::make_work_guard(contexte);
  std::thread serveur([&] { contexte.run(); });
  const int s = ConnecterBoucleLocale(ecouteur.Port());
  ASSERT_GE(s, 0);
  std::string lu;
  for (int i = 0; i < 200; ++i) {
    const std::string requete = "GET /" + std::to_string(i) + " HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(::send(s, requete.data(), requete.size(), MSG_NOSIGNAL), static_cast<ssize_t>(requete.size()));
    const auto [tete, corps] = LireReponseBrute(s, lu);
    ASSERT_FALSE(tete.empty()) << "answer " << i;
    EXPECT_EQ(tete, "HTTP/1.1 200 OK\r\n" + corps + "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n")
        << "answer " << i;
  }
  ::close(s);
  boost::asio::post(contexte, [&] { ecouteur.Arreter(); });
  garde.reset();
  serveur.join();
}

// The listening socket of this process on a port; -1 when none.
int DescripteurEcoute(uint16_t APort) {
  for (int d = 0; d < 4096; ++d) {
    sockaddr_in a{};
    socklen_t taille = sizeof a;
    int ecoute = 0;
    socklen_t tailleOption = sizeof ecoute;
    if (::getsockname(d, reinterpret_cast<sockaddr*>(&a), &taille) == 0 && a.sin_family == AF_INET &&
        ntohs(a.sin_port) == APort && ::getsockopt(d, SOL_SOCKET, SO_ACCEPTCONN, &ecoute, &tailleOption) == 0 && ecoute)
      return d;
  }
  return -1;
}

// Answers of sizes on both sides of those sent from the head's buffer,
// pipelined while the client reads nothing: the server's writes stop part
// way and go on later, and every answer still arrives whole, byte for byte
// and in order.
TEST(HttpEcouteurAnalyse, PipelinedAnswersHeldUpByTheClientArriveWholeAndInOrder) {
  boost::asio::io_context contexte;
  HttpLimites limites;
  // The body's size and bytes follow from the target: "/size".
  HttpEcouteur ecouteur(contexte, limites, [](const HttpRequete& q, HttpReponse& r) {
    const size_t taille = std::stoul(q.Cible.substr(1));
    r.Ajouter("X-Taille", std::to_string(taille));
    for (size_t i = 0; i < taille; ++i) r.Corps += static_cast<char>('a' + (i + taille) % 26);
  });
  std::string erreur;
  ASSERT_TRUE(ecouteur.Demarrer("127.0.0.1", 0, erreur)) << erreur;
  // Small send buffers, which the accepted connections take from the
  // listening socket, and a small receive buffer on the client: the server's
  // sends stop at many places.
  const int ecoute = DescripteurEcoute(ecouteur.Port());
  ASSERT_GE(ecoute, 0);
  const int tampon = 4096;
  ASSERT_EQ(::setsockopt(ecoute, SOL_SOCKET, SO_SNDBUF, &tampon, sizeof tampon), 0);
  auto garde = boost::asio::make_work_guard(contexte);
  std::thread serveur([&] { contexte.run(); });
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &tampon, sizeof tampon);
  timeval tv{5, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(ecouteur.Port());
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // Between two large answers, more small ones than the buffers hold.
  const size_t tailles[] = {70000, 2048, 2047, 1000, 2048, 1, 2047, 0, 2049, 2048, 2047, 2048, 2047, 5000, 2048, 2047};
  std::vector<size_t> suite;
  for (int i = 0; i < 400; ++i) suite.push_back(tailles[i % std::size(tailles)]);
  std::string requetes;
  for (const size_t t : suite) requetes += "GET /" + std::to_string(t) + " HTTP/1.1\r\nHost: x\r\n\r\n";
  std::thread envoi([&] {
    for (std::string_view d = requetes; !d.empty();) {
      const ssize_t n = ::send(s, d.data(), d.size(), MSG_NOSIGNAL);
      if (n <= 0) return;
      d.remove_prefix(static_cast<size_t>(n));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::string lu;
  for (size_t i = 0; i < suite.size(); ++i) {
    const auto [tete, corps] = LireReponseBrute(s, lu);
    ASSERT_FALSE(tete.empty()) << "answer " << i;
    const std::string t = std::to_string(suite[i]);
    ASSERT_EQ(tete, "HTTP/1.1 200 OK\r\nX-Taille: " + t + "\r\nContent-Length: " + t + "\r\n\r\n") << "answer " << i;
    std::string attendu;
    for (size_t j = 0; j < suite[i]; ++j) attendu += static_cast<char>('a' + (j + suite[i]) % 26);
    ASSERT_EQ(corps, attendu) << "answer " << i;
  }
  envoi.join();
  ::close(s);
  boost::asio::post(contexte, [&] { ecouteur.Arreter(); });
  garde.reset();
  serveur.join();
}

// A request handler may turn the event loop while it waits (the database
// link does), and that turn may take the socket's readiness for a request
// that came meanwhile: that request is still read and answered.
TEST(HttpEcouteurBoucle, ARequestThatCameWhileTheHandlerTurnedTheLoopIsAnswered) {
  BoucleEvenements boucle;
  std::atomic<bool> premiere{false}, seconde{false};
  HttpLimites limites;
  limites.DelaiInactiviteMs = 60000;
  HttpEcouteur ecouteur(boucle.Contexte(), limites, [&](const HttpRequete& q, HttpReponse& r) {
    if (q.Cible == "/1") {
      premiere = true;
      while (!seconde) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      for (int i = 0; i < 4; ++i) boucle.Tour(false);
    }
    r.Corps = q.Cible;
  });
  std::string erreur;
  ASSERT_TRUE(ecouteur.Demarrer("127.0.0.1", 0, erreur)) << erreur;
  std::thread serveur([&] { boucle.Run(); });
  const int s = ConnecterBoucleLocale(ecouteur.Port());
  EXPECT_GE(s, 0);
  const std::string r1 = "GET /1 HTTP/1.1\r\nHost: x\r\n\r\n", r2 = "GET /2 HTTP/1.1\r\nHost: x\r\n\r\n";
  ::send(s, r1.data(), r1.size(), MSG_NOSIGNAL);
  while (!premiere) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ::send(s, r2.data(), r2.size(), MSG_NOSIGNAL);
  seconde = true;
  EXPECT_EQ(LireReponses(s, 2), (std::vector<std::string>{"/1", "/2"}));
  ::close(s);
  boucle.Poster([&] { ecouteur.Arreter(); });
  boucle.Terminer();
  serveur.join();
}

}  // namespace
}  // namespace platform
