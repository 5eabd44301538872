#include "platform/SocketsIp.h"

#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <vector>

namespace platform {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using boost::system::error_code;

namespace {
constexpr size_t kTailleLecture = 64 * 1024;
constexpr size_t kTamponsParEcriture = 64;
constexpr size_t kOctetsParEcriture = 64 * 1024;

bool EstFinDeFlux(const error_code& ec) {
  return ec == asio::error::eof || ec == asio::error::connection_reset || ec == asio::error::broken_pipe;
}
}  // namespace

struct ConnexionTcp::Impl {
  explicit Impl(asio::io_context& c) : Socket(c), Resolveur(c) {}
  tcp::socket Socket;
  tcp::resolver Resolveur;
  std::array<uint8_t, kTailleLecture> Tampon{};
  std::deque<std::string> File;
  // Leading entries of File being written.
  size_t EnVol = 0;
  bool Connectee = false;
  bool Ferme = false;
};

ConnexionTcp::ConnexionTcp(std::unique_ptr<Impl> impl) : FImpl(std::move(impl)) {}
ConnexionTcp::~ConnexionTcp() { Fermer(); }

std::shared_ptr<ConnexionTcp> ConnexionTcp::Connecter(asio::io_context& contexte, const std::string& adresse,
                                                      uint16_t port, Rappels rappels) {
  auto c = std::make_shared<ConnexionTcp>(std::make_unique<Impl>(contexte));
  c->FRappels = std::move(rappels);
  c->FImpl->Resolveur.async_resolve(
      adresse, std::to_string(port), [c](const error_code& ec, tcp::resolver::results_type res) {
        if (c->FImpl->Ferme) return;
        if (ec) return c->Echouer(EtapeErreurSocket::Resolution, ec.value());
        asio::async_connect(c->FImpl->Socket, res, [c](const error_code& ec2, const tcp::endpoint&) {
          if (c->FImpl->Ferme) return;
          if (ec2) return c->Echouer(EtapeErreurSocket::Connexion, ec2.value());
          error_code ignore;
          c->FImpl->Socket.set_option(tcp::no_delay(true), ignore);
          c->FImpl->Connectee = true;
          if (c->FRappels.SurConnecte) c->FRappels.SurConnecte();
          if (!c->FImpl->Ferme) {
            c->Lire();
            c->EcrireSuivant();
          }
        });
      });
  return c;
}

void ConnexionTcp::Demarrer(Rappels rappels) {
  FRappels = std::move(rappels);
  error_code ec;
  FImpl->Socket.set_option(tcp::no_delay(true), ec);
  FImpl->Connectee = true;
  Lire();
  EcrireSuivant();
}

void ConnexionTcp::Lire() {
  auto self = shared_from_this();
  FImpl->Socket.async_read_some(asio::buffer(FImpl->Tampon), [self](const error_code& ec, size_t n) {
    if (self->FImpl->Ferme) return;
    if (ec) {
      if (EstFinDeFlux(ec)) {
        self->Fermer();
        if (self->FRappels.SurFerme) self->FRappels.SurFerme();
        return;
      }
      return self->Echouer(EtapeErreurSocket::Reception, ec.value());
    }
    if (self->FRappels.SurDonnees) self->FRappels.SurDonnees(self->FImpl->Tampon.data(), n);
    if (!self->FImpl->Ferme) self->Lire();
  });
}

void ConnexionTcp::Envoyer(std::string octets) {
  if (FImpl->Ferme || octets.empty()) return;
  FEnAttente += octets.size();
  FImpl->File.push_back(std::move(octets));
  if (FImpl->Socket.is_open()) EcrireSuivant();
}

void ConnexionTcp::EcrireSuivant() {
  if (FEcritureEnCours || FImpl->File.empty() || FImpl->Ferme) return;
  if (!FImpl->Connectee) return;  // the connection handler writes
  // Small queued pieces go in one gathered write: a stream of small frames is
  // then a few system calls, not one each. Past kOctetsParEcriture a piece
  // goes alone, so that on one thread reads keep pace with writes and the
  // bytes are read back while still in the cache. A deque's elements stay in
  // place while others are appended.
  std::vector<asio::const_buffer> morceaux;
  size_t octets = 0;
  for (size_t i = 0; i < FImpl->File.size() && morceaux.size() < kTamponsParEcriture; ++i) {
    if (!morceaux.empty() && octets + FImpl->File[i].size() > kOctetsParEcriture) break;
    morceaux.push_back(asio::buffer(FImpl->File[i]));
    octets += FImpl->File[i].size();
  }
  FImpl->EnVol = morceaux.size();
  FEcritureEnCours = true;
  auto self = shared_from_this();
  asio::async_write(FImpl->Socket, morceaux, [self](const error_code& ec2, size_t ecrits) {
    self->FEcritureEnCours = false;
    if (self->FImpl->Ferme) return;
    if (ec2) return self->Echouer(EtapeErreurSocket::Envoi, ec2.value());
    self->FEnAttente -= ecrits;
    for (; self->FImpl->EnVol; --self->FImpl->EnVol) self->FImpl->File.pop_front();
    self->EcrireSuivant();
  });
}

void ConnexionTcp::Echouer(EtapeErreurSocket etape, int code) {
  Fermer();
  if (FRappels.SurErreur) FRappels.SurErreur(etape, code);
}

void ConnexionTcp::Fermer() {
  if (!FImpl || FImpl->Ferme) return;
  FImpl->Ferme = true;
  FImpl->File.clear();
  FEnAttente = 0;
  error_code ec;
  FImpl->Resolveur.cancel();
  FImpl->Socket.shutdown(tcp::socket::shutdown_both, ec);
  FImpl->Socket.close(ec);
}

bool ConnexionTcp::Ouverte() const { return !FImpl->Ferme && FImpl->Socket.is_open(); }

std::string ConnexionTcp::AdresseDistante() const {
  error_code ec;
  auto e = FImpl->Socket.remote_endpoint(ec);
  return ec ? std::string() : e.address().to_string();
}

uint16_t ConnexionTcp::PortDistant() const {
  error_code ec;
  auto e = FImpl->Socket.remote_endpoint(ec);
  return ec ? 0 : e.port();
}

void ConnexionTcp::SetKeepAlive(bool actif) {
  error_code ec;
  FImpl->Socket.set_option(asio::socket_base::keep_alive(actif), ec);
}

// ---- listener

struct EcouteurTcp::Impl {
  explicit Impl(asio::io_context& c) : Contexte(c), Accepteur(c) {}
  asio::io_context& Contexte;
  tcp::acceptor Accepteur;
  SurAcceptation Rappel;
  bool Actif = false;
};

EcouteurTcp::EcouteurTcp(asio::io_context& contexte) : FImpl(std::make_shared<Impl>(contexte)) {}
EcouteurTcp::~EcouteurTcp() { Arreter(); }

bool EcouteurTcp::Demarrer(const std::string& adresse, uint16_t port, SurAcceptation surAcceptation,
                           std::string& erreur) {
  Arreter();
  error_code ec;
  auto ip = asio::ip::make_address(adresse, ec);
  if (ec) {
    erreur = "adresse invalide : " + adresse;
    return false;
  }
  tcp::endpoint point(ip, port);
  FImpl->Accepteur.open(point.protocol(), ec);
  if (!ec) FImpl->Accepteur.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) FImpl->Accepteur.bind(point, ec);
  if (!ec) FImpl->Accepteur.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    erreur = ec.message();
    FImpl->Accepteur.close(ec);
    return false;
  }
  FImpl->Rappel = std::move(surAcceptation);
  FImpl->Actif = true;
  Accepter();
  return true;
}

