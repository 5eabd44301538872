#pragma once
// HTTP/1.1 transport over Boost.Beast, run on the caller's io_context (the
// main thread's event loop). Beast parses requests; answers are framed here
// (status line, headers, Content-Length, Connection) and sent with one
// gathered write, which costs a good deal less than Beast's serializer on
// small answers; a large file's body follows from its descriptor with
// sendfile. It owns sockets, parsing with size limits,
// keep-alive, pipelining (requests of one connection are answered in order)
// and time-outs; it knows nothing of routing or handlers. Requests are handed
// to one synchronous callback, on the io_context's thread.
//
// Errors answered here, before any handler sees the request: a malformed
// request 400, an HTTP/1.1 request without one Host (or any with two) 400, a
// request line plus headers over the limit 431, a body over the limit (the
// route's, asked once the header is read) 413 before the body is read, an
// Expect other than "100-continue" 417, a transfer coding other than "chunked" 400 or 501, a chunk-size
// line or a trailer over the header limit 431; each closes the connection
// after the answer. A parser exception answers like a parse error: one
// request never stops the listener. Beyond the connection cap, or beyond its
// address's share of it, a new client gets 503 at once. A body whose bytes
// would take the requests in flight past their budget, all addresses
// together or its own address's, gets 503 with Retry-After before it is read.
// A client that does not send its first request line and headers within the
// header delay of its connection, or does not finish a request within the
// read delay, or stays idle between requests longer than the idle delay, is
// disconnected; the lingering close after a
// last answer has one deadline. "Expect: 100-continue" is answered once the
// header is accepted. Draining (at the program's stop) answers the requests
// under way, then closes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boost::asio {
class io_context;
}

namespace platform {

class FichierOuvertHttp;

struct HttpEntete {
  std::string Nom;
  std::string Valeur;
};

// Case-insensitive lookup among headers; nullptr when absent.
const std::string* ChercherEntete(const std::vector<HttpEntete>& entetes, std::string_view nom);

// A request's body received into a file: unnamed, open for reading.
class CorpsFichierHttp {
 public:
  explicit CorpsFichierHttp(int ADescripteur) : FDescripteur(ADescripteur) {}
  ~CorpsFichierHttp();
  CorpsFichierHttp(const CorpsFichierHttp&) = delete;
  CorpsFichierHttp& operator=(const CorpsFichierHttp&) = delete;

  int Descripteur() const { return FDescripteur; }
  uint64_t Taille() const { return FTaille; }
  // Up to ATaille bytes from APosition: the count (0 past the end), -1 on error.
  int64_t Lire(uint64_t APosition, void* AOctets, size_t ATaille) const;
  // Appends, for the transport: false with errno on failure.
  bool Ajouter(const void* AOctets, size_t ATaille);

 private:
  int FDescripteur;
  uint64_t FTaille = 0;
};

struct HttpRequete {
  std::string Methode;  // as sent, e.g. "GET"
  std::string Cible;    // request target, raw (path and query, still percent-encoded)
  int Version = 11;     // 10 or 11
  std::vector<HttpEntete> Entetes;
  std::string Corps;
  // The body when it went to a file (Corps is then empty).
  std::shared_ptr<const CorpsFichierHttp> CorpsFichier;
  std::string AdressePair;  // textual address of the TCP peer
  uint16_t PortPair = 0;
  bool GarderConnexion = true;

  const std::string* Entete(std::string_view nom) const { return ChercherEntete(Entetes, nom); }
};

struct HttpReponse {
  int Statut = 200;
  std::vector<HttpEntete> Entetes;  // Content-Length, Connection, Transfer-Encoding are the transport's
  std::string Corps;  // handed in empty, over the storage of the connection's last body
  // A large file's body, sent from its descriptor with sendfile (Corps then
  // empty). Its last byte goes only once the file is seen unchanged: one
  // written to during the send never reaches the client whole.
  std::shared_ptr<const FichierOuvertHttp> Fichier;
  bool Fermer = false;  // close the connection after this answer
  // Keep it open even when the request did not ask (not while draining).
  bool Garder = false;
  bool SansCorps = false;  // HEAD: headers only, Content-Length kept
  // Strings of a connection's earlier answers' headers, handed back by the
  // transport with each answer: Ajouter refills them before it allocates.
  std::vector<HttpEntete> EntetesLibres;

