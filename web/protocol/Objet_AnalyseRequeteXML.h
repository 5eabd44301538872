#pragma once
// The table of the web sessions: 10000 slots numbered 1 to 10000, the sweep
// of ended sessions, the questions other parts ask about a session, and the
// three server hooks: the secured POST block, the GET path filter and the
// decoding of secured GET paths.
//
// A new session gets a free slot drawn at random among 2 to 9999: before
// authentication a call is protected only by the empty key, so a slot
// number that could be foretold would let another client act inside a login
// in progress. The client reads its number from the answer. Slot 1 is never
// given (the common page's answers carry 1), nor 10000. A slot not
// authenticated within its short life is freed, and one client address holds
// at most so many unauthenticated slots: beyond, its oldest one is taken
// back for its newcomer (a login under way after one that only opened its
// slot), so that a whole classroom behind one address logs in while one
// address never holds more than its share. When every slot is taken, the
// oldest unauthenticated one goes to the newcomer, its own address's first;
// authenticated sessions are never taken back, and only a table of them
// answers error 5. Before authentication a call's body is small
// (kTailleCorpsAvantAuthentification): the transport refuses a larger one at
// its header.
//
// Secured POST block: "/appelfonction" and "/uploadfichier" carry "z", 80
// characters, "y": the session on 5 digits, "n" and the 74-character mode-1
// order number (session 0: anything, unchecked). The hook removes it, checks
// it against the slot and keeps it on the connection (FBlocSecurise), where
// the handlers compare it with the form; a missing, malformed or stale block
// sends the call to "/ErreurSurPost".
//
// One instance, made with the application. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/Types.h"
#include "platform/HttpServeur.h"
#include "web/protocol/InterfacesSession.h"
#include "web/protocol/Objet_SessionErreur.h"
#include "web/protocol/Objet_SessionXML.h"

namespace webserver {
class TKxConnexionHttp;
class TKxServeurHttp;
class TJournalHttp;
class TReponseHttp;
}

namespace web::protocol {

inline constexpr core::Cardinal kNombreMaxSession = 10000;
inline constexpr core::Integer kIntervalleBalayageEnSecondes = 120;
inline constexpr char16_t kCheminErreurSurPost[] = u"/ErreurSurPost";
// The largest body of a call before its session is authenticated: the login's
// calls take a few hundred bytes.
inline constexpr size_t kTailleCorpsAvantAuthentification = 16 * 1024;

// A session number as the protocol reads it: decimal digits only, anything
// else 0; a number too long for 64 bits 0 as well.
uint64_t LireNumeroSession(core::StringView ATexte);

// What the POST hook read from a block it accepted.
struct TypeBlocSecurise {
  bool Present = false;
  uint64_t Session = 0;
  core::String NumeroOrdre;
};
TypeBlocSecurise LireBlocSecurise(const webserver::TKxConnexionHttp& AConnexion);

class Objet_AnalyseRequeteXML {
 public:
  explicit Objet_AnalyseRequeteXML(TypeFabriqueSessionUtilisateur AFabrique);
  ~Objet_AnalyseRequeteXML();
  Objet_AnalyseRequeteXML(const Objet_AnalyseRequeteXML&) = delete;
  Objet_AnalyseRequeteXML& operator=(const Objet_AnalyseRequeteXML&) = delete;

  // One function call: the answer and its error code in AAppel.
  void Execute(webserver::TKxConnexionHttp& AClient, TypeAppelFonction& AAppel);
  core::Integer RenvoyerNumeroDerniereSessionConsultePourLog() const { return NumeroDerniereSessionConsultePourLog; }
  bool TesterLaValiditeDuNumeroOrdrePourLaSession(uint64_t ANumeroSession, core::StringView ANumeroOrdre);
  // The order number as slot n would read it now (empty key for session 0).
  core::Cardinal LireNumeroOrdrePourLaSession(uint64_t ANumeroSession, core::StringView ANumeroOrdre);

  void SurEvenementPostSurCommunicationAvecServeur(webserver::TKxConnexionHttp& ASender, core::String& AChemin);
  void SurEvenementGetSurCommunicationAvecServeur(webserver::TKxConnexionHttp& ASender, core::String& AChemin,
                                                  core::StringView ASession);
  void SurEvenementSurCommunicationAvecServeurFiltreChemin(webserver::TKxConnexionHttp& ASender, core::String& AChemin);
  // The server's FLimiteCorpsPost: a call or upload whose block names no
  // authenticated session takes a small body, one of an authenticated
  // session the server's limit, an upload's going to a file; nullopt for
  // other paths. AChemin is the decoded path's UTF-8 bytes, read as the
  // POST hook reads its text: every character it looks for is ASCII.
  // A call announcing a small ALongueur is decided without its session.
  std::optional<platform::HttpCorpsPermis> LimiteCorpsPost(std::string_view AChemin,
                                                           std::optional<uint64_t> ALongueur = std::nullopt);
  void InstallerSurServeur(webserver::TKxServeurHttp& AServeur);
  // The server's answer to a black-listed client's function call or upload:
  // the protocol's error 7 (6 through a forbidden proxy), which the scripts
  // show, rather than the list's page. False for any other request.
  bool RepondreClientEnBlackList(webserver::TKxConnexionHttp& AClient, webserver::TReponseHttp& AReponse) const;

