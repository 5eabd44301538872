#pragma once
// TCP and UDP sockets on the caller's io_context (the main loop), for the
// database-server link. Every callback runs on the loop's thread, one at a
// time; none of the operations blocks.
//
// A TCP connection reads continuously once started and hands each chunk it
// got to SurDonnees; Envoyer queues bytes and writes them in order. Any
// failure is reported once through SurErreur with the stage it happened at
// (the socket kinds the link's error event distinguishes), after which the
// connection is closed; a clean close by the peer is SurFerme. Callbacks may
// drop the last reference to the connection: the pending handlers keep it
// alive until they return.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace boost::asio {
class io_context;
}

namespace platform {

// Where a socket failed, in the order the link's error event numbers them.
enum class EtapeErreurSocket : uint8_t { General, Envoi, Reception, Connexion, Deconnexion, Acceptation, Resolution };

class ConnexionTcp : public std::enable_shared_from_this<ConnexionTcp> {
 public:
  struct Rappels {
    std::function<void()> SurConnecte;
    std::function<void(const uint8_t*, size_t)> SurDonnees;
    std::function<void(EtapeErreurSocket, int)> SurErreur;
    std::function<void()> SurFerme;
  };

  // Starts connecting; SurConnecte or SurErreur (Resolution, Connexion) follows.
  static std::shared_ptr<ConnexionTcp> Connecter(boost::asio::io_context& contexte, const std::string& adresse,
                                                 uint16_t port, Rappels rappels);
  ~ConnexionTcp();
  ConnexionTcp(const ConnexionTcp&) = delete;
  ConnexionTcp& operator=(const ConnexionTcp&) = delete;

  // For an accepted connection: installs the callbacks and starts reading.
  void Demarrer(Rappels rappels);
  void Envoyer(std::string octets);
  // Closes without calling back; pending sends are dropped.
  void Fermer();
  bool Ouverte() const;
  // Bytes queued and not yet taken by the socket.
  size_t EnAttente() const { return FEnAttente; }
  std::string AdresseDistante() const;
  uint16_t PortDistant() const;
  // Whether to enable TCP keep-alive probes on the socket.
  void SetKeepAlive(bool actif);

  struct Impl;
  explicit ConnexionTcp(std::unique_ptr<Impl> impl);

 private:
  friend class EcouteurTcp;
  void Lire();
  void EcrireSuivant();
  void Echouer(EtapeErreurSocket etape, int code);
  std::unique_ptr<Impl> FImpl;
  Rappels FRappels;
  size_t FEnAttente = 0;
  bool FEcritureEnCours = false;
};

class EcouteurTcp {
 public:
  using SurAcceptation = std::function<void(std::shared_ptr<ConnexionTcp>)>;
  explicit EcouteurTcp(boost::asio::io_context& contexte);
  ~EcouteurTcp();
  EcouteurTcp(const EcouteurTcp&) = delete;
  EcouteurTcp& operator=(const EcouteurTcp&) = delete;

  // Port 0 takes an ephemeral port (see Port()).
  bool Demarrer(const std::string& adresse, uint16_t port, SurAcceptation surAcceptation, std::string& erreur);
  void Arreter();
  bool Actif() const;
  uint16_t Port() const;

  struct Impl;

 private:
  void Accepter();
  std::shared_ptr<Impl> FImpl;
};

class SocketUdp {
 public:
  using SurDatagramme = std::function<void(std::string_view octets, const std::string& adresse, uint16_t port)>;
  explicit SocketUdp(boost::asio::io_context& contexte);
  ~SocketUdp();
  SocketUdp(const SocketUdp&) = delete;
  SocketUdp& operator=(const SocketUdp&) = delete;

  // Binds (port 0: ephemeral) with broadcast allowed and starts receiving;
  // datagrams longer than tailleMax are dropped unread.
  bool Ouvrir(const std::string& adresse, uint16_t port, size_t tailleMax, SurDatagramme surDatagramme,
              std::string& erreur);
  void Fermer();
  bool Ouvert() const;
  uint16_t Port() const;
  // False when the address is not a numeric IPv4/IPv6 address or the send failed at once.
  bool EnvoyerA(const std::string& adresse, uint16_t port, std::string_view octets);

  struct Impl;

 private:
  void Recevoir();
  std::shared_ptr<Impl> FImpl;
};

}  // namespace platform
