#pragma once
// A small antivirus scanner of the tests' own, on an ephemeral loopback port
// or on a local stream socket: each connection's request is read up to the
// last chunk (or the client's close) and kept, then the scripted answer is
// sent in its segments, a pause between them, and the connection closed. A
// silent scanner reads and never answers until the client gives up.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::essai {

class TFauxScannerIcap {
 public:
  // AChemin empty: loopback TCP on an ephemeral port.
  explicit TFauxScannerIcap(std::string AChemin = {}) : FChemin(std::move(AChemin)) {
    if (FChemin.empty()) {
      FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof(a));
      socklen_t l = sizeof(a);
      ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &l);
      FPort = ntohs(a.sin_port);
    } else {
      FEcoute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un a{};
      a.sun_family = AF_UNIX;
      std::memcpy(a.sun_path, FChemin.data(), FChemin.size());
      ::unlink(FChemin.c_str());
      ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    }
    ::listen(FEcoute, 8);
    FFil = std::thread([this] { Servir(); });
  }
  ~TFauxScannerIcap() {
    FFin = true;
    FFil.join();
    ::close(FEcoute);
    if (!FChemin.empty()) ::unlink(FChemin.c_str());
  }

  uint16_t Port() const { return FPort; }
  // The answer, in the segments it is sent in; none: silent.
  void Repondre(std::vector<std::string> ASegments) {
    std::lock_guard<std::mutex> g(FVerrou);
    FSegments = std::move(ASegments);
  }
  // Off: requests are read and dropped (long runs).
  void GarderRequetes(bool AGarder) { FGarder = AGarder; }
  std::vector<std::string> Requetes() {
    std::lock_guard<std::mutex> g(FVerrou);
    return FRequetes;
  }

 private:
  void Servir() {
    while (!FFin) {
      pollfd p{FEcoute, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      std::string requete;
      char tampon[65536];
      while (requete.size() < 7 || requete.compare(requete.size() - 7, 7, "\r\n0\r\n\r\n") != 0) {
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 2000) <= 0) break;
        const ssize_t n = ::recv(c, tampon, sizeof(tampon), 0);
        if (n <= 0) break;
        requete.append(tampon, static_cast<size_t>(n));
      }
      std::vector<std::string> segments;
      {
        std::lock_guard<std::mutex> g(FVerrou);
        if (FGarder) FRequetes.push_back(requete);
        segments = FSegments;
      }
      if (segments.empty()) {
        // Silent: hold the connection until the client leaves.
        pollfd q{c, POLLIN, 0};
        while (!FFin && ::poll(&q, 1, 20) == 0) {
        }
      }
      for (size_t i = 0; i < segments.size(); ++i) {
        if (i) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ::send(c, segments[i].data(), segments[i].size(), MSG_NOSIGNAL);
      }
      ::close(c);
    }
  }

  std::string FChemin;
  int FEcoute = -1;
  uint16_t FPort = 0;
  std::atomic<bool> FFin{false};
  std::atomic<bool> FGarder{true};
  std::mutex FVerrou;
  std::vector<std::string> FSegments{"ICAP/1.0 204 No Content\r\n\r\n"};
  std::vector<std::string> FRequetes;
  std::thread FFil;
};

}  // namespace platform::essai
