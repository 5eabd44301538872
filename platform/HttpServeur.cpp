#include "platform/HttpServeur.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
// After Asio's public headers, which they rely on.
#include <boost/asio/detail/reactor.hpp>
#include <boost/asio/detail/reactor_op.hpp>

#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <new>
#include <optional>
#include <set>
#include <strings.h>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/BoucleEvenements.h"
#include "platform/HttpFichiers.h"

namespace platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

const std::string* ChercherEntete(const std::vector<HttpEntete>& entetes, std::string_view nom) {
  for (const auto& e : entetes)
    if (e.Nom.size() == nom.size() && strncasecmp(e.Nom.data(), nom.data(), nom.size()) == 0) return &e.Valeur;
  return nullptr;
}

CorpsFichierHttp::~CorpsFichierHttp() { ::close(FDescripteur); }

int64_t CorpsFichierHttp::Lire(uint64_t APosition, void* AOctets, size_t ATaille) const {
  if (APosition >= FTaille) return 0;
  ATaille = static_cast<size_t>(std::min<uint64_t>(ATaille, FTaille - APosition));
  ssize_t n;
  do n = ::pread(FDescripteur, AOctets, ATaille, static_cast<off_t>(APosition));
  while (n < 0 && errno == EINTR);
  return n;
}

bool CorpsFichierHttp::Ajouter(const void* AOctets, size_t ATaille) {
  const char* o = static_cast<const char*>(AOctets);
  while (ATaille > 0) {
    const ssize_t n = ::write(FDescripteur, o, ATaille);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    o += n;
    ATaille -= static_cast<size_t>(n);
    FTaille += static_cast<uint64_t>(n);
  }
  return true;
}

namespace {
// The bytes a header name may hold (a token: visible ASCII but separators),
// as a table: every header of every answer is checked, and searching the
// separators for each byte cost more than framing the answer.
constexpr std::array<bool, 256> kOctetsJeton = [] {
  std::array<bool, 256> t{};
  for (int c = 0x21; c < 0x7F; ++c) t[static_cast<size_t>(c)] = true;
  for (const char c : std::string_view("()<>@,;:\\\"/[]?={}")) t[static_cast<unsigned char>(c)] = false;
  return t;
}();
}  // namespace

namespace {
// Writes v over s, keeping its storage: appending to an emptied string takes
// a plainer path than assign, and these run for every request.
void Remplir(std::string& s, std::string_view v) {
  s.clear();
  s.append(v);
}

constexpr uint64_t kUns = 0x0101010101010101ull;
// Not zero when a byte of the word is.
constexpr uint64_t OctetNul(uint64_t m) { return (m - kUns) & ~m & (kUns << 7); }
}  // namespace

bool EnteteHttpSure(std::string_view nom, std::string_view valeur) {
  if (nom.empty()) return false;
  // Without a branch per byte: headers are short, checked for every answer,
  // and seldom refused. The name four bytes a turn: names are tens of bytes,
  // and a turn per byte cost more in counting than in looking up.
  bool sure = true;
  const auto* o = reinterpret_cast<const unsigned char*>(nom.data());
  size_t i = 0;
  for (; i + 4 <= nom.size(); i += 4)
    sure &= kOctetsJeton[o[i]] & kOctetsJeton[o[i + 1]] & kOctetsJeton[o[i + 2]] & kOctetsJeton[o[i + 3]];
  for (; i < nom.size(); ++i) sure &= kOctetsJeton[o[i]];
  const size_t n = valeur.size();
  if (n < 8) {
    for (const char c : valeur) sure &= (c != '\r') & (c != '\n') & (c != '\0');
    return sure;
  }
  // The value a word at a time (the compiler does not vectorise the byte
  // loop), the last word overlapping the one before: a word holds CR, LF or
  // NUL when it, or its xor with that byte repeated, has a zero byte.
  uint64_t refus = 0;
  auto verifier = [&](size_t i) {
    uint64_t m;
    std::memcpy(&m, valeur.data() + i, sizeof m);
    refus |= OctetNul(m) | OctetNul(m ^ (kUns * '\r')) | OctetNul(m ^ (kUns * '\n'));
  };
  for (size_t i = 0; i + 8 <= n; i += 8) verifier(i);
  verifier(n - 8);
  return sure && refus == 0;
}

void HttpReponse::Ajouter(std::string_view nom, std::string_view valeur) {
  if (EntetesLibres.empty()) {
    Entetes.push_back({std::string(nom), std::string(valeur)});
    return;
  }
  HttpEntete& e = EntetesLibres.back();
  Remplir(e.Nom, nom);
  Remplir(e.Valeur, valeur);
  Entetes.push_back(std::move(e));
  EntetesLibres.pop_back();
}

std::string_view TexteStatutHttp(int statut) {
  const auto s = http::obsolete_reason(static_cast<http::status>(statut));
  return s.empty() ? std::string_view("Unknown") : std::string_view(s.data(), s.size());
}

namespace {

class Session;

}  // namespace

struct HttpEcouteur::Impl {
  asio::io_context& Contexte;
  HttpLimites Limites;
  HttpGestionnaire Gestionnaire;
  std::function<void()> SignalRefus;
  // A peer that speaks for many clients (a trusted proxy): no share of its own.
  std::function<bool(const std::string&)> SansPart;
  std::optional<tcp::acceptor> Accepteur;
  // Waits before accepting again after a failed accept (out of descriptors):
  // re-arming at once would spin the main loop until one is freed.
  asio::steady_timer PauseAcceptation{Contexte};
  std::set<std::shared_ptr<Session>> Sessions;
  // The open connections of each peer address, and the body bytes the
  // requests in flight hold, in all and per address (see HttpLimites). An
  // address leaves the map with its last connection; each connection keeps
  // its address's entry, which stays where it is meanwhile, so a body is
  // counted and given back without a look-up.
  struct ParAdresse {
    size_t Connexions = 0;
    size_t Corps = 0;
  };
  std::unordered_map<std::string, ParAdresse> Adresses;
  size_t CorpsEnCours = 0;
  uint16_t PortLocal = 0;
  HttpLimiteCorps LimiteCorps;
  // Where bodies sent to a file go; none: all in memory.
  std::string DossierCorps;
  uint64_t CorpsNommes = 0;  // numbers the named ones (see OuvrirCorpsFichier)
  // Draining: no new client, each request under way answered then closed,
  // FinDrainage told once when the last connection goes or at the deadline.
  bool Drainage = false;
  std::function<void()> FinDrainage;
  asio::steady_timer DelaiDrainage{Contexte};

  Impl(asio::io_context& c, HttpLimites l, HttpGestionnaire g)
      : Contexte(c), Limites(l), Gestionnaire(std::move(g)) {}
  void Accepter(const std::shared_ptr<Impl>& moi);
  void Prendre(tcp::socket socket, const std::shared_ptr<Impl>& moi);
  void FermerTout();
  void Drainer(uint32_t ADelaiMs, std::function<void()> AFin);
  void SessionFinie(const std::shared_ptr<Session>& s);
  void DrainageFini();
  // False, nothing taken, when ATaille bytes more would pass a budget.
  // AAdresse: the entry of an address with its own share (see SansPart),
  // null for one without.
  bool ReserverCorps(ParAdresse* AAdresse, size_t ATaille);
  void RendreCorps(ParAdresse* AAdresse, size_t ATaille);
  // A new body file in DossierCorps, or null (errno set).
  std::shared_ptr<CorpsFichierHttp> OuvrirCorpsFichier();
};

