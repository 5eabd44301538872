#pragma once
// The HTTP server core: the server, its connections (one per request as the
// handlers see it) and the road of a request.
//
// What the rest of the system takes from this folder, by module:
//   ServeurHttp            TKxServeurHttp (hooks FSurEvenementPostSurCommunicationAvecServeur,
//                          FSurEvenementSurCommunicationAvecServeurFiltreChemin,
//                          FSurEvenementGetSurCommunicationAvecServeur; ListeChemins.Add;
//                          Demarrer/Arreter; limits, compression, proxies),
//                          TKxConnexionHttp (GetArgument text and stream, GetPeerAddr,
//                          EcrireDansLogEvenements, Methode, FPath, UserAgent,
//                          XForwardedFor), TListeChemins
//   TraitementRequeteHttp  TTraitementRequeteHttp (Verifier, ComposerReponse,
//                          VerifierEtComposerReponse, ComposerPageMessage),
//                          TFiltreTraitementRequeteHttp.EstConcernePar, TTraitementRequeteFichier
//   AiguilleurHttp         TAiguilleurHttp (Lier, Filtrer, default, AjouterFichierPublie)
//   ReponseHttp, TypesMIME TReponseHttp (Statut, Corps, CorpsStream, TypeMime, NotFound,
//                          Forbidden, NonCachableEtendu), TTypesMIME constants
//   FichiersPublies        TInfosPublicationFichierServeurHttp (VerifierMd5),
//                          TInfosPublicationFichierEspaces, TListeFichiersEspaces.Ajouter,
//                          _THttpDeclarationsFichiersEspaces (LireDeclarations,
//                          GetFichiersAlteres, ComposeCssEtScriptDEspace),
//                          TTraitementRequeteFichierPublie
//   HttpChaine             _THttpChaine text forms of values
//   HttpNavigateur         _THttpNavigateur, TypeUserAgent, compatibility table
//   XmlDonnees             TXmlDonnees document helpers with XPath
//   JournauxHttp           TJournalHttpXml, TJournalHttpHtml, TJournalHttpPeriodiqueSimple
//                          (Tracer, FormatterEtTracer, Indenter, Desindenter),
//                          IAdministrationJournal, TTraceTcpIp (daily "tcpip.trace")
//   BlackListServeurHttp   TBlackListServeurHttp / TVlqHttpBlackListServeurHttp (scores,
//                          quarantine, address lists, EffacerLaBlacklist, pages),
//                          typeEvenementAccesSurSite
//   AdressesIP             TIPAddress.TryParse, TListeAdresses
//   PublicationServeurHttp TypeEvenementServeurHttp, TPublisherServeurHttp,
//                          ExceptionPublicationServeurHttp, TypeGenreEspace,
//                          TypeEtatVelmareServeurHttp state names, IGestionPublicationServeurHttp
//   FluxTexte              TFluxMemoireTexte, TRessourceTexte
//   WebService             TVlqWebService, TSvcWConnexion, TWebServiceAuthentification,
//                          the SOAP 1.1 envelope reader and writer
//
// The road of a request: the transport (platform/HttpServeur) parses it
// within the size limits; the server decodes the target and the form (400 on
// malformed input, including "..", NUL and bad escapes), refuses a
// black-listed client, runs the hooks that may rewrite the path, asks the
// router for the handler by kind and lower-cased path, and lets it verify
// and compose. An exception while composing answers 500 and the server goes
// on; running out of descriptors answers 503 and tells the system journal
// and the HTTP journal, once a second at most, as does a client refused at
// the connection cap. A body larger than the route takes is refused at its
// header (413). The answer is compressed when the client accepts gzip or
// deflate and the body is text worth it, then the HTTP journal gets one
// escaped line.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Flux.h"
#include "core/Types.h"
#include "platform/HttpServeur.h"
#include "platform/ZlibCompression.h"
#include "webserver/AdressesIP.h"
#include "webserver/HttpFormulaire.h"
#include "webserver/HttpNavigateur.h"

namespace platform {
class BoucleEvenements;
class FichierOuvertHttp;
struct InfosFichierHttp;
}

