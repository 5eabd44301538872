#include "platform/ClientIcap.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

using Horloge = std::chrono::steady_clock;

constexpr std::string_view kEnteteReponse = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
constexpr std::string_view kFinChunks = "\r\n0\r\n\r\n";
constexpr std::string_view kFinEntete = "\r\n\r\n";

struct TSocket {
  int F = -1;
  ~TSocket() {
    if (F >= 0) ::close(F);
  }
};

int Restant(Horloge::time_point AEcheance) {
  const auto r = std::chrono::duration_cast<std::chrono::milliseconds>(AEcheance - Horloge::now()).count();
  return r < 0 ? 0 : static_cast<int>(r);
}

// Waits for AEvenement until AEcheance; false with errno set on time-out or failure.
bool Attendre(int AF, short AEvenement, Horloge::time_point AEcheance) {
  for (;;) {
    pollfd p{AF, AEvenement, 0};
    const int n = ::poll(&p, 1, Restant(AEcheance));
    if (n > 0) return true;
    if (n == 0) {
      errno = ETIMEDOUT;
      return false;
    }
    if (errno != EINTR) return false;
  }
}

bool Connecter(const TDestinationIcap& ADestination, int ADelaiMs, TSocket& ASocket) {
  sockaddr_storage adresse{};
  socklen_t longueur = 0;
  if (!ADestination.CheminSocketLocale.empty()) {
    auto& un = reinterpret_cast<sockaddr_un&>(adresse);
    if (ADestination.CheminSocketLocale.size() >= sizeof(un.sun_path)) {
      errno = ENAMETOOLONG;
      return false;
    }
    un.sun_family = AF_UNIX;
    std::memcpy(un.sun_path, ADestination.CheminSocketLocale.data(), ADestination.CheminSocketLocale.size());
    longueur = sizeof(sockaddr_un);
  } else {
    if (!EstAdresseBouclage(ADestination.AdresseIPv4)) {
      errno = EACCES;
      return false;
    }
    auto& in = reinterpret_cast<sockaddr_in&>(adresse);
    in.sin_family = AF_INET;
    in.sin_port = htons(ADestination.Port);
    std::memcpy(&in.sin_addr, ADestination.AdresseIPv4.data(), 4);
    longueur = sizeof(sockaddr_in);
  }
  ASocket.F = ::socket(adresse.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (ASocket.F < 0) return false;
  if (::connect(ASocket.F, reinterpret_cast<sockaddr*>(&adresse), longueur) == 0) return true;
  if (errno != EINPROGRESS && errno != EAGAIN) return false;
  if (!Attendre(ASocket.F, POLLOUT, Horloge::now() + std::chrono::milliseconds(ADelaiMs))) return false;
  int erreur = 0;
  socklen_t taille = sizeof(erreur);
  if (::getsockopt(ASocket.F, SOL_SOCKET, SO_ERROR, &erreur, &taille) != 0) return false;
  errno = erreur;
  return erreur == 0;
}

bool ToutEnvoyer(int AF, std::string_view AMessage, int ADelaiMs) {
  const auto echeance = Horloge::now() + std::chrono::milliseconds(ADelaiMs);
  size_t envoye = 0;
  while (envoye < AMessage.size()) {
    const ssize_t n = ::send(AF, AMessage.data() + envoye, AMessage.size() - envoye, MSG_NOSIGNAL);
    if (n > 0) {
      envoye += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!Attendre(AF, POLLOUT, echeance)) return false;
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

bool EstAdresseBouclage(const std::array<uint8_t, 4>& AAdresse) { return AAdresse[0] == 127; }

std::string MessageIcap(std::string_view AHote, std::string_view AAgent, std::string_view ANomRequete,
                        const uint8_t* AContenu, size_t ATaille) {
  std::string requete = "GET ";
  requete.append(ANomRequete).append(" HTTP/1.1\r\n\r\n");
  const size_t l = requete.size();
  std::string m = "RESPMOD icap://";
  m.append(AHote).append("/AVSCAN?action=scan ICAP/1.0\r\nHost: ").append(AHote);
  m.append("\r\nUser-Agent: ").append(AAgent);
  m.append("\r\nAllow: 204\r\nConnection: close\r\nEncapsulated: req-hdr=0, res-hdr=");
  m.append(std::to_string(l)).append(", res-body=").append(std::to_string(l + kEnteteReponse.size()));
  m.append(kFinEntete);
  char taille[24];
  const int nt = std::snprintf(taille, sizeof(taille), "%zX\r\n", ATaille);
  m.reserve(m.size() + l + kEnteteReponse.size() + static_cast<size_t>(nt) + ATaille + kFinChunks.size());
  m.append(requete).append(kEnteteReponse).append(taille, static_cast<size_t>(nt));
  m.append(reinterpret_cast<const char*>(AContenu), ATaille);
  m.append(kFinChunks);
  return m;
}

TReponseIcap EchangerIcap(const TDestinationIcap& ADestination, std::string_view AMessage, size_t ACapaciteReponse,
                          int ADelaiMs) {
  TReponseIcap r;
  TSocket s;
  if (!Connecter(ADestination, ADelaiMs, s)) {
    r.Issue = TIssueIcap::EchecConnexion;
    r.CodeErreur = errno;
    return r;
  }
  if (!ToutEnvoyer(s.F, AMessage, ADelaiMs)) {
    r.Issue = TIssueIcap::EchecEnvoi;
    r.CodeErreur = errno;
    return r;
  }
  const auto echeance = Horloge::now() + std::chrono::milliseconds(ADelaiMs);
  r.Octets.resize(ACapaciteReponse);
  size_t recu = 0;
  int erreur = 0;
  while (recu < ACapaciteReponse) {
    const ssize_t n = ::recv(s.F, r.Octets.data() + recu, ACapaciteReponse - recu, 0);
    if (n > 0) {
      // The end of the header may straddle two segments: look back three bytes.
      const size_t debut = recu > 3 ? recu - 3 : 0;
      recu += static_cast<size_t>(n);
      if (std::string_view(r.Octets.data() + debut, recu - debut).find(kFinEntete) != std::string_view::npos) break;
      continue;
    }
    if (n == 0) break;  // closed by the scanner
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (Attendre(s.F, POLLIN, echeance)) continue;
    }
    erreur = errno;
    break;
  }
  r.Octets.resize(recu);
  if (recu == 0) {
    r.Issue = TIssueIcap::EchecReception;
    r.CodeErreur = erreur;
    return r;
  }
  r.Issue = TIssueIcap::Reponse;
  return r;
}

std::string_view EnteteReponseIcap(std::string_view AOctets) {
  const size_t p = AOctets.find(kFinEntete);
  return p == std::string_view::npos ? AOctets : AOctets.substr(0, p);
}

}  // namespace platform