namespace {

int StatutPourErreur(const beast::error_code& ec) {
  // The body's file could not be written (see CorpsRequete).
  if (ec.category() == boost::system::generic_category()) return 503;
  if (ec == http::error::header_limit) return 431;
  if (ec == http::error::body_limit || ec == http::error::buffer_overflow) return 413;
  if (ec.category() == http::make_error_code(http::error::end_of_stream).category()) {
    if (ec == http::error::end_of_stream || ec == http::error::partial_message) return 0;
    return 400;
  }
  return 0;  // socket errors, time-outs: nothing to answer
}

// Beast bounds the request line and headers only: a chunk-size line (with
// its extensions) or a trailer is held, unconsumed, until its line end comes.
// Those held bytes count against the header limit, or one connection could
// grow the process without end.
template <class Analyseur>
bool RetenueExcessive(const Analyseur& analyseur, size_t retenus, const HttpLimites& limites) {
  return analyseur.is_header_done() && retenus > limites.TailleEntetes;
}

// Offers bytes to the parser. Beast throws on a field too long for its
// storage (std::length_error) and on memory exhaustion: the refusal is
// answered as for a parse error, never thrown into the event loop.
template <class Analyseur>
size_t Offrir(Analyseur& analyseur, asio::const_buffer octets, beast::error_code& ec,
              int& statut) {
  statut = 0;
  try {
    return analyseur.put(octets, ec);
  } catch (const std::length_error&) {
    statut = 431;
  } catch (...) {
    statut = 400;
  }
  return 0;
}

// The parser decodes "chunked" alone; other transfer codings are refused
// rather than guessed at, since a front proxy that reads the body's end
// differently could slip a second request inside the first. Without
// "chunked" last the body's length is unknown (400); a coding we do not
// decode before it is 501.
int StatutPourCodageTransfert(const HttpRequete& r) {
  const std::string* te = r.Entete("Transfer-Encoding");
  if (!te) return 0;
  auto rogner = [](std::string_view v) {
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return v;
  };
  const std::string_view tout = rogner(*te);
  const size_t virgule = tout.rfind(',');
  const std::string_view derniere = rogner(virgule == std::string_view::npos ? tout : tout.substr(virgule + 1));
  if (derniere.size() != 7 || strncasecmp(derniere.data(), "chunked", 7) != 0) return 400;
  return virgule == std::string_view::npos ? 0 : 501;
}

// HTTP/1.1 names its host once; a second Host (or none in 1.1) leaves the
// virtual host to whoever reads the request, a proxy or us.
template <class Entetes>
bool HoteValide(const Entetes& entetes, unsigned version) {
  const size_t n = entetes.count(http::field::host);
  return version >= 11 ? n == 1 : n <= 1;
}

// Checks what the header alone decides, before the body is read: the host
// and the body's size against the route's limit (the parser then counts a
// chunked body against it). 0, or the refusal's status.
// ACorps, when given, gets the bytes the body may take: its announced length,
// or the limit of a chunked one (0 without a body); AEnFichier whether the
// route sends them to a file.
template <class Analyseur>
int VerifierEntete(Analyseur& analyseur, const HttpLimiteCorps& limiteCorps, const HttpLimites& limites,
                   size_t* ACorps = nullptr, bool* AEnFichier = nullptr) {
  if (ACorps) *ACorps = 0;
  if (AEnFichier) *AEnFichier = false;
  const auto& tete = analyseur.get();
  if (!HoteValide(tete, tete.version())) return 400;
  const auto longueur = analyseur.content_length();
  if (!analyseur.chunked() && (!longueur || *longueur == 0)) return 0;
  size_t limite = limites.TailleCorps;
  if (limiteCorps) {
    const auto m = tete.method_string();
    const auto c = tete.target();
    const HttpCorpsPermis permis =
        limiteCorps(std::string_view(m.data(), m.size()), std::string_view(c.data(), c.size()),
                    longueur ? std::optional<uint64_t>(*longueur) : std::nullopt);
    limite = std::min(limite, permis.Limite);
    if (AEnFichier) *AEnFichier = permis.EnFichier;
  }
  if (longueur && *longueur > limite) return 413;
  analyseur.body_limit(limite);
  if (ACorps) *ACorps = longueur ? static_cast<size_t>(*longueur) : limite;
  return 0;
}

// The peer's address as text, an IPv4-mapped one in its IPv4 form; empty
// when the socket no longer has a peer.
std::string AdressePair(const tcp::socket& ASocket, uint16_t* APort = nullptr) {
  beast::error_code ec;
  const auto ep = ASocket.remote_endpoint(ec);
  if (ec) return {};
  auto adresse = ep.address();
  if (adresse.is_v6() && adresse.to_v6().is_v4_mapped())
    adresse = asio::ip::make_address_v4(asio::ip::v4_mapped, adresse.to_v6());
  if (APort) *APort = ep.port();
  return adresse.to_string();
}

// sendfile has no MSG_NOSIGNAL: to a peer gone it raises SIGPIPE, whose
// default ends the process. The signal is blocked on this thread for the
// call, and one it raised is taken back before the mask is restored.
ssize_t SendfileSansSignal(int socket, int fichier, off_t* position, size_t taille) {
  sigset_t tube, ancien;
  sigemptyset(&tube);
  sigaddset(&tube, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &tube, &ancien);
  const ssize_t n = ::sendfile(socket, fichier, position, taille);
  const int erreur = errno;
  if (n < 0 && erreur == EPIPE) {
    const timespec aucun{};
    ::sigtimedwait(&tube, nullptr, &aucun);
  }
  pthread_sigmask(SIG_SETMASK, &ancien, nullptr);
  errno = erreur;
  return n;
}

// 1xx, 204 and 304 answers never carry a body nor its length.
bool CorpsPermis(int statut) { return statut >= 200 && statut != 204 && statut != 304; }

bool NomEgal(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Status line and headers: the handler's headers (framing ones excepted,
// unsafe ones dropped), then Content-Length and Connection as HTTP/1.0 and
// 1.1 expect them. A HEAD answer keeps the length of the body it omits.
// Then ACorps, a small body sent with them. Written over t, whose storage a
// connection keeps from one answer to the next.
void TeteReponse(const HttpReponse& r, int version, bool garder, std::string& t, std::string_view ACorps) {
  using namespace std::string_view_literals;
  const std::string_view raison = TexteStatutHttp(r.Statut);
  // Sized once for the most it may take (numbers of 20 digits at most), then
  // cut to what it took: an append per piece checked the room every time.
  size_t taille = 9 + 20 + 1 + raison.size() + 2 + 16 + 20 + 2 + 24 + 2 + ACorps.size();
  for (const auto& e : r.Entetes) taille += e.Nom.size() + e.Valeur.size() + 4;
  t.resize(taille);
  char* const debut = t.data();
  char* p = debut;
  auto mettre = [&p](std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    p += s.size();
  };
  mettre(version == 10 ? "HTTP/1.0 "sv : "HTTP/1.1 "sv);
  p = std::to_chars(p, p + 20, r.Statut).ptr;
  *p++ = ' ';
  mettre(raison);
  mettre("\r\n"sv);
  for (const auto& e : r.Entetes) {
    if (NomEgal(e.Nom, "Content-Length") || NomEgal(e.Nom, "Connection") || NomEgal(e.Nom, "Transfer-Encoding")) continue;
    if (!EnteteHttpSure(e.Nom, e.Valeur)) continue;
    mettre(e.Nom);
    mettre(": "sv);
    mettre(e.Valeur);
    mettre("\r\n"sv);
  }
  if (CorpsPermis(r.Statut)) {
    mettre("Content-Length: "sv);
    const uint64_t longueur = r.Fichier ? r.Fichier->Infos().Taille : r.Corps.size();
    p = std::to_chars(p, p + 20, longueur).ptr;
    mettre("\r\n"sv);
  }
  if (version == 10 && garder) mettre("Connection: keep-alive\r\n"sv);
  if (version != 10 && !garder) mettre("Connection: close\r\n"sv);
  mettre("\r\n"sv);
  if (!ACorps.empty()) mettre(ACorps);  // an empty view may hold no address for memcpy
  t.resize(static_cast<size_t>(p - debut));
}

// One plain send, as Asio's write_some reports it: the count, or the error
// with nothing sent.
size_t EnvoyerOctets(int ASocket, const char* AOctets, size_t ATaille, beast::error_code& AErreur) {
  const ssize_t n = ::send(ASocket, AOctets, ATaille, MSG_NOSIGNAL);
  if (n >= 0) {
    AErreur = beast::error_code();
    return static_cast<size_t>(n);
  }
  AErreur = beast::error_code(errno, asio::error::get_system_category());
  return 0;
}

// Reads what the socket holds, up to the buffer's size, without waiting:
// the count, 0 at the peer's close, -1 with errno. AVide tells whether the
// kernel reported nothing left behind, neither bytes nor a close (TCP_INQ,
// once asked for on the socket, AInq): the next read would only be refused.
// Without AInq, a plain read, which reports nothing of the kind.
ssize_t LireSocket(int ASocket, asio::mutable_buffer ATampon, bool AInq, bool& AVide) {
  AVide = false;
  ssize_t n;
  if (!AInq) {
    do n = ::recv(ASocket, ATampon.data(), ATampon.size(), MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    return n;
  }
  iovec morceau{ATampon.data(), ATampon.size()};
  alignas(cmsghdr) char controle[CMSG_SPACE(sizeof(int))];
  msghdr m{};
  m.msg_iov = &morceau;
  m.msg_iovlen = 1;
  m.msg_control = controle;
  m.msg_controllen = sizeof controle;
  do n = ::recvmsg(ASocket, &m, MSG_DONTWAIT);
  while (n < 0 && errno == EINTR);
  if (n <= 0) return n;
  for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c))
    if (c->cmsg_level == SOL_TCP && c->cmsg_type == TCP_CM_INQ) {
      int reste = 0;
      std::memcpy(&reste, CMSG_DATA(c), sizeof reste);
      AVide = reste == 0;
    }
  return n;
}

// Asio keeps private what the close's watch below needs: its reactor's epoll
// descriptor, the events a socket is registered for, and those of the
// wake-up being handled. An explicit instantiation may name private members
// (access is not checked there); each is taken through one, and a later
// Asio that renames them fails to build here rather than misbehave.
template <class Etiquette, typename Etiquette::Type AMembre>
struct Prise {
  friend typename Etiquette::Type Membre(Etiquette) { return AMembre; }
};
using EtatDescripteur = asio::detail::epoll_reactor::descriptor_state;
static_assert(std::is_same_v<asio::detail::reactor, asio::detail::epoll_reactor>, "the watch below is epoll's");
struct DescripteurEpoll {
  using Type = int asio::detail::epoll_reactor::*;
  friend Type Membre(DescripteurEpoll);
};
struct EvenementsInscrits {
  using Type = uint32_t EtatDescripteur::*;
  friend Type Membre(EvenementsInscrits);
};
struct EvenementsDuReveil {
  using Type = unsigned int asio::detail::scheduler_operation::*;
  friend Type Membre(EvenementsDuReveil);
};
template struct Prise<DescripteurEpoll, &asio::detail::epoll_reactor::epoll_fd_>;
template struct Prise<EvenementsInscrits, &EtatDescripteur::registered_events_>;
template struct Prise<EvenementsDuReveil, &asio::detail::scheduler_operation::task_result_>;

// The events of the epoll wake-up whose operations the reactor is performing
// on this descriptor (it keeps them in the descriptor's queued operation,
// a private base: the C-style cast is the one that may reach it).
uint32_t EvenementsDuReveilEnCours(EtatDescripteur* AEtat) {
  return ((asio::detail::scheduler_operation*)AEtat)->*Membre(EvenementsDuReveil{});
}

// Asio keeps a socket's registration in its reactor protected; the reads of
// a connection are queued there directly (see LectureReacteur).
struct AccesSocket : tcp::socket {
  static asio::detail::reactor::per_descriptor_data& Enregistrement(tcp::socket& ASocket) {
    return (ASocket.*&AccesSocket::impl_).get_implementation().reactor_data_;
  }
};

// Registers the socket for the peer's close as well (EPOLLRDHUP): a close that
// arrives with a request is then told by the wake-up that reports them both,
// and reads can be plain. False when the kernel or the registration refuses;
// the reads then ask TCP_INQ what they leave behind. Asio's own later changes
// to the registration (waiting for room to write) start from the events
// recorded here, so they keep it.
bool SuivreFermeturePair(asio::detail::reactor& AReacteur, tcp::socket& ASocket) {
  EtatDescripteur* etat = AccesSocket::Enregistrement(ASocket);
  if (!etat) return false;
  uint32_t& inscrits = etat->*Membre(EvenementsInscrits{});
  if (inscrits == 0) return false;
  epoll_event ev{};
  ev.events = inscrits | EPOLLRDHUP;
  ev.data.ptr = etat;
  if (::epoll_ctl(AReacteur.*Membre(DescripteurEpoll{}), EPOLL_CTL_MOD, ASocket.native_handle(), &ev) != 0) return false;
  inscrits = ev.events;
  return true;
}

// The read a connection waits on between requests, queued on the loop's
// reactor as Asio queues its own. Asio's asynchronous read tries the socket
// once before it waits; after a read that left the socket empty that try is
// refused, one system call per request, and a wait for readiness instead
// re-arms the socket in the kernel, which costs as much. This read skips the
// first try when told the socket is known empty (FSauterEssai): any byte or
// close arriving after that read makes epoll report the socket again (it is
// registered edge-triggered) and the reactor then performs this read, which
// is queued before the loop looks at epoll again. Every later try reads.
class LectureReacteur final : public asio::detail::reactor_op {
 public:
  using Suite = void (*)(void* ASession, const beast::error_code& AErreur, size_t ALu, bool AVide);