namespace webserver {

class TKxServeurHttp;
class TAiguilleurHttp;
class TBlackListServeurHttp;
class TReponseHttp;
class TJournalHttp;
struct TFichierLu;

enum class TypeGenreRequeteHttp { GRH_Get, GRH_Post };
// Whether a connection stays open after an answer: as the request asks, or
// always, or never.
enum class TypeGestionKeepAlive { MKA_Automatique, MKA_ForcerKeepAlive, MKA_ForcerDeconnexion };

// The body a route that takes none still accepts (a stray form, a probe).
inline constexpr size_t kTailleCorpsSansRoute = 64 * 1024;

// Raised when a file cannot be opened for want of descriptors or memory:
// the server answers 503, never 404, since the file may well exist.
class EServeurSature : public std::runtime_error {
 public:
  EServeurSature() : std::runtime_error("ressources du serveur epuisees") {}
};

// Raised when the server cannot listen (the address taken, or not the
// machine's), and when a request cannot be decoded (the server then answers
// 400); the message says why.
class EServeurHttp : public std::runtime_error {
 public:
  explicit EServeurHttp(core::String AMessage);
  const core::String& Message() const { return FMessage; }

 private:
  core::String FMessage;
};

// The folders where files are looked for, first match wins.
class TListeChemins {
 public:
  void Add(const std::filesystem::path& ADossier) { FDossiers.push_back(ADossier); }
  void Clear() { FDossiers.clear(); }
  size_t Count() const { return FDossiers.size(); }
  const std::vector<std::filesystem::path>& Dossiers() const { return FDossiers; }
  // The file named by a relative name ("/" or "\" separated) in the first
  // folder holding it. Refused (nullopt): "..", absolute names, drive
  // letters, NUL, and any file that resolves outside its folder (symlinks).
  // Raises EServeurSature when the system is out of descriptors.
  // Its size and modification time come with it, from the same look-up.
  std::optional<std::filesystem::path> Chercher(core::StringView ANom, uint64_t* ATaille = nullptr,
                                                int64_t* ADateNs = nullptr) const;
  // The same search, reading the file; false when absent or refused.
  bool Lire(core::StringView ANom, std::string& AContenu, std::filesystem::path* ATrouve = nullptr,
            uint64_t* ATaille = nullptr, int64_t* ADateNs = nullptr) const;
  // The same search: a small file is read, a large one left open to be sent
  // from its descriptor.
  bool Ouvrir(core::StringView ANom, TFichierLu& AFichier) const;

 private:
  // The search itself: 1 found, 0 absent, -1 refused.
  int Parcourir(core::StringView ANom, std::string* AContenu, platform::InfosFichierHttp& AInfos,
                std::shared_ptr<const platform::FichierOuvertHttp>* AOuvert, std::filesystem::path* ATrouve) const;
  std::vector<std::filesystem::path> FDossiers;
};

// True when a path separated by "/" or backslashes has a ".." segment: the check every
// request path passes, and every path rebuilt from a request too.
bool AUnSegmentParent(core::StringView AChemin);

// The relative name checked and joined under a root; nullopt when refused
// (see TListeChemins::Chercher). The file need not exist.
std::optional<std::filesystem::path> CheminSousRacine(const std::filesystem::path& ARacine, core::StringView ANom);

class TKxConnexionHttp {
 public:
  TKxConnexionHttp(TKxServeurHttp& AServeur, const platform::HttpRequete& ARequete);

  // Decodes the target, the query and a form body; raises EServeurHttp with
  // the reason (the server then answers 400).
  void Analyser();

  // From the query first, then a multipart part (UTF-8), then a URL-encoded
  // form; empty when absent. Names compare without regard to ASCII case.
  core::String GetArgument(core::StringView ANom) const;
  // A new stream with the bytes of the multipart part (empty when absent);
  // a part left in the request's body file is read from there.
  std::unique_ptr<core::TStream> GetArgumentFlux(core::StringView ANom) const;
  const TPartieFormulaire* GetPartie(core::StringView ANom) const;
  const core::String& GetPeerAddr() const;
  // The client's address: when the peer is a trusted proxy, the right-most
  // X-Forwarded-For address that is not a trusted proxy itself; else the peer.
  core::String GetAdresseClient() const;
  bool PairEstProxyDeConfiance() const;
  core::String GetEntete(core::StringView ANom) const;
  const std::string& CorpsBrut() const { return FRequete.Corps; }
  const platform::HttpRequete& Requete() const { return FRequete; }
  TKxServeurHttp& Serveur() const { return FServeur; }
  TypeGenreRequeteHttp Genre() const {
    return FRequete.Methode == "POST" ? TypeGenreRequeteHttp::GRH_Post : TypeGenreRequeteHttp::GRH_Get;
  }