  // Of slot n in use (1 <= n <= 10000, not ended); empty, 0 or the common
  // space otherwise.
  core::String CleAESSessionDeNumero(uint64_t n);
  core::String ClePourCheminsSessionDeNumero(uint64_t n);
  core::Integer IdentSessionDeNumero(uint64_t n);
  webserver::TypeGenreEspace GenreEspaceSession(uint64_t n);
  // The space of a slot in use whose first call was answered; none otherwise.
  std::optional<webserver::TypeGenreEspace> EspaceSessionOuverte(uint64_t n);
  core::Cardinal NumeroAccesUtilisateurSession(uint64_t n);

  core::String EncrypterAvecCleAESPourURLEtParametre(core::StringView ATexte) const;
  core::String DecrypterAvecCleAESPourURLEtParametre(core::StringView ATexte) const;
  core::String EncrypterNumeroSessionAvecCleAESPourURLEtParametre(core::Cardinal n) const;
  core::Cardinal DecrypterNumeroSessionAvecCleAESPourURLEtParametre(core::StringView ATexte) const;
  // A secured download path: with a session, under that slot's path key;
  // without (0), under the URL key with the time of composition.
  core::String ComposerCheminSecurise(core::StringView AChemin, core::Cardinal ANumeroSession);

  void ForcerExpirationDesSessions();
  void DetruireLesSessionsUtilisateurs();
  // Distinct users per kind of space, mobile spaces counted with their desktop one.
  std::array<core::Cardinal, 14> ObtenirListeUtilisateursConnectesParEspace();
  core::String RenvoyerListeDesSessionsHTML();
  void AffecterLeLogDeconnexionEvenement(Objet_SessionXML::TLogDeconnexionEvenement ALog);

  // A slot is made at its first use: untouched, it is free and holds
  // nothing, and most of the table never serves.
  Objet_SessionXML& Session(core::Cardinal n);
  core::Cardinal NumeroDerniereSessionAllouee() const { return NumeroDerniereSessionAlloue; }
  void SetNumeroDerniereSessionAllouee(core::Cardinal n) { NumeroDerniereSessionAlloue = n; }
  const Objet_SessionErreur& SessionErreur() const { return FSessionErreur; }

  // The short life of an unauthenticated slot and the most one address holds.
  void SetLimitesSessionsNonAuthentifiees(core::Cardinal ADureeEnSecondes, core::Cardinal AMaxParAdresse);
  const TSuiviSessionsNonAuthentifiees& SuiviNonAuthentifiees() const { return FSuivi; }

 private:
  Objet_SessionXML* SessionEnCours(uint64_t n);
  // A free slot, else one taken back from the sessions not authenticated;
  // null only when every slot is authenticated.
  Objet_SessionXML* Allouer(const core::String& AAdresse);
  // Leaves the address below its cap of unauthenticated slots: its slots
  // past their life are freed, then its oldest ones taken back.
  void FairePlaceNonAuthentifiee(const core::String& AAdresse);
  // The address's unauthenticated slot to take back first; 0 for none.
  core::Cardinal PlusAncienneDeAdresse(const core::String& AAdresse);
  void CreerSessions();

  core::String FCleAESPourURLEtParametre;
  core::TDateTime FDateDeDerniereEnregistrementSession;
  core::Integer NumeroDerniereSessionConsultePourLog = 0;
  core::Cardinal NumeroDerniereSessionAlloue = 1;
  // Before the slots, which point at it.
  TSuiviSessionsNonAuthentifiees FSuivi;
  std::vector<std::unique_ptr<Objet_SessionXML>> ListeSession;
  Objet_SessionErreur FSessionErreur;
  Objet_SessionXML::TLogDeconnexionEvenement FLogDeconnexionEvenement;
  TypeFabriqueSessionUtilisateur FFabrique;
};

// The XML journal of ended sessions, "Connexions": one "Connexion" element a line.
webserver::TJournalHttp& JournalConnexions();

}  // namespace web::protocol