  explicit LectureReacteur(Suite ASuite) : reactor_op(beast::error_code(), &Effectuer, &Achever), FSuite(ASuite) {}

  // Queues the read into ATampon; ASession is kept alive until it completes.
  // AFermetureSuivie: the socket is registered for the peer's close (see
  // SuivreFermeturePair), else its reads ask TCP_INQ.
  void Lancer(asio::detail::reactor& AReacteur, tcp::socket& ASocket, asio::mutable_buffer ATampon,
              std::shared_ptr<void> ASession, bool ASauterEssai, bool AFermetureSuivie) {
    ec_ = beast::error_code();
    bytes_transferred_ = 0;
    FTampon = ATampon;
    FSocket = ASocket.native_handle();
    FEtat = AccesSocket::Enregistrement(ASocket);
    FFermetureSuivie = AFermetureSuivie;
    FSession = std::move(ASession);
    FVide = false;
    FLuDansLancer = false;
    FSauterEssai = ASauterEssai;
    FDansLancer = true;
    AReacteur.start_op(asio::detail::reactor::read_op, FSocket, AccesSocket::Enregistrement(ASocket), this, false, true);
    // Single-threaded loop: the read, queued or posted, has not run since.
    FDansLancer = false;
    FSauterEssai = false;
  }

 private:
  static status Effectuer(reactor_op* AOp) {
    auto* o = static_cast<LectureReacteur*>(AOp);
    if (o->FDansLancer && o->FSauterEssai) return not_done;
    const ssize_t n = LireSocket(o->FSocket, o->FTampon, !o->FFermetureSuivie, o->FVide);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return not_done;
    // Performed for an epoll wake-up: a read short of its buffer left the
    // socket empty unless that wake-up reported the peer's close, which no
    // later wake-up would report again. Bytes or a close that came after it
    // make epoll report the socket anew.
    if (o->FFermetureSuivie && n > 0 && !o->FDansLancer)
      o->FVide = static_cast<size_t>(n) < o->FTampon.size() && !(EvenementsDuReveilEnCours(o->FEtat) & EPOLLRDHUP);
    if (n < 0) o->ec_ = beast::error_code(errno, asio::error::get_system_category());
    else if (n == 0) o->ec_ = asio::error::eof;
    else o->bytes_transferred_ = static_cast<size_t>(n);
    // A read done at once is handled later, after the loop may have looked
    // at epoll: its emptiness then proves nothing.
    o->FLuDansLancer = o->FDansLancer;
    return done;
  }

  // AProprietaire null: the loop is destroyed with the read still queued.
  static void Achever(void* AProprietaire, asio::detail::operation* AOp, const beast::error_code&, size_t) {
    auto* o = static_cast<LectureReacteur*>(AOp);
    std::shared_ptr<void> session = std::move(o->FSession);
    if (!AProprietaire) return;
    // The session may queue this read again before its values are used.
    const beast::error_code erreur = o->ec_;
    o->FSuite(session.get(), erreur, o->bytes_transferred_, o->FVide && !o->FLuDansLancer);
  }

