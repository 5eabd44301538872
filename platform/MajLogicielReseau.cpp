#include "platform/MajLogicielReseau.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/Crypto.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

class Socket {
 public:
  Socket() = default;
  explicit Socket(int fd) : FFd(fd) {}
  Socket(Socket&& o) noexcept : FFd(o.FFd) { o.FFd = -1; }
  Socket& operator=(Socket&& o) noexcept {
    std::swap(FFd, o.FFd);
    return *this;
  }
  ~Socket() {
    if (FFd >= 0) ::close(FFd);
  }
  int Fd() const { return FFd; }
  bool Valide() const { return FFd >= 0; }

 private:
  int FFd = -1;
};

bool Connecter(const sockaddr* a, socklen_t longueur, int delaiMs, Socket& s, std::string& erreur) {
  Socket r(::socket(a->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!r.Valide()) {
    erreur = std::strerror(errno);
    return false;
  }
  if (::connect(r.Fd(), a, longueur) != 0) {
    if (errno != EINPROGRESS) {
      erreur = std::strerror(errno);
      return false;
    }
    pollfd p{r.Fd(), POLLOUT, 0};
    if (::poll(&p, 1, delaiMs) <= 0) {
      erreur = "connection timed out";
      return false;
    }
    int e = 0;
    socklen_t l = sizeof e;
    ::getsockopt(r.Fd(), SOL_SOCKET, SO_ERROR, &e, &l);
    if (e != 0) {
      erreur = std::strerror(e);
      return false;
    }
  }
  const int drapeaux = ::fcntl(r.Fd(), F_GETFL);
  ::fcntl(r.Fd(), F_SETFL, drapeaux & ~O_NONBLOCK);
  timeval t{delaiMs / 1000, (delaiMs % 1000) * 1000};
  ::setsockopt(r.Fd(), SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
  ::setsockopt(r.Fd(), SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
  s = std::move(r);
  return true;
}

bool ConnecterHote(const std::string& hote, uint16_t port, int delaiMs, Socket& s, std::string& erreur) {
  addrinfo indices{};
  indices.ai_socktype = SOCK_STREAM;
  addrinfo* liste = nullptr;
  const std::string service = std::to_string(port);
  if (const int e = ::getaddrinfo(hote.c_str(), service.c_str(), &indices, &liste); e != 0) {
    erreur = std::string("cannot resolve ") + hote + ": " + ::gai_strerror(e);
    return false;
  }
  bool ok = false;
  for (addrinfo* a = liste; a && !ok; a = a->ai_next) ok = Connecter(a->ai_addr, a->ai_addrlen, delaiMs, s, erreur);
  ::freeaddrinfo(liste);
  return ok;
}

bool Envoyer(const Socket& s, std::string_view t) {
  while (!t.empty()) {
    const ssize_t n = ::send(s.Fd(), t.data(), t.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    t.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// One reply line of an FTP control connection, multi-line replies folded:
// the code, or 0 on failure.
int LireReponseFtp(const Socket& s, std::string& tampon, std::string& texte) {
  auto ligne = [&](std::string& l) {
    while (true) {
      const size_t fin = tampon.find("\r\n");
      if (fin != std::string::npos) {
        l = tampon.substr(0, fin);
        tampon.erase(0, fin + 2);
        return true;
      }
      if (tampon.size() > 8192) return false;
      char b[512];
      const ssize_t n = ::recv(s.Fd(), b, sizeof b, 0);
      if (n <= 0) return false;
      tampon.append(b, static_cast<size_t>(n));
    }
  };
  std::string l;
  if (!ligne(l) || l.size() < 3) return 0;
  texte = l;
  const std::string code = l.substr(0, 3);
  if (l.size() > 3 && l[3] == '-') {
    do {
      if (!ligne(l)) return 0;
      texte += "\n" + l;
    } while (!(l.size() >= 4 && l.compare(0, 3, code) == 0 && l[3] == ' '));
  }
  return std::atoi(code.c_str());
}

bool Commande(const Socket& s, std::string& tampon, const std::string& ligne, int attendu, std::string& texte,
              std::string& erreur) {
  if (!ligne.empty() && !Envoyer(s, ligne + "\r\n")) {
    erreur = "FTP control connection lost";
    return false;
  }
  const int code = LireReponseFtp(s, tampon, texte);
  if (code / 100 != attendu) {
    erreur = "FTP: unexpected reply \"" + texte + "\"";
    return false;
  }
  return true;
}

bool SansRetourLigne(const std::string& t) { return t.find_first_of("\r\n") == std::string::npos; }

}  // namespace

std::optional<UrlReseau> DecouperUrl(std::string_view u) {
  UrlReseau r;
  const size_t sep = u.find("://");
  if (sep == std::string_view::npos) return std::nullopt;
  r.Schema = std::string(u.substr(0, sep));
  if (r.Schema != "http" && r.Schema != "ftp") return std::nullopt;
  r.Port = r.Schema == "http" ? 80 : 21;
  u.remove_prefix(sep + 3);
  const size_t barre = u.find('/');
  std::string_view autorite = u.substr(0, barre);
  r.Chemin = barre == std::string_view::npos ? "/" : std::string(u.substr(barre));
  if (const size_t at = autorite.rfind('@'); at != std::string_view::npos) {
    const std::string_view id = autorite.substr(0, at);
    const size_t dp = id.find(':');
    r.Utilisateur = std::string(id.substr(0, dp));
    if (dp != std::string_view::npos) r.MotDePasse = std::string(id.substr(dp + 1));
    autorite.remove_prefix(at + 1);
  }
  if (const size_t dp = autorite.rfind(':'); dp != std::string_view::npos && autorite.find(']') == std::string_view::npos) {
    const std::string port(autorite.substr(dp + 1));
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int p = std::stoi(port);
    if (p < 1 || p > 65535) return std::nullopt;
    r.Port = static_cast<uint16_t>(p);
    autorite = autorite.substr(0, dp);
  }
  r.Hote = std::string(autorite);
  if (r.Hote.empty() || !SansRetourLigne(r.Chemin) || !SansRetourLigne(r.Hote) || !SansRetourLigne(r.Utilisateur) ||
      !SansRetourLigne(r.MotDePasse) || r.Chemin.find(' ') != std::string::npos)
    return std::nullopt;
  return r;
}

bool PosterHttp(const UrlReseau& url, std::string_view type, std::string_view corps, ReponseHttpClient& rep,
                std::string& erreur, size_t tailleMax, int delaiMs) {
  Socket s;
  if (!ConnecterHote(url.Hote, url.Port, delaiMs, s, erreur)) return false;
  std::string req = "POST " + url.Chemin + " HTTP/1.1\r\nHost: " + url.Hote + ":" + std::to_string(url.Port) +
                    "\r\nContent-Type: " + std::string(type) + "\r\nContent-Length: " + std::to_string(corps.size()) +
                    "\r\nConnection: close\r\n\r\n";
  req += corps;
  if (!Envoyer(s, req)) {
    erreur = "cannot send the request";
    return false;
  }
  std::string lu;
  char b[4096];
  ssize_t n;
  while ((n = ::recv(s.Fd(), b, sizeof b, 0)) > 0) {
    lu.append(b, static_cast<size_t>(n));
    if (lu.size() > tailleMax + 16384) {
      erreur = "answer too large";
      return false;
    }
  }
  if (n < 0) {
    erreur = "no complete answer: " + std::string(std::strerror(errno));
    return false;
  }
  const size_t fin = lu.find("\r\n\r\n");
  if (fin == std::string::npos || lu.compare(0, 5, "HTTP/") != 0 || lu.size() < 12) {
    erreur = "malformed answer";
    return false;
  }
  rep.Statut = std::atoi(lu.c_str() + 9);
  rep.Corps = lu.substr(fin + 4);
  // A declared length shorter than what came is honoured; a longer one means a cut answer.
  std::string entetes = lu.substr(0, fin);
  for (auto& c : entetes) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (const size_t cl = entetes.find("\r\ncontent-length:"); cl != std::string::npos) {
    const size_t lg = std::strtoull(entetes.c_str() + cl + 17, nullptr, 10);
    if (lg > rep.Corps.size()) {
      erreur = "answer cut short";
      return false;
    }
    rep.Corps.resize(lg);
  }
  if (rep.Corps.size() > tailleMax) {
    erreur = "answer too large";
    return false;
  }
  return true;
}

bool TelechargerFtp(const UrlReseau& url, const fs::path& cible, uint64_t tailleMax, std::string& erreur, int delaiMs) {
  Socket c;
  if (!ConnecterHote(url.Hote, url.Port, delaiMs, c, erreur)) return false;
  std::string tampon, texte;
  if (!Commande(c, tampon, "", 2, texte, erreur)) return false;
  const std::string utilisateur = url.Utilisateur.empty() ? "anonymous" : url.Utilisateur;
  if (!Envoyer(c, "USER " + utilisateur + "\r\n")) return false;
  const int code = LireReponseFtp(c, tampon, texte);
  if (code == 331) {
    if (!Commande(c, tampon, "PASS " + url.MotDePasse, 2, texte, erreur)) return false;
  } else if (code / 100 != 2) {
    erreur = "FTP: login refused \"" + texte + "\"";
    return false;
  }
  if (!Commande(c, tampon, "TYPE I", 2, texte, erreur)) return false;
  if (!Commande(c, tampon, "PASV", 2, texte, erreur)) return false;
  const size_t p = texte.find('(');
  unsigned h[6] = {};
  if (p == std::string::npos ||
      std::sscanf(texte.c_str() + p, "(%u,%u,%u,%u,%u,%u)", &h[0], &h[1], &h[2], &h[3], &h[4], &h[5]) != 6 || h[4] > 255 ||
      h[5] > 255) {
    erreur = "FTP: malformed passive answer";
    return false;
  }
  // The data connection goes where the control one goes.
  sockaddr_storage pair{};
  socklen_t lg = sizeof pair;
  ::getpeername(c.Fd(), reinterpret_cast<sockaddr*>(&pair), &lg);
  const uint16_t portDonnees = static_cast<uint16_t>(h[4] * 256 + h[5]);
  if (pair.ss_family == AF_INET)
    reinterpret_cast<sockaddr_in*>(&pair)->sin_port = htons(portDonnees);
  else
    reinterpret_cast<sockaddr_in6*>(&pair)->sin6_port = htons(portDonnees);
  Socket d;
  if (!Connecter(reinterpret_cast<sockaddr*>(&pair), lg, delaiMs, d, erreur)) return false;
  std::string chemin = url.Chemin;
  if (!Commande(c, tampon, "RETR " + chemin, 1, texte, erreur)) return false;

  const fs::path temp = cible.string() + ".partiel";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) {
      erreur = "cannot write \"" + temp.string() + "\"";
      return false;
    }
    uint64_t total = 0;
    char b[16384];
    ssize_t n;
    while ((n = ::recv(d.Fd(), b, sizeof b, 0)) > 0) {
      total += static_cast<uint64_t>(n);
      if (total > tailleMax) {
        f.close();
        fs::remove(temp);
        erreur = "file larger than announced";
        return false;
      }
      f.write(b, n);
    }
    if (n < 0 || !f) {
      f.close();
      fs::remove(temp);
      erreur = "download interrupted";
      return false;
    }
  }
  d = Socket();
  if (!Commande(c, tampon, "", 2, texte, erreur)) {
    fs::remove(temp);
    return false;
  }
  Envoyer(c, "QUIT\r\n");
  std::error_code ec;
  fs::rename(temp, cible, ec);
  if (ec) {
    erreur = ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::array<uint8_t, 32> HmacSha256(std::string_view cle, std::string_view message) {
  std::string k(cle);
  if (k.size() > 64) {
    const auto e = Sha256(k.data(), k.size());
    k.assign(reinterpret_cast<const char*>(e.data()), e.size());
  }
  k.resize(64, '\0');
  std::string interne(64, '\0'), externe(64, '\0');
  for (size_t i = 0; i < 64; ++i) {
    interne[i] = static_cast<char>(k[i] ^ 0x36);
    externe[i] = static_cast<char>(k[i] ^ 0x5c);
  }
  interne += message;
  const auto hi = Sha256(interne.data(), interne.size());
  externe.append(reinterpret_cast<const char*>(hi.data()), hi.size());
  const auto he = Sha256(externe.data(), externe.size());
  std::array<uint8_t, 32> r{};
  std::memcpy(r.data(), he.data(), 32);
  return r;
}


}  // namespace platform
