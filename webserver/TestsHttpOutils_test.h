#pragma once
// Test helpers: a server on 127.0.0.1 with an ephemeral port, served by a
// private event loop while a client runs on another thread, and raw and curl
// clients, every one bounded in time.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"

namespace webserver::test {

// A handler from a lambda.
class TTraitementLambda : public TTraitementRequeteHttp {
 public:
  using Fonction = std::function<void(TKxConnexionHttp&, TReponseHttp&)>;
  explicit TTraitementLambda(Fonction f) : FFonction(std::move(f)) {}
  void ComposerReponse(TKxConnexionHttp& c, bool, TReponseHttp& r) override { FFonction(c, r); }

 private:
  Fonction FFonction;
};

inline std::shared_ptr<TTraitementLambda> Traitement(TTraitementLambda::Fonction f) {
  return std::make_shared<TTraitementLambda>(std::move(f));
}

class DossierTemporaire {
 public:
  DossierTemporaire() {
    std::random_device rd;
    FChemin = std::filesystem::temp_directory_path() / ("quorvel_http_" + std::to_string(rd()) + std::to_string(::getpid()));
    std::filesystem::create_directories(FChemin);
  }
  ~DossierTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(FChemin, ec);
  }
  const std::filesystem::path& Chemin() const { return FChemin; }
  void Ecrire(const std::string& nom, const std::string& contenu) const {
    std::filesystem::create_directories((FChemin / nom).parent_path());
    std::ofstream(FChemin / nom, std::ios::binary) << contenu;
  }

 private:
  std::filesystem::path FChemin;
};

// Sends raw bytes from AAdresseSource (0 = any) and reads until the server
// closes or 5 s pass.
inline std::string EnvoyerBrut(uint16_t port, const std::string& donnees, const char* source = nullptr,
                               bool fermerEcriture = false) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  timeval tv{5, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  if (source) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &local.sin_addr);
    ::bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local);
  }
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  std::string r;
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    size_t envoye = 0;
    while (envoye < donnees.size()) {
      const ssize_t n = ::send(s, donnees.data() + envoye, donnees.size() - envoye, MSG_NOSIGNAL);
      if (n <= 0) break;
      envoye += static_cast<size_t>(n);
    }
    if (fermerEcriture) ::shutdown(s, SHUT_WR);
    char b[65536];
    for (;;) {
      const ssize_t n = ::recv(s, b, sizeof b, 0);
      if (n <= 0) break;
      r.append(b, static_cast<size_t>(n));
    }
  }
  ::close(s);
  return r;
}

// The status code of the first answer in a raw exchange, 0 when none.
inline int Statut(const std::string& reponse) {
  if (reponse.rfind("HTTP/1.", 0) != 0 || reponse.size() < 12) return 0;
  return std::stoi(reponse.substr(9, 3));
}

// Connects a socket to 127.0.0.1, its reads bounded to 5 s; false when refused.
inline bool ConnecterLocal(int s, uint16_t port) {
  timeval tv{5, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  return ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
}

// One keep-alive connection from a raw socket: each call sends a request and
// reads one whole answer (headers, then Content-Length bytes); "" on failure.
class ConnexionGardee {
 public:
  explicit ConnexionGardee(uint16_t port) : FSocket(::socket(AF_INET, SOCK_STREAM, 0)) {
    FConnecte = ConnecterLocal(FSocket, port);
  }
  ~ConnexionGardee() { ::close(FSocket); }
  std::string Echanger(const std::string& requete) {
    if (!FConnecte || ::send(FSocket, requete.data(), requete.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(requete.size()))
      return {};
    std::string r;
    char b[4096];
    for (;;) {
      const size_t fin = r.find("\r\n\r\n");
      if (fin != std::string::npos) {
        const size_t cl = r.find("Content-Length: ");
        const size_t longueur = cl < fin ? std::stoul(r.substr(cl + 16)) : 0;
        if (r.size() >= fin + 4 + longueur) return r;
      }
      const ssize_t n = ::recv(FSocket, b, sizeof b, 0);
      if (n <= 0) return {};
      r.append(b, static_cast<size_t>(n));
    }
  }

 private:
  int FSocket;
  bool FConnecte = false;
};

inline std::string Executer(const std::string& commande) {
  std::string r;
  if (FILE* p = ::popen(commande.c_str(), "r")) {
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, p)) > 0) r.append(b, n);
    ::pclose(p);
  }
  return r;
}

class ServeurEnBoucle : public ::testing::Test {
 protected:
  void SetUp() override {
    FServeur = std::make_unique<TKxServeurHttp>(&FBoucle);
    FServeur->FLimites.DelaiLectureMs = 2000;
    FServeur->FLimites.DelaiInactiviteMs = 3000;
  }
  void Demarrer() {
    ASSERT_NO_THROW(FServeur->Demarrer(u"127.0.0.1", 0));
    ASSERT_NE(FServeur->Port(), 0);
  }
  // Runs the client on another thread while this thread serves, till the
  // client is done: the bound only catches a hang (a slow machine, the
  // sanitizers, must not reach it).
  void AvecClient(const std::function<void()>& client) {
    std::thread t([&] {
      client();
      FBoucle.Terminer();
    });
    const auto minuteur = FBoucle.DemarrerMinuteur(std::chrono::seconds(300), [&] { FBoucle.Terminer(); }, false);
    FBoucle.Run();
    FBoucle.ArreterMinuteur(minuteur);
    FBoucle.Reprendre();
    t.join();
  }
  std::string Url(const std::string& chemin) const {
    return "http://127.0.0.1:" + std::to_string(FServeur->Port()) + chemin;
  }

  platform::BoucleEvenements FBoucle;
  std::unique_ptr<TKxServeurHttp> FServeur;
};

}  // namespace webserver::test
