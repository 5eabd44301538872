// The transport's parser and the file opening beneath a root, without sockets.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "platform/HttpFichiers.h"
#include "platform/HttpServeur.h"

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
      {"POST /p HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", 0},
      {"GET /a HTTP/1.1\r\nHost: x\r\n", -1},
      {"POST /p HTTP/1.1\r\nContent-Length: 3\r\n\r\nab", -1},
      {"GET /a HTTP/1.1\r\nX: " + std::string(300, 'a') + "\r\n\r\n", 431},
      {"POST /p HTTP/1.1\r\nContent-Length: 11\r\n\r\n", 413},
      {"GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
      {"BAD\r\n\r\n", 400},
      {"POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", 0},
      {"POST /p HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 501},
      {"POST /p HTTP/1.1\r\nTransfer-Encoding: chunked, gzip\r\n\r\nGET /cache HTTP/1.1\r\n\r\n", 400},
      {"POST /p HTTP/1.1\r\nTransfer-Encoding: identity\r\n\r\nGET /cache HTTP/1.1\r\n\r\n", 400},
      {"POST /p HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
      {"POST /p HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", 400},
      {"", -1},
      {"POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n", -1},
  };
  for (const auto& c : cas) {
    HttpRequete r;
    size_t consomme = 0;
    EXPECT_EQ(AnalyserRequeteHttp(c.Octets, limites, r, consomme), c.Attendu) << c.Octets;
  }
  HttpRequete r;
  size_t consomme = 0;
  const std::string deux = "POST /p HTTP/1.1\r\nContent-Length: 3\r\nX-A: 1\r\n\r\nabcGET /suite HTTP/1.1\r\n\r\n";
  ASSERT_EQ(AnalyserRequeteHttp(deux, limites, r, consomme), 0);
  EXPECT_EQ(r.Methode, "POST");
  EXPECT_EQ(r.Corps, "abc");
  EXPECT_EQ(*r.Entete("x-a"), "1");
  EXPECT_EQ(deux.substr(consomme), "GET /suite HTTP/1.1\r\n\r\n");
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

}  // namespace
}  // namespace platform

#include <boost/asio/io_context.hpp>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <ctime>

namespace platform {
namespace {

double TempsProcesseurMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Out of descriptors, accepting fails at once for as long as clients wait:
// the listener must pause between attempts rather than spin the loop.
TEST(HttpEcouteurSansDescripteurs, AttendEntreLesEssaisDAcceptation) {
  boost::asio::io_context contexte;
  HttpEcouteur ecouteur(contexte, HttpLimites{}, [](const HttpRequete&, HttpReponse&) {});
  std::string erreur;
  ASSERT_TRUE(ecouteur.Demarrer("127.0.0.1", 0, erreur)) << erreur;
  std::vector<int> clients;
  for (int i = 0; i < 3; ++i) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(ecouteur.Port());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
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

}  // namespace
}  // namespace platform