  // The follow-up line written by the HTTP journals when the request ends.
  void EcrireDansLogEvenements(core::Integer ASession, core::StringView AOrdre, core::StringView AErreur,
                               core::StringView AMessage);
  const core::String& LigneSuivi() const { return FLigneSuivi; }

  // The request's texts in UTF-16, each widened from its bytes the first
  // time a handler asks: most requests read none of them, and widening all
  // of them for every request was a good part of a small answer's cost.
  const core::String& Methode() const;
  const core::String& Params() const;  // raw query string
  const core::String& UserAgent() const;
  // Every X-Forwarded-For line, in their order, as one list.
  const core::String& XForwardedFor() const;
  const core::String& Host() const;
  const core::String& ContentType() const;
  // The connection's name in journals: peer address and port.
  const core::String& Nom() const;
  // The client's address in UTF-8 (see GetAdresseClient), for the journal.
  std::string AdresseClientUtf8() const;

  core::String FPath;  // decoded, may be rewritten by the hooks
  // The block a POST hook accepted and removed from the path, for the handlers
  // that compare it with the form.
  core::String FBlocSecurise;

 private:
  friend class TKxServeurHttp;  // lends the storage of its last request's query
  const core::String& Texte(std::optional<core::String>& ATexte, std::string_view AOctets) const;
  bool AUnXForwardedFor() const;

  TKxServeurHttp& FServeur;
  const platform::HttpRequete& FRequete;
  std::string_view FRequeteBrute;  // the query string, in FRequete.Cible
  mutable std::optional<core::String> FMethode, FParams, FUserAgent, FXForwardedFor, FHost, FContentType, FNom,
      FPeerAddr;
  TChampsFormulaire FQuery;
  TChampsFormulaire FFormulaire;
  std::vector<TPartieFormulaire> FParties;
  core::String FLigneSuivi;
};

class TKxServeurHttp {
 public:
  // The server runs on the given loop (the program's main loop by default).
  explicit TKxServeurHttp(platform::BoucleEvenements* ABoucle = nullptr);
  virtual ~TKxServeurHttp();
  TKxServeurHttp(const TKxServeurHttp&) = delete;
  TKxServeurHttp& operator=(const TKxServeurHttp&) = delete;

  // Port 0 takes an ephemeral port. Raises EServeurHttp when it cannot
  // listen there.
  void Demarrer(core::StringView AAdresse, core::Word APort);
  void Arreter();
  // Accepts no one more, answers the requests under way, then stops; AFin
  // is told once, at the latest after ADelaiMs.
  void Drainer(uint32_t ADelaiMs, std::function<void()> AFin);
  // The body a request may carry, from its header: FLimiteCorpsPost's word,
  // else the server's limit on a POST route that takes one,
  // kTailleCorpsSansRoute elsewhere. ALongueur: the announced length, none
  // for a chunked body.
  platform::HttpCorpsPermis LimiteCorps(std::string_view AMethode, std::string_view ACible,
                                        std::optional<uint64_t> ALongueur = std::nullopt) const;
  bool Actif() const;
  core::Word Port() const;

  TAiguilleurHttp& Aiguilleur() { return *FAiguilleur; }
  TListeChemins ListeChemins;