  Suite FSuite;
  asio::mutable_buffer FTampon;
  int FSocket = -1;
  EtatDescripteur* FEtat = nullptr;
  std::shared_ptr<void> FSession;
  bool FFermetureSuivie = false;
  bool FVide = false;
  bool FSauterEssai = false;
  bool FDansLancer = false;
  bool FLuDansLancer = false;
};

// Storage for one request's parsed start line and header fields, kept by
// its connection: the parser allocates each field apart, and a request's few
// allocations cost as much as parsing it. Bumped, never freed piecemeal (but
// the last block), emptied when the connection's next request begins; what
// does not fit goes to the heap as before.
class AreneRequete {
 public:
  void* Prendre(size_t ATaille, size_t AAlignement) {
    const size_t debut = (FUtilise + AAlignement - 1) & ~(AAlignement - 1);
    if (debut < sizeof FOctets && ATaille <= sizeof FOctets - debut) {
      FUtilise = debut + ATaille;
      return FOctets + debut;
    }
    return ::operator new(ATaille);
  }
  void Rendre(void* ABloc, size_t ATaille) noexcept {
    char* const p = static_cast<char*>(ABloc);
    if (p < FOctets || p >= FOctets + sizeof FOctets) return ::operator delete(ABloc);
    if (p + ATaille == FOctets + FUtilise) FUtilise = static_cast<size_t>(p - FOctets);
  }
  // Only once nothing taken from it is in use.
  void Vider() { FUtilise = 0; }

 private:
  alignas(std::max_align_t) char FOctets[4096];
  size_t FUtilise = 0;
};

template <class T>
struct AllocateurArene {
  using value_type = T;
  AreneRequete* Arene;
  explicit AllocateurArene(AreneRequete* AArene) noexcept : Arene(AArene) {}
  template <class U>
  AllocateurArene(const AllocateurArene<U>& AAutre) noexcept : Arene(AAutre.Arene) {}
  T* allocate(size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "the storage and the heap align to max_align_t");
    return static_cast<T*>(Arene->Prendre(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* p, size_t n) noexcept { Arene->Rendre(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const AllocateurArene<U>& AAutre) const noexcept {
    return Arene == AAutre.Arene;
  }
};

// A request's body: its bytes in memory, as Beast's string body keeps them,
// or, once the connection gives it a file (after the header, before the
// first byte of the body), written there as the parser hands them over.
struct CorpsRequete {
  struct value_type {
    std::string Octets;
    std::shared_ptr<CorpsFichierHttp> Fichier;
    bool EnFichier = false;  // still set once the file is let go: nothing more is taken
  };

  class reader {
   public:
    template <bool isRequest, class Fields>
    explicit reader(http::header<isRequest, Fields>&, value_type& ACorps) : FCorps(ACorps) {}

    void init(const boost::optional<std::uint64_t>& ALongueur, beast::error_code& ec) {
      ec = {};
      if (!ALongueur || FCorps.EnFichier) return;
      if (*ALongueur > FCorps.Octets.max_size()) {
        ec = http::error::buffer_overflow;
        return;
      }
      FCorps.Octets.reserve(beast::detail::clamp(*ALongueur));
    }

    template <class ConstBufferSequence>
    std::size_t put(const ConstBufferSequence& AOctets, beast::error_code& ec) {
      ec = {};
      const size_t n = beast::buffer_bytes(AOctets);
      if (FCorps.EnFichier) {
        for (const auto b : beast::buffers_range_ref(AOctets))
          if (!FCorps.Fichier || !FCorps.Fichier->Ajouter(b.data(), b.size())) {
            ec = boost::system::errc::make_error_code(
                static_cast<boost::system::errc::errc_t>(FCorps.Fichier ? errno : EBADF));
            return 0;
          }
        return n;
      }
      if (n > FCorps.Octets.max_size() - FCorps.Octets.size()) {
        ec = http::error::buffer_overflow;
        return 0;
      }
      for (const auto b : beast::buffers_range_ref(AOctets))
        FCorps.Octets.append(static_cast<const char*>(b.data()), b.size());
      return n;
    }

    void finish(beast::error_code& ec) { ec = {}; }

   private:
    value_type& FCorps;
  };
};

using AnalyseurConnexion = http::request_parser<CorpsRequete, AllocateurArene<char>>;

// One connection. The keep-alive loop runs synchronously while the socket
// has data and room: bytes already read are parsed first, then the socket is
// read without blocking, the answer is written without blocking, and only
// when the socket would block does the session wait on the event loop. A
// burst of pipelined requests yields to other connections every few
// requests, and recursion never grows.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(tcp::socket socket, std::weak_ptr<HttpEcouteur::Impl> proprietaire, const HttpLimites& limites)
      : FFlux(std::move(socket)),
        FDelaiEcriture(FFlux.get_executor()),
        FEcheance(FFlux.get_executor()),
        FProprietaire(std::move(proprietaire)), FLimites(limites),
        FReacteur(asio::use_service<asio::detail::reactor>(asio::query(FFlux.get_executor(), asio::execution::context))) {
    beast::error_code ec;
    FAdresse = AdressePair(FFlux.socket(), &FPort);
    FAccepte = MaintenantGrossier();
    FRequete.AdressePair = FAdresse;
    FRequete.PortPair = FPort;
    FFlux.socket().set_option(tcp::no_delay(true), ec);
    FFlux.socket().non_blocking(true, ec);
    // Each read then tells whether it left the socket empty: by the wake-up
    // it answers, or else by what the kernel says it left.
    FFermetureSuivie = SuivreFermeturePair(FReacteur, FFlux.socket());
    const int oui = 1;
    FInq = !FFermetureSuivie &&
           ::setsockopt(FFlux.socket().native_handle(), IPPROTO_TCP, TCP_INQ, &oui, sizeof oui) == 0;
  }

  void Demarrer() { Boucle(); }

  // A connection refused at the cap: a short 503, written if the socket
  // takes it at once, then closed.
  static void RefuserSature(tcp::socket& socket) {
    static constexpr std::string_view kReponse =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\nRetry-After: 5\r\n"
        "Content-Length: 20\r\nConnection: close\r\n\r\nService Unavailable\n";
    beast::error_code ec;
    socket.non_blocking(true, ec);
    socket.write_some(asio::buffer(kReponse.data(), kReponse.size()), ec);
    socket.shutdown(tcp::socket::shutdown_both, ec);
    socket.close(ec);
  }

  // Draining: a connection idle between requests goes now; one under way
  // is closed after its answer.
  void Drainer() {
    FGarder = false;
    if (FInactive) Terminer();
  }

  const std::string& Adresse() const { return FAdresse; }
  // Whether the connection counts in its address's share.
  bool Part() const { return FPart; }
  // AAdresse: its address's entry, null when it has no share.
  void SetPart(HttpEcouteur::Impl::ParAdresse* AAdresse) {
    FPart = AAdresse != nullptr;
    FParAdresse = AAdresse;
  }

  void Fermer() {
    RendreCorps();
    // The entry may go with the connection.
    FParAdresse = nullptr;
    LacherCorpsFichier();
    FFerme = true;
    FEcheance.cancel();
    FDelaiEcriture.cancel();
    beast::error_code ec;
    FFlux.socket().shutdown(tcp::socket::shutdown_both, ec);
    FFlux.close();
  }

 private:
  enum class Lecture { Complete, Attendre, Fini };
  using Horloge = std::chrono::steady_clock;

  // Every entry from the event loop goes through Boucle or Lu: whatever
  // escapes one connection closes that connection only. Back from the event
  // loop by any other way than its read, the loop may have taken the
  // socket's readiness.
  void Boucle() {
    FSocketVide = false;
    FVideCertain = false;
    Executer();
  }

  void Executer() {
    try {
      Tourner();
    } catch (...) {
      Terminer();
    }
  }

  // The queued read is done; AVide: the kernel reported the socket empty
  // after it, and the loop has not looked at epoll since.
  static void Lu(void* ASession, const beast::error_code& ec, size_t n, bool AVide) {
    auto* self = static_cast<Session*>(ASession);
    self->FInactive = false;
    self->FAttenteLecture = false;
    if (ec || n == 0) return self->Terminer();
    self->FTampon.commit(n);
    self->NoterLecture(n, AVide);
    self->Executer();
  }

  // After a read: whether the socket is empty, exactly when the kernel says
  // so, else guessed from a read that filled less than its buffer.
  void NoterLecture(size_t n, bool AVide) {
    FSocketVide = AVide || (!FInq && n < kTailleLecture);
    FVideCertain = AVide;
    FToursALecture = BoucleEvenements::ToursImbriques();
  }

  void Tourner() {
    for (int tour = 0; !FFerme; ++tour) {
      if (tour == 16) {
        // Let the other connections in; come back through the loop.
        asio::post(FFlux.get_executor(), [self = shared_from_this()] { self->Boucle(); });
        return;
      }
      const Lecture l = LireRequete();
      if (l == Lecture::Fini) return;
      if (l == Lecture::Attendre) return Attendre();
      if (!Repondre()) return;  // an asynchronous write or the close goes on
    }
  }

  void NouvelAnalyseur() {
    FAnalyseur.reset();
    FArene.Vider();
    FAnalyseur.emplace(std::piecewise_construct, std::make_tuple(), std::make_tuple(AllocateurArene<char>(&FArene)));
    FAnalyseur->header_limit(static_cast<std::uint32_t>(std::min<size_t>(FLimites.TailleEntetes, UINT32_MAX)));
    FAnalyseur->body_limit(FLimites.TailleCorps);
    // The parser stops after the header, which is checked before any body.
    FAnalyseur->eager(false);
    FEnteteVerifiee = false;
  }

  // Once the header is parsed: refused (status) or accepted, then an
  // announced body is asked for when the client waits for our word.
  int ApresEntete(HttpEcouteur::Impl& proprietaire) {
    FEnteteVerifiee = true;
    FAnalyseur->eager(true);
    size_t corps = 0;
    bool enFichier = false;
    if (const int refus = VerifierEntete(*FAnalyseur, proprietaire.LimiteCorps, FLimites, &corps, &enFichier))
      return refus;
    // The body's bytes are counted before any is read, so that what all
    // clients send at once stays within the budgets.
    if (corps > 0) {
      if (!proprietaire.ReserverCorps(FParAdresse, corps)) return 503;
      FCorpsReserve = corps;
      if (enFichier && !proprietaire.DossierCorps.empty()) {
        auto& c = FAnalyseur->get().body();
        c.EnFichier = true;
        c.Fichier = proprietaire.OuvrirCorpsFichier();
        if (!c.Fichier) return 503;
      }
    }
    const auto& tete = FAnalyseur->get();
    const auto attente = tete.find(http::field::expect);
    if (attente == tete.end() || tete.version() < 11) return 0;
    if (!NomEgal(std::string_view(attente->value().data(), attente->value().size()), "100-continue")) return 417;
    if (FTampon.size() == 0 && !FAnalyseur->is_done()) {
      static constexpr std::string_view kContinuer = "HTTP/1.1 100 Continue\r\n\r\n";
      beast::error_code ec;
      // A client that does not get it sends its body after a pause anyway.
      FFlux.socket().write_some(asio::buffer(kContinuer.data(), kContinuer.size()), ec);
    }
    return 0;
  }

  // Parses what was read, reads more while the socket has it.
  Lecture LireRequete() {
    for (;;) {
      if (FTampon.size() > 0) {
        if (!FAnalyseur) NouvelAnalyseur();
        if (!FDebut) FDebut = MaintenantGrossier();
        beast::error_code ec;
        int refus = 0;
        const size_t n = Offrir(*FAnalyseur, FTampon.data(), ec, refus);
        if (refus) {
          Refuser(refus);
          return Lecture::Fini;
        }
        FTampon.consume(n);
        if (!ec && !FEnteteVerifiee && FAnalyseur->is_header_done()) {
          auto proprietaire = FProprietaire.lock();
          const int refusEntete = proprietaire ? ApresEntete(*proprietaire) : 400;
          if (refusEntete) {
            Refuser(refusEntete);
            return Lecture::Fini;
          }
          if (!FAnalyseur->is_done() && FTampon.size() > 0) continue;
        }
        if (!ec && FAnalyseur->is_done()) return Lecture::Complete;
        if (ec && ec != http::error::need_more) {
          Refuser(ec);
          return Lecture::Fini;
        }
        if (RetenueExcessive(*FAnalyseur, FTampon.size(), FLimites)) {
          Refuser(431);
          return Lecture::Fini;
        }
      }
      // The last read left the socket empty: a client that waits for our
      // answer before its next request has sent nothing since, so reading
      // again would only be refused.
      if (FSocketVide) return Lecture::Attendre;
      bool vide = false;
      const ssize_t n = LireSocket(FFlux.socket().native_handle(), FTampon.prepare(kTailleLecture), FInq, vide);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        FVideCertain = true;  // a refused read proves it
        FToursALecture = BoucleEvenements::ToursImbriques();
        return Lecture::Attendre;
      }
      if (n <= 0) {
        // The client left; a request cut short gets no answer.
        Terminer();
        return Lecture::Fini;
      }
      FTampon.commit(static_cast<size_t>(n));
      NoterLecture(static_cast<size_t>(n), vide);
    }
  }

