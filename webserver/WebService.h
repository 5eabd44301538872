#pragma once
// The stand-alone SOAP endpoint: its own HTTP server on a private port and
// incoming address, the WSDL on GET "/wsdl", SOAP 1.1 calls on POST, an
// optional HTTP Basic or Digest authentication, and a journal of each
// exchange when the connection class asks for it.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Types.h"
#include "webserver/AdressesIP.h"
#include "webserver/ServeurHttp.h"

namespace webserver {

class TJournalHttpPeriodiqueSimple;

enum class TypeAuthentification { AuthAucune, AuthBasic, AuthDigest };

// The configured password is kept encoded: lower-case hexadecimal MD5 of
// "login:realm:password" (the Digest HA1), so the clear password is never
// held. A login whose configured password is empty is refused, whatever is
// sent. Digest nonces are random, expire after five minutes, and their
// counts must grow (no replay). A nonce is handed out only when it is kept:
// with the table full, the oldest one makes room, so a flood of challenges
// costs the flooder's own nonces, never the next login.
class TWebServiceAuthentification {
 public:
  TWebServiceAuthentification(core::StringView ALogin, TypeAuthentification AGenre, core::StringView ARoyaume,
                              core::StringView AMotDePasseEncode);
  static core::String EncoderMotDePasse(core::StringView ALogin, core::StringView ARoyaume, core::StringView AMotDePasse);

  // True when the request's Authorization header proves the login; otherwise
  // ADefi receives the WWW-Authenticate value to send with the 401.
  bool Verifier(const TKxConnexionHttp& AConnexion, std::string& ADefi);
  TypeAuthentification Genre() const { return FGenre; }
  uint32_t DureeNonceMs = 5 * 60 * 1000;
  size_t NombreMaxNonces = 10000;

 private:
  bool VerifierBasic(const std::string& AValeur) const;
  bool VerifierDigest(const std::string& AValeur, const TKxConnexionHttp& AConnexion);
  bool MotDePasseVide() const;
  std::string NouveauDefi();

  std::string FLogin, FRoyaume, FHa1;
  TypeAuthentification FGenre;
  struct Nonce {
    uint64_t Expiration;
    uint64_t DernierCompte;
  };
  std::map<std::string, Nonce> FNonces;
  std::deque<std::string> FOrdreNonces;  // oldest first; may name nonces already used
};

struct TMessageSoap {
  core::String Operation;
  core::String EspaceNoms;
  std::vector<std::pair<core::String, core::String>> Parametres;
  // The members (local name, text) of each structured parameter, in order.
  using TMembres = std::vector<std::pair<core::String, core::String>>;
  std::vector<std::pair<core::String, TMembres>> Structures;
  core::String Parametre(core::StringView ANom) const;
  // Nil when the parameter is absent or has no member element.
  const TMembres* MembresDe(core::StringView ANom) const;
  void Ajouter(core::StringView ANom, core::StringView AValeur) { Parametres.emplace_back(ANom, AValeur); }
};

// Envelope/Body/<operation> with one child element per parameter. An
// envelope with more elements than ANombreMaxParametres (and the envelope's
// own few) is refused before it is parsed. A refused envelope raises
// EFauteSoap with the code soap:Client.
inline constexpr size_t kNombreMaxParametresSoap = 10000;
TMessageSoap LireEnveloppeSoap(std::string_view AXml, size_t ANombreMaxParametres = kNombreMaxParametresSoap);
std::string EcrireEnveloppeSoap(const TMessageSoap& AMessage);
std::string EcrireFauteSoap(core::StringView ACode, core::StringView AMessage);

// Raised by an invoker to answer a SOAP fault.
class EFauteSoap : public std::runtime_error {
 public:
  EFauteSoap(const std::string& AMessage, core::String ACode = u"soap:Server")
      : std::runtime_error(AMessage), FCode(std::move(ACode)) {}
  core::String FCode;
};

class TSvcWConnexion {
 public:
  virtual ~TSvcWConnexion() = default;
  virtual bool DoitEtreLogger() const { return false; }
  virtual core::String GetVersion() const { return u""; }
  // "--> Entree" or "<-- Sortie", " Heure : ", " IP : ", " Identifiant :", " Release : ".
  core::String EnteteJournal(bool AEntree, core::TDateTime AHeure) const;
  core::String FNom;
  core::String FAdresse;
};

using TFabriqueConnexionSoap = std::function<std::unique_ptr<TSvcWConnexion>()>;
// Fills the answer of a call; raises EFauteSoap (or any exception) for a fault.
using TInvocateurSoap = std::function<void(TSvcWConnexion&, const TMessageSoap& AAppel, TMessageSoap& AReponse)>;

class TVlqWebService {
 public:
  TVlqWebService(std::unique_ptr<TKxServeurHttp> AServeur, TInvocateurSoap AInvocateur, core::Word APort,
                 core::StringView AAdresseIpEntrante, TFabriqueConnexionSoap AFabrique, core::StringView ANomRessourceWsdl);
  ~TVlqWebService();

  // Raises EServeurHttp when the server cannot listen.
  void DemarrerServeur();
  void ArreterServeur();
  void SetPort(core::Word APort) { FPort = APort; }
  core::Word Port() const;
  void InstallerAuthentification(std::unique_ptr<TWebServiceAuthentification> AAuthentification);
  TKxServeurHttp& Serveur() { return *FServeur; }

  core::String FAdresseIpEntrante;  // where it listens: empty for every address
  // The callers its calls are answered for, by their connection's address;
  // none: any caller.
  std::optional<TListeAdresses> FAppelantsAutorises;
  bool FActif = false;
  TJournalHttpPeriodiqueSimple* FJournal = nullptr;  // not owned
  size_t FNombreMaxParametres = kNombreMaxParametresSoap;

 private:
  friend class TTraitementSoap;
  friend class TTraitementWsdl;
  std::unique_ptr<TKxServeurHttp> FServeur;
  TInvocateurSoap FInvocateur;
  core::Word FPort;
  TFabriqueConnexionSoap FFabrique;
  core::String FNomRessourceWsdl;
  std::unique_ptr<TWebServiceAuthentification> FAuthentification;
};

}  // namespace webserver