  void Ajouter(std::string_view nom, std::string_view valeur);
};

struct HttpLimites {
  size_t TailleEntetes = 16 * 1024;         // request line and headers
  size_t TailleCorps = 32 * 1024 * 1024;    // body
  uint32_t DelaiLectureMs = 20000;          // to receive a whole request once it started
  uint32_t DelaiInactiviteMs = 60000;       // between two requests of a keep-alive connection
  uint32_t DelaiEcritureMs = 60000;
  uint32_t DelaiFermetureMs = 5000;         // the whole lingering close after a last answer
  size_t NombreMaxConnexions = 10000;       // beyond it a new client gets 503 and is closed
  size_t NombreMaxConnexionsParAdresse = 1000;  // the same, for the connections of one peer address
  // From the connection's accept to its first request's last header line;
  // a later request's header from its first byte. Silent connections thus
  // hold a place for this long at most.
  uint32_t DelaiEnteteMs = 20000;
  // The bodies that the requests in flight may hold, counted from their
  // announced length (a chunked one from its limit), all together and per
  // peer address.
  size_t TailleMaxCorpsEnCours = 128u * 1024 * 1024;
  size_t TailleMaxCorpsEnCoursParAdresse = 64u * 1024 * 1024;
};

using HttpGestionnaire = std::function<void(const HttpRequete&, HttpReponse&)>;
// What a route takes of a body: at most Limite bytes (never above
// HttpLimites::TailleCorps), and whether they go to a file as they arrive
// (only where the listener has a body folder).
struct HttpCorpsPermis {
  size_t Limite;
  bool EnFichier = false;
  HttpCorpsPermis(size_t ALimite, bool AEnFichier = false) : Limite(ALimite), EnFichier(AEnFichier) {}
  bool operator==(const HttpCorpsPermis&) const = default;
};
// The body one request may carry, from its method, raw target and announced
// length (none for a chunked body), asked once its header is read and only
// when it announces a body.
using HttpLimiteCorps = std::function<HttpCorpsPermis(std::string_view AMethode, std::string_view ACible,
                                                      std::optional<uint64_t> ALongueur)>;

// True when a header may be sent as it is: its name a token, its value free
// of CR, LF and NUL. The listener drops the others.
bool EnteteHttpSure(std::string_view nom, std::string_view valeur);

// The reason phrase of a status ("Not Found"); "Unknown" for others.
std::string_view TexteStatutHttp(int statut);

// Parses one request from bytes with the listener's parser and limits:
// 0 when a whole request was read (AConsomme bytes of AOctets), 400, 413,
// 431 or 501 for refused input as the listener answers it, -1 when bytes are
// missing.
int AnalyserRequeteHttp(std::string_view AOctets, const HttpLimites& ALimites, HttpRequete& ARequete, size_t& AConsomme,
                        const HttpLimiteCorps& ALimiteCorps = nullptr);

class HttpEcouteur {
 public:
  HttpEcouteur(boost::asio::io_context& contexte, HttpLimites limites, HttpGestionnaire gestionnaire);
  ~HttpEcouteur();
  HttpEcouteur(const HttpEcouteur&) = delete;
  HttpEcouteur& operator=(const HttpEcouteur&) = delete;

  // Binds and starts accepting; port 0 takes an ephemeral port (see Port()).
  bool Demarrer(const std::string& adresse, uint16_t port, std::string& erreur);
  // Stops accepting and closes every open connection.
  void Arreter();
  // Stops accepting, closes the idle connections and answers the requests
  // under way, each connection closed after its answer; AFin is told once,
  // when the last connection is gone or at the deadline (the rest closed).
  void Drainer(uint32_t ADelaiMs, std::function<void()> AFin);
  void SurLimiteCorps(HttpLimiteCorps ALimite);
  // The folder where bodies sent to a file are written (none: every body in
  // memory). Files of an earlier run's that kept a name are removed.
  void SetDossierCorps(const std::string& ADossier);
  bool Actif() const;
  uint16_t Port() const;
  size_t NombreConnexions() const;
  // The body bytes the requests in flight hold now (see HttpLimites).
  size_t TailleCorpsEnCours() const;
  const HttpLimites& Limites() const;
  // Told of every client refused at the connection cap (for the journals).
  void SurConnexionRefusee(std::function<void()> ASignal);
  // True for a peer address that speaks for many clients (a trusted proxy):
  // its connections and bodies count only against the caps of all
  // addresses, never against a share of its own. Asked at each accept.
  void SurAdresseSansPart(std::function<bool(const std::string&)> ASansPart);

  struct Impl;  // transport internals, defined in the .cpp

 private:
  std::shared_ptr<Impl> FImpl;
};

}  // namespace platform