  // Idle between requests: the idle delay; within a request: what is left of
  // the read delay. The read queued on the reactor skips its first try when
  // this handler's last read proved the socket empty and no turn of the loop
  // ran inside it since (a request handler may turn the loop while it waits,
  // and that turn may have taken the socket's readiness).
  void Attendre() {
    Horloge::time_point echeance = FDebut
                                       ? *FDebut + std::chrono::milliseconds(FLimites.DelaiLectureMs)
                                       : MaintenantGrossier() + std::chrono::milliseconds(FLimites.DelaiInactiviteMs);
    // The header has its own, shorter deadline: from the accept for the
    // first request, so that a connection that never speaks goes soon, and
    // from its first byte for a later one.
    if (!FAnalyseur || !FAnalyseur->is_header_done()) {
      const std::optional<Horloge::time_point> debutEntete = FRequetesLues == 0 ? std::optional(FAccepte) : FDebut;
      if (debutEntete) echeance = std::min(echeance, *debutEntete + std::chrono::milliseconds(FLimites.DelaiEnteteMs));
    }
    ArmerEcheance(echeance);
    FInactive = !FDebut && FTampon.size() == 0;
    FAttenteLecture = true;
    const bool vide = FVideCertain && FToursALecture == BoucleEvenements::ToursImbriques();
    FLecture.Lancer(FReacteur, FFlux.socket(), FTampon.prepare(kTailleLecture), shared_from_this(), vide, FFermetureSuivie);
  }

  // The time a request's read and the idle wait count from, read twice per
  // request: the clock's last tick, a few milliseconds old at most, which
  // costs no read of the counter. The deadlines are seconds long, and the
  // timer that enforces them checks the precise clock.
  static Horloge::time_point MaintenantGrossier() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return Horloge::time_point(std::chrono::duration_cast<Horloge::duration>(std::chrono::seconds(t.tv_sec) +
                                                                             std::chrono::nanoseconds(t.tv_nsec)));
  }

  // The read deadline is one timer that is moved only when it must fire
  // sooner; one that fires early, the deadline having moved on meanwhile,
  // is set again for it. Moving a timer for every request costs more than
  // the request's own reading.
  void ArmerEcheance(Horloge::time_point AEcheance) {
    FLimiteLecture = AEcheance;
    if (FEcheanceArmee && FEcheanceA <= AEcheance) return;
    FEcheanceArmee = true;
    FEcheanceA = AEcheance;
    FEcheance.expires_at(AEcheance);
    FEcheance.async_wait([faible = weak_from_this()](beast::error_code ec) {
      auto self = faible.lock();
      if (ec || !self || self->FFerme) return;
      self->FEcheanceArmee = false;
      if (!self->FAttenteLecture) return;
      if (Horloge::now() >= self->FLimiteLecture) return self->Terminer();
      self->ArmerEcheance(self->FLimiteLecture);
    });
  }

  void Refuser(const beast::error_code& ec) {
    const int statut = StatutPourErreur(ec);
    Refuser(statut == 0 ? 400 : statut);
  }

  void Refuser(int statut) {
    // No more of the body is read: its bytes leave the budgets now, not
    // at the end of the lingering close, and its file goes.
    RendreCorps();
    LacherCorpsFichier();
    HttpReponse r;
    r.Statut = statut;
    r.Fermer = true;
    r.Ajouter("Content-Type", "text/plain; charset=utf-8");
    if (statut == 503) r.Ajouter("Retry-After", "5");
    r.Corps = std::string(TexteStatutHttp(statut)) + "\n";
    if (Ecrire(std::move(r), 11, false)) Fin();
  }