  // Called with the path of every POST before routing; may rewrite it.
  std::function<void(TKxConnexionHttp&, core::String&)> FSurEvenementPostSurCommunicationAvecServeur;
  // Installed with that hook: the body a POST to this decoded path (its
  // UTF-8 bytes, read before the request is) may carry
  // when the hook decides it (a call of a session not authenticated yet
  // takes a small one), and whether it goes to a file of
  // FDossierCorpsEnFichier as it arrives (an upload) rather than to memory,
  // the handler then reading it from the request's body file; nullopt for a
  // path the hook leaves as it is, whose route then decides.
  // ALongueur is the announced length (none for a chunked body).
  std::function<std::optional<platform::HttpCorpsPermis>(std::string_view AChemin, std::optional<uint64_t> ALongueur)>
      FLimiteCorpsPost;
  // Installed with that hook: a POST whose raw target starts with
  // FCheminCorpsEnMemoire and that announces at most FPetitCorpsEnMemoire
  // bytes is accepted with its body in memory whatever the hook says of its
  // session, so it is decided on those bytes alone, before the target is read.
  std::string_view FCheminCorpsEnMemoire;
  size_t FPetitCorpsEnMemoire = 0;
  // Taken when the server starts; empty: every body in memory.
  std::filesystem::path FDossierCorpsEnFichier;
  // Called first with the path of every GET; may rewrite it.
  std::function<void(TKxConnexionHttp&, core::String&)> FSurEvenementSurCommunicationAvecServeurFiltreChemin;
  // Then, for a GET whose path holds "cheminsecurise": path and the "Session" argument.
  std::function<void(TKxConnexionHttp&, core::String&, const core::String&)> FSurEvenementGetSurCommunicationAvecServeur;
  // A black-listed client's request: true when the hook answered it (the
  // web client gives its calls the protocol's error answer); otherwise the
  // list's page.
  std::function<bool(TKxConnexionHttp&, TReponseHttp&)> FSurRequeteEnBlackList;
  // After each answer (for the publication layers); journals are written before.
  std::function<void(const TKxConnexionHttp&, const TReponseHttp&)> FSurRequeteTerminee;

  platform::HttpLimites FLimites;
  bool FCompression = true;
  TypeGestionKeepAlive FGestionKeepAlive = TypeGestionKeepAlive::MKA_Automatique;
  size_t FTailleMinCompression = 1024;
  // Off: published-file checks are skipped and files are served by path.
  bool FDesactiverFiltreFichiers = false;
  // Proxies whose X-Forwarded-For is believed.
  TListeAdresses FAdressesProxy;
  TBlackListServeurHttp* FBlackList = nullptr;  // not owned
  TJournalHttp* FJournal = nullptr;             // not owned; one line per request
  // Running declaration number shared with the published-file declarations.
  core::Integer FNumeroDeclaration = 0;

  // The whole road of one request, transport aside; public for the tests
  // and the bench programs.
  void Traiter(const platform::HttpRequete& ARequete, platform::HttpReponse& AReponse);

 protected:
  virtual void Router(TKxConnexionHttp& AConnexion, TReponseHttp& AReponse);

 private:
  void Repondre(TKxConnexionHttp* AConnexion, const platform::HttpRequete& ARequete, TReponseHttp& AReponse,
                platform::HttpReponse& ASortie);
  void Compresser(platform::FormatZlib AFormat, const std::string& ACle, platform::HttpReponse& ASortie);
  void GarderStockage(TKxConnexionHttp* AConnexion, TReponseHttp& AReponse);
  platform::BoucleEvenements& FBoucle;
  std::unique_ptr<TAiguilleurHttp> FAiguilleur;
  std::unique_ptr<platform::HttpEcouteur> FEcouteur;
  // The storage of the last answer's type and of the last request's path
  // and query, for the next ones (see Traiter).
  core::String FTypeLibre, FCheminLibre;
  TChampsFormulaire FRequeteLibre;
  // Compressed bodies of files, by file identity and coding; emptied when full.
  std::map<std::string, std::string> FCacheCompression;
  size_t FTailleCacheCompression = 0;
  // When the system journal was last told of a saturation (at most once a second).
  uint64_t FDernierAvisSatureMs = 0;
  bool FAvisSatureDonne = false;
  void SignalerSaturation(core::StringView ACause);
  // The user agent of the last follow-up line, parsed again only when a
  // request brings another: a client sends the same one on every call.
  friend class TKxConnexionHttp;
  const TypeUserAgent& UserAgentDuSuivi(core::StringView ATexte);
  TypeUserAgent FUserAgentSuivi;
  bool FUserAgentSuiviLu = false;
};

}  // namespace webserver