void EcouteurTcp::Accepter() {
  std::weak_ptr<Impl> faible = FImpl;
  auto impl = std::make_unique<ConnexionTcp::Impl>(FImpl->Contexte);
  auto* socket = &impl->Socket;
  auto connexion = std::make_shared<ConnexionTcp>(std::move(impl));
  FImpl->Accepteur.async_accept(*socket, [this, faible, connexion](const error_code& ec) {
    auto i = faible.lock();
    if (!i || !i->Actif) return;
    if (!ec && i->Rappel) i->Rappel(connexion);
    if (i->Actif) Accepter();
  });
}

void EcouteurTcp::Arreter() {
  if (!FImpl->Actif) return;
  FImpl->Actif = false;
  error_code ec;
  FImpl->Accepteur.close(ec);
}

bool EcouteurTcp::Actif() const { return FImpl->Actif; }

uint16_t EcouteurTcp::Port() const {
  error_code ec;
  auto e = FImpl->Accepteur.local_endpoint(ec);
  return ec ? 0 : e.port();
}

// ---- UDP

struct SocketUdp::Impl {
  explicit Impl(asio::io_context& c) : Socket(c) {}
  udp::socket Socket;
  std::vector<uint8_t> Tampon;
  udp::endpoint Source;
  SurDatagramme Rappel;
  bool Ouvert = false;
};