  // Handles the parsed request; true when the answer is written and the loop may go on.
  bool Repondre() {
    auto proprietaire = FProprietaire.lock();
    if (!proprietaire) {
      Terminer();
      return false;
    }
    auto& brute = FAnalyseur->get();
    // The connection's request is filled anew: its target's and its header
    // list's storage serve the next request instead of being allocated again.
    HttpRequete& requete = FRequete;
    Remplir(requete.Methode, std::string_view(brute.method_string().data(), brute.method_string().size()));
    Remplir(requete.Cible, std::string_view(brute.target().data(), brute.target().size()));
    requete.Version = static_cast<int>(brute.version());
    requete.Entetes.clear();
    requete.Entetes.reserve(static_cast<size_t>(std::distance(brute.begin(), brute.end())));
    for (const auto& champ : brute)
      requete.Entetes.push_back({std::string(champ.name_string()), std::string(champ.value())});
    requete.Corps = std::move(brute.body().Octets);
    if (brute.body().EnFichier) requete.CorpsFichier = std::move(brute.body().Fichier);
    // The peer's address and port are the connection's, set once.
    requete.GarderConnexion = brute.keep_alive() && !proprietaire->Drainage;
    FAnalyseur.reset();
    FDebut.reset();
    ++FRequetesLues;
    // A large body's read buffer goes back to the system with the request.
    if (FTampon.capacity() > kTamponGarde) FTampon.shrink_to_fit();
    if (const int refus = StatutPourCodageTransfert(requete)) {
      Refuser(refus);
      return false;
    }
    HttpReponse reponse;
    // The header list's storage of the previous answer serves this one.
    reponse.Entetes = std::move(FEntetesReponse);
    reponse.EntetesLibres = std::move(FEntetesLibres);
    // And the last body's storage, written by now: a handler that fills it in
    // place allocates nothing for a small body.
    reponse.Corps = std::move(FCorps);
    reponse.Corps.clear();
    try {
      proprietaire->Gestionnaire(requete, reponse);
    } catch (...) {
      // The handler layer answers its own failures; this is the last line.
      reponse = HttpReponse();
      reponse.Statut = 500;
      reponse.Ajouter("Content-Type", "text/plain; charset=utf-8");
      reponse.Corps = "Internal Server Error\n";
    }
    if (requete.Methode == "HEAD") reponse.SansCorps = true;
    const bool garder = requete.GarderConnexion || (reponse.Garder && !proprietaire->Drainage);
    // Nothing of a large request is kept for the next one.
    if (requete.Corps.capacity() > kTamponGarde) std::string().swap(requete.Corps);
    if (requete.CorpsFichier) requete.CorpsFichier.reset();
    RendreCorps();
    if (requete.Entetes.capacity() > kEntetesGardees) std::vector<HttpEntete>().swap(requete.Entetes);
    if (requete.Cible.capacity() > kTamponGarde) std::string().swap(requete.Cible);
    if (!Ecrire(std::move(reponse), requete.Version, garder)) return false;
    if (FGarder) return true;
    Fin();
    return false;
  }

  // Writes without blocking as far as the socket takes it; true when all is
  // written, false when an asynchronous write finishes the job.
  bool Ecrire(HttpReponse r, int version, bool garder) {
    FGarder = garder && !r.Fermer;
    const bool sansCorps = r.SansCorps || !CorpsPermis(r.Statut);
    // A small body follows the head in its buffer: one plain send costs the
    // kernel less than a gathered one, and the copy less than that.
    const bool joint = !sansCorps && !r.Fichier && !r.Corps.empty() && r.Corps.size() <= kCorpsJoint;
    TeteReponse(r, version, FGarder, FTete, joint ? std::string_view(r.Corps) : std::string_view());
    GarderEntetes(r);
    if (sansCorps) FCorps.clear();
    else FCorps = std::move(r.Corps);
    if (joint) FCorps.clear();  // its storage kept for the next answer
    FFichier = sansCorps ? nullptr : std::move(r.Fichier);
    FEnvoye = 0;
    FEnvoyeFichier = 0;
    FDernierOctetLu = false;
    beast::error_code ec;
    while (FEnvoye < FTete.size() + FCorps.size()) {
      // The head of a file's answer waits for the file's first bytes.
      const size_t n = FFichier         ? FFlux.socket().send(ResteAEnvoyer(), MSG_MORE, ec)
                       : FCorps.empty() ? EnvoyerOctets(FFlux.socket().native_handle(), FTete.data() + FEnvoye,
                                                        FTete.size() - FEnvoye, ec)
                                        : FFlux.socket().write_some(ResteAEnvoyer(), ec);
      if (ec) break;
      FEnvoye += n;
    }
    if (!ec && FFichier) return EnvoyerLeFichier(false);
    if (!ec) {
      LibererReponse();
      return true;
    }
    if (ec != asio::error::would_block && ec != asio::error::try_again) {
      Terminer();
      return false;
    }
    FFlux.expires_after(std::chrono::milliseconds(FLimites.DelaiEcritureMs));
    asio::async_write(FFlux, ResteAEnvoyer(), [self = shared_from_this()](beast::error_code e, size_t) {
      if (e) return self->Terminer();
      if (self->FFichier) {
        self->EnvoyerLeFichier(true);
        return;
      }
      self->LibererReponse();
      if (!self->FGarder) return self->Fin();
      self->Boucle();
    });
    return false;
  }

  enum class Envoi { Fini, Attendre, Echec };