SocketUdp::SocketUdp(asio::io_context& contexte) : FImpl(std::make_shared<Impl>(contexte)) {}
SocketUdp::~SocketUdp() { Fermer(); }

bool SocketUdp::Ouvrir(const std::string& adresse, uint16_t port, size_t tailleMax, SurDatagramme surDatagramme,
                       std::string& erreur) {
  Fermer();
  error_code ec;
  auto ip = asio::ip::make_address(adresse, ec);
  if (ec) {
    erreur = "adresse invalide : " + adresse;
    return false;
  }
  udp::endpoint point(ip, port);
  FImpl->Socket.open(point.protocol(), ec);
  if (!ec) FImpl->Socket.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) FImpl->Socket.set_option(asio::socket_base::broadcast(true), ec);
  if (!ec) FImpl->Socket.bind(point, ec);
  if (ec) {
    erreur = ec.message();
    FImpl->Socket.close(ec);
    return false;
  }
  // One byte more than allowed tells an oversized datagram from a full one.
  FImpl->Tampon.assign(tailleMax + 1, 0);
  FImpl->Rappel = std::move(surDatagramme);
  FImpl->Ouvert = true;
  Recevoir();
  return true;
}

void SocketUdp::Recevoir() {
  std::weak_ptr<Impl> faible = FImpl;
  FImpl->Socket.async_receive_from(asio::buffer(FImpl->Tampon), FImpl->Source,
                                   [this, faible](const error_code& ec, size_t n) {
                                     auto i = faible.lock();
                                     if (!i || !i->Ouvert) return;
                                     if (!ec && n < i->Tampon.size() && i->Rappel) {
                                       std::string_view v(reinterpret_cast<const char*>(i->Tampon.data()), n);
                                       i->Rappel(v, i->Source.address().to_string(), i->Source.port());
                                     }
                                     if (i->Ouvert) Recevoir();
                                   });
}

void SocketUdp::Fermer() {
  if (!FImpl->Ouvert) return;
  FImpl->Ouvert = false;
  error_code ec;
  FImpl->Socket.close(ec);
}

bool SocketUdp::Ouvert() const { return FImpl->Ouvert; }

uint16_t SocketUdp::Port() const {
  error_code ec;
  auto e = FImpl->Socket.local_endpoint(ec);
  return ec ? 0 : e.port();
}

bool SocketUdp::EnvoyerA(const std::string& adresse, uint16_t port, std::string_view octets) {
  if (!FImpl->Ouvert) return false;
  error_code ec;
  auto ip = asio::ip::make_address(adresse, ec);
  if (ec) return false;
  // Datagrams are small: a synchronous send on a non-full socket does not wait.
  FImpl->Socket.send_to(asio::buffer(octets.data(), octets.size()), udp::endpoint(ip, port), 0, ec);
  return !ec;
}

}  // namespace platform