  // A large file goes from its descriptor to the socket with sendfile: no
  // copy through the process, no buffer of its size. The served bytes must
  // stay those of the version the handler checked, so all but the last byte
  // are sent, the last one is read, and it goes only if the file is still
  // that version; otherwise the connection closes short of the announced
  // length and no client takes the answer for whole.
  Envoi EnvoyerFichier() {
    const int socket = FFlux.socket().native_handle();
    const uint64_t taille = FFichier->Infos().Taille;
    while (FEnvoyeFichier + 1 < taille) {
      off_t position = static_cast<off_t>(FEnvoyeFichier);
      const size_t morceau = static_cast<size_t>(std::min<uint64_t>(taille - 1 - FEnvoyeFichier, 1u << 30));
      const ssize_t n = SendfileSansSignal(socket, FFichier->Descripteur(), &position, morceau);
      if (n > 0) {
        FEnvoyeFichier += static_cast<uint64_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Envoi::Attendre;
      return Envoi::Echec;  // an error, or the file shrank
    }
    if (FEnvoyeFichier == taille) return Envoi::Fini;
    if (!FDernierOctetLu) {
      if (::pread(FFichier->Descripteur(), &FDernierOctet, 1, static_cast<off_t>(taille - 1)) != 1 ||
          !FFichier->Inchange())
        return Envoi::Echec;
      FDernierOctetLu = true;
    }
    for (;;) {
      const ssize_t n = ::send(socket, &FDernierOctet, 1, MSG_NOSIGNAL);
      if (n == 1) {
        FEnvoyeFichier = taille;
        return Envoi::Fini;
      }
      if (n < 0 && errno == EINTR) continue;
      return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Envoi::Attendre : Envoi::Echec;
    }
  }

  // Sends what the socket takes of the file, then waits for room; true when
  // all is sent at once (AAsynchrone: called from the loop, which then goes on).
  bool EnvoyerLeFichier(bool AAsynchrone) {
    Envoi e = Envoi::Echec;
    try {
      e = EnvoyerFichier();
    } catch (...) {
    }
    if (e == Envoi::Echec) {
      Terminer();
      return false;
    }
    if (e == Envoi::Fini) {
      LibererReponse();
      if (!AAsynchrone) return true;
      if (!FGarder) Fin();
      else Boucle();
      return false;
    }
    FDelaiEcriture.expires_after(std::chrono::milliseconds(FLimites.DelaiEcritureMs));
    FDelaiEcriture.async_wait([faible = weak_from_this()](beast::error_code ec) {
      if (auto self = faible.lock(); self && !ec) self->Terminer();
    });
    FFlux.socket().async_wait(tcp::socket::wait_write, [self = shared_from_this()](beast::error_code ec) {
      self->FDelaiEcriture.cancel();
      if (ec || self->FFerme) return self->Terminer();
      self->EnvoyerLeFichier(true);
    });
    return false;
  }

  // The header list and the headers' strings of an answer serve the next
  // one (see HttpReponse::EntetesLibres), but for large ones. Kept in
  // reverse, so that the next answer's headers, often the same, each find
  // the strings of their like.
  void GarderEntetes(HttpReponse& r) {
    if (r.EntetesLibres.capacity() > kEntetesGardees) std::vector<HttpEntete>().swap(r.EntetesLibres);
    for (auto e = r.Entetes.rbegin(); e != r.Entetes.rend(); ++e)
      if (r.EntetesLibres.size() < kEntetesGardees && e->Nom.capacity() + e->Valeur.capacity() <= kEnteteGardee)
        r.EntetesLibres.push_back(std::move(*e));
    FEntetesLibres = std::move(r.EntetesLibres);
    if (r.Entetes.capacity() > kEntetesGardees) return;
    r.Entetes.clear();
    FEntetesReponse = std::move(r.Entetes);
  }

  // A large answer's storage is not kept for the next one.
  void LibererReponse() {
    if (FCorps.capacity() > kTamponGarde) std::string().swap(FCorps);
    if (FTete.capacity() > kTamponGarde) std::string().swap(FTete);
    FFichier.reset();
  }

  std::array<asio::const_buffer, 2> ResteAEnvoyer() const {
    const size_t tete = std::min(FEnvoye, FTete.size());
    const size_t corps = FEnvoye - tete;
    return {asio::buffer(FTete.data() + tete, FTete.size() - tete), asio::buffer(FCorps.data() + corps, FCorps.size() - corps)};
  }

  // Last answer sent: half-close, then linger.
  void Fin() {
    beast::error_code ec;
    FFlux.socket().shutdown(tcp::socket::shutdown_send, ec);
    FFinVidange = Horloge::now() + std::chrono::milliseconds(FLimites.DelaiFermetureMs);
    Vidanger();
  }

  // Lingering close: reading what the client still sends keeps the kernel
  // from resetting the connection before it has read our last answer. A
  // second of silence ends it, and so does its deadline, however the client
  // trickles.
  void Vidanger() {
    FFlux.expires_at(std::min(Horloge::now() + std::chrono::milliseconds(1000), FFinVidange));
    FFlux.async_read_some(asio::buffer(FVidange), [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->Terminer();
      self->Vidanger();
    });
  }

  void Terminer() {
    Fermer();
    if (auto p = FProprietaire.lock()) p->SessionFinie(shared_from_this());
  }

  // The file of a body under way is closed: unnamed, it leaves nothing.
  void LacherCorpsFichier() {
    if (FAnalyseur) FAnalyseur->get().body().Fichier.reset();
  }

  // The bytes counted for the request's body go back to the budgets.
  void RendreCorps() {
    if (FCorpsReserve == 0) return;
    if (auto p = FProprietaire.lock()) p->RendreCorps(FParAdresse, FCorpsReserve);
    FCorpsReserve = 0;
  }

  static constexpr size_t kTamponGarde = 64 * 1024;
  static constexpr size_t kCorpsJoint = 2048;  // a body sent from the head's buffer
  static constexpr size_t kEntetesGardees = 64;
  static constexpr size_t kEnteteGardee = 1024;  // name and value
  static constexpr size_t kTailleLecture = 16384;

  beast::tcp_stream FFlux;
  beast::flat_buffer FTampon;
  AreneRequete FArene;  // before the parser, which it outlives
  std::optional<AnalyseurConnexion> FAnalyseur;
  std::optional<Horloge::time_point> FDebut;
  Horloge::time_point FAccepte;  // when the connection was taken
  uint64_t FRequetesLues = 0;
  size_t FCorpsReserve = 0;  // counted in the owner's budgets for the body under way
  bool FPart = true;
  HttpEcouteur::Impl::ParAdresse* FParAdresse = nullptr;  // see SetPart
  Horloge::time_point FFinVidange;
  HttpRequete FRequete;  // the request being answered
  std::string FTete;   // status line and headers of the answer being written
  std::string FCorps;  // its body
  std::vector<HttpEntete> FEntetesReponse;  // empty, kept for the next answer's headers
  std::vector<HttpEntete> FEntetesLibres;   // and their strings
  size_t FEnvoye = 0;  // bytes of FTete then FCorps already written
  std::shared_ptr<const FichierOuvertHttp> FFichier;  // or a file body, sent after FTete
  uint64_t FEnvoyeFichier = 0;
  char FDernierOctet = 0;
  bool FDernierOctetLu = false;
  asio::steady_timer FDelaiEcriture;
  // The read deadline (see ArmerEcheance): when the timer is set to fire,
  // and the deadline it enforces while a read is awaited.
  asio::steady_timer FEcheance;
  Horloge::time_point FEcheanceA;
  Horloge::time_point FLimiteLecture;
  bool FEcheanceArmee = false;
  bool FAttenteLecture = false;
  // The last read left the socket empty (FVideCertain: the kernel said so,
  // at FToursALecture), and the loop has not run since.
  bool FSocketVide = false;
  bool FVideCertain = false;
  uint64_t FToursALecture = 0;
  bool FInq = false;  // reads report what they leave behind
  bool FFermetureSuivie = false;  // registered for the peer's close
  std::weak_ptr<HttpEcouteur::Impl> FProprietaire;
  HttpLimites FLimites;
  std::string FAdresse;
  uint16_t FPort = 0;
  bool FGarder = true;
  bool FFerme = false;
  bool FEnteteVerifiee = false;
  bool FInactive = false;  // waiting for a next request, nothing of it read
  char FVidange[4096];
  asio::detail::reactor& FReacteur;
  LectureReacteur FLecture{&Session::Lu};
};

}  // namespace

int AnalyserRequeteHttp(std::string_view AOctets, const HttpLimites& ALimites, HttpRequete& ARequete, size_t& AConsomme,
                        const HttpLimiteCorps& ALimiteCorps) {
  http::request_parser<http::string_body> analyseur;
  analyseur.header_limit(static_cast<std::uint32_t>(std::min<size_t>(ALimites.TailleEntetes, UINT32_MAX)));
  analyseur.body_limit(ALimites.TailleCorps);
  analyseur.eager(false);
  AConsomme = 0;
  beast::error_code ec;
  bool enteteVerifiee = false;
  while (!analyseur.is_done()) {
    int refus = 0;
    const size_t n = Offrir(analyseur, asio::buffer(AOctets.data() + AConsomme, AOctets.size() - AConsomme), ec, refus);
    if (refus) return refus;
    AConsomme += n;
    if (!ec && !enteteVerifiee && analyseur.is_header_done()) {
      enteteVerifiee = true;
      analyseur.eager(true);
      if (const int r = VerifierEntete(analyseur, ALimiteCorps, ALimites)) return r;
      continue;
    }
    if (RetenueExcessive(analyseur, AOctets.size() - AConsomme, ALimites)) return 431;
    // Every byte was offered: the parser waits for bytes that are not there.
    // Offering the same bytes again breaks its contract (it asserts in a
    // chunk header).
    if (ec == http::error::need_more) return -1;
    if (ec) {
      const int statut = StatutPourErreur(ec);
      return statut ? statut : 400;
    }
    if (n == 0 && !analyseur.is_done()) return -1;
  }
  auto& brute = analyseur.get();
  ARequete = HttpRequete();
  ARequete.Methode = std::string(brute.method_string());
  ARequete.Cible = std::string(brute.target());
  ARequete.Version = static_cast<int>(brute.version());
  for (const auto& champ : brute) ARequete.Entetes.push_back({std::string(champ.name_string()), std::string(champ.value())});
  ARequete.Corps = std::move(brute.body());
  ARequete.GarderConnexion = brute.keep_alive();
  return StatutPourCodageTransfert(ARequete);
}

void HttpEcouteur::Impl::Accepter(const std::shared_ptr<Impl>& moi) {
  if (!Accepteur) return;
  std::weak_ptr<Impl> faible = moi;
  Accepteur->async_accept([faible](beast::error_code ec, tcp::socket socket) {
    auto p = faible.lock();
    if (!p || !p->Accepteur) return;
    if (ec == asio::error::operation_aborted) return;
    if (!ec) {
      // The next accept is armed before this client's first request runs.
      p->Accepter(p);
      p->Prendre(std::move(socket), p);
      return;
    }
    p->PauseAcceptation.expires_after(std::chrono::milliseconds(100));
    p->PauseAcceptation.async_wait([faible](beast::error_code attente) {
      auto q = faible.lock();
      if (!attente && q) q->Accepter(q);
    });
  });
}

void HttpEcouteur::Impl::Prendre(tcp::socket socket, const std::shared_ptr<Impl>& moi) {
  const std::string adresse = AdressePair(socket);
  const bool part = !SansPart || !SansPart(adresse);
  const auto dejaOuvertes = Adresses.find(adresse);
  if (Sessions.size() >= Limites.NombreMaxConnexions ||
      (part && dejaOuvertes != Adresses.end() &&
       dejaOuvertes->second.Connexions >= Limites.NombreMaxConnexionsParAdresse)) {
    if (SignalRefus) SignalRefus();
    Session::RefuserSature(socket);
    return;
  }
  try {
    auto s = std::make_shared<Session>(std::move(socket), moi, Limites);
    Sessions.insert(s);
    HttpEcouteur::Impl::ParAdresse* entree = nullptr;
    if (part) {
      entree = &Adresses[s->Adresse()];
      ++entree->Connexions;
    }
    s->SetPart(entree);
    s->Demarrer();
  } catch (...) {
    // Out of memory for one more connection: it alone is dropped.
  }
}

void HttpEcouteur::Impl::SessionFinie(const std::shared_ptr<Session>& s) {
  if (Sessions.erase(s) == 0) return;
  if (const auto it = Adresses.find(s->Adresse());
      s->Part() && it != Adresses.end() && --it->second.Connexions == 0 && it->second.Corps == 0)
    Adresses.erase(it);
  if (Drainage && Sessions.empty()) DrainageFini();
}

bool HttpEcouteur::Impl::ReserverCorps(ParAdresse* AAdresse, size_t ATaille) {
  if (ATaille > Limites.TailleMaxCorpsEnCours - std::min(CorpsEnCours, Limites.TailleMaxCorpsEnCours)) return false;
  if (AAdresse) {
    size_t& adresse = AAdresse->Corps;
    if (ATaille > Limites.TailleMaxCorpsEnCoursParAdresse - std::min(adresse, Limites.TailleMaxCorpsEnCoursParAdresse))
      return false;
    adresse += ATaille;
  }
  CorpsEnCours += ATaille;
  return true;
}

void HttpEcouteur::Impl::RendreCorps(ParAdresse* AAdresse, size_t ATaille) {
  size_t rendu = ATaille;
  if (AAdresse) {
    rendu = std::min(AAdresse->Corps, ATaille);
    AAdresse->Corps -= rendu;
  }
  CorpsEnCours -= std::min(CorpsEnCours, rendu);
}

namespace {
// A body file of a folder whose file system has no unnamed files is named
// so, and unlinked at once; one that a crash left named is removed when the
// folder is given again.
constexpr std::string_view kPrefixeCorpsNomme = "corps-";
constexpr std::string_view kSuffixeCorpsNomme = ".reception";
}  // namespace

std::shared_ptr<CorpsFichierHttp> HttpEcouteur::Impl::OuvrirCorpsFichier() {
  int fd = ::open(DossierCorps.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    for (int essai = 0; essai < 16 && fd < 0; ++essai) {
      const std::string nom = DossierCorps + "/" + std::string(kPrefixeCorpsNomme) + std::to_string(::getpid()) + "-" +
                              std::to_string(++CorpsNommes) + std::string(kSuffixeCorpsNomme);
      fd = ::open(nom.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd >= 0)
        ::unlink(nom.c_str());
      else if (errno != EEXIST)
        break;
    }
  }
  if (fd < 0) return nullptr;
  try {
    return std::make_shared<CorpsFichierHttp>(fd);
  } catch (...) {
    ::close(fd);
    return nullptr;
  }
}

void HttpEcouteur::Impl::Drainer(uint32_t ADelaiMs, std::function<void()> AFin) {
  PauseAcceptation.cancel();
  if (Accepteur) {
    beast::error_code ec;
    Accepteur->close(ec);
    Accepteur.reset();
  }
  Drainage = true;
  FinDrainage = std::move(AFin);
  DelaiDrainage.expires_after(std::chrono::milliseconds(ADelaiMs));
  DelaiDrainage.async_wait([this](beast::error_code ec) {
    if (!ec) DrainageFini();
  });
  const auto sessions = Sessions;  // an idle one leaves the set at once
  for (const auto& s : sessions) s->Drainer();
  if (Sessions.empty()) DrainageFini();
}

void HttpEcouteur::Impl::DrainageFini() {
  if (!Drainage) return;
  Drainage = false;
  DelaiDrainage.cancel();
  FermerTout();
  if (auto fin = std::move(FinDrainage)) {
    FinDrainage = nullptr;
    fin();
  }
}

void HttpEcouteur::Impl::FermerTout() {
  PauseAcceptation.cancel();
  DelaiDrainage.cancel();
  if (Accepteur) {
    beast::error_code ec;
    Accepteur->close(ec);
    Accepteur.reset();
  }
  auto sessions = std::move(Sessions);
  Sessions.clear();
  for (const auto& s : sessions) s->Fermer();
  Adresses.clear();
  CorpsEnCours = 0;
}

HttpEcouteur::HttpEcouteur(asio::io_context& contexte, HttpLimites limites, HttpGestionnaire gestionnaire)
    : FImpl(std::make_shared<Impl>(contexte, limites, std::move(gestionnaire))) {
  // Bodies and answers of megabytes are mapped apart, so that freeing them
  // gives the memory back: glibc's sliding threshold would otherwise keep
  // every such buffer in the heap once one was freed.
  static const bool kSeuilFixe = mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024) != 0;
  (void)kSeuilFixe;
}

HttpEcouteur::~HttpEcouteur() { FImpl->FermerTout(); }

bool HttpEcouteur::Demarrer(const std::string& adresse, uint16_t port, std::string& erreur) {
  Arreter();
  beast::error_code ec;
  const auto ip = asio::ip::make_address(adresse.empty() ? "0.0.0.0" : adresse, ec);
  if (ec) {
    erreur = "adresse invalide : " + adresse;
    return false;
  }
  tcp::endpoint ep(ip, port);
  tcp::acceptor a(FImpl->Contexte);
  if (a.open(ep.protocol(), ec) || a.set_option(asio::socket_base::reuse_address(true), ec) || a.bind(ep, ec) ||
      a.listen(asio::socket_base::max_listen_connections, ec)) {
    erreur = ec.message();
    return false;
  }
  FImpl->PortLocal = a.local_endpoint(ec).port();
  FImpl->Accepteur.emplace(std::move(a));
  FImpl->Accepter(FImpl);
  return true;
}

void HttpEcouteur::Arreter() {
  FImpl->Drainage = false;
  FImpl->FinDrainage = nullptr;
  FImpl->FermerTout();
}
void HttpEcouteur::Drainer(uint32_t ADelaiMs, std::function<void()> AFin) { FImpl->Drainer(ADelaiMs, std::move(AFin)); }
void HttpEcouteur::SurLimiteCorps(HttpLimiteCorps ALimite) { FImpl->LimiteCorps = std::move(ALimite); }
void HttpEcouteur::SetDossierCorps(const std::string& ADossier) {
  FImpl->DossierCorps = ADossier;
  if (ADossier.empty()) return;
  std::error_code ec;
  for (const auto& f : std::filesystem::directory_iterator(ADossier, ec)) {
    const std::string nom = f.path().filename().string();
    if (nom.starts_with(kPrefixeCorpsNomme) && nom.ends_with(kSuffixeCorpsNomme)) std::filesystem::remove(f.path(), ec);
  }
}
bool HttpEcouteur::Actif() const { return FImpl->Accepteur.has_value(); }
uint16_t HttpEcouteur::Port() const { return Actif() ? FImpl->PortLocal : 0; }
size_t HttpEcouteur::NombreConnexions() const { return FImpl->Sessions.size(); }
size_t HttpEcouteur::TailleCorpsEnCours() const { return FImpl->CorpsEnCours; }
const HttpLimites& HttpEcouteur::Limites() const { return FImpl->Limites; }
void HttpEcouteur::SurConnexionRefusee(std::function<void()> ASignal) { FImpl->SignalRefus = std::move(ASignal); }
void HttpEcouteur::SurAdresseSansPart(std::function<bool(const std::string&)> ASansPart) {
  FImpl->SansPart = std::move(ASansPart);
}

}  // namespace platform
