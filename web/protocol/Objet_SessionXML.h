#pragma once
// One slot of the session table: the key and challenge drawn for each new
// session, the order numbers that make every call unique and ordered, the
// codecs of parameters and answers before and after authentication, the
// framing of answers, expiry and the closing line of a session.
//
// Order numbers: the browser sends its number in mode 1 (empty key until
// authenticated, the session key after); with n the slot's number it is
// accepted when n < v < n + 10 before authentication, n < v < n + 15 after.
// Each answer carries n + 1, which the slot then holds. Once authenticated,
// only a number deciphered with the session key counts: a plain text, which
// mode-1 decoding passes through, is refused, and so is "cryptage" "Aucun".
//
// A slot owns its user session (made through the factory) and its error
// builder. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Types.h"
#include "web/protocol/InterfacesSession.h"
#include "web/protocol/Objet_SessionErreur.h"

namespace webserver {
class TKxConnexionHttp;
class TBlackListServeurHttp;
}

namespace web::protocol {

inline constexpr core::Cardinal kTempsExpirationSessionEnSecondes = 1800;
// A slot not authenticated within this life is taken back when the table
// needs room: an unfinished login must not hold a slot for the authenticated
// sessions' 1800 s.
inline constexpr core::Cardinal kDureeSessionNonAuthentifieeEnSecondes = 60;
// The slots one client address may hold before it authenticates.
inline constexpr core::Cardinal kMaxSessionsNonAuthentifieesParAdresse = 32;

// What the table shares with its slots about the sessions not yet
// authenticated: their life, which slots each client address holds, so
// that one address cannot take the whole table, their order of arrival, so
// that the oldest is the one taken back when room is needed, and how many
// slots are taken at all.
class TSuiviSessionsNonAuthentifiees {
 public:
  core::Cardinal FDureeEnSecondes = kDureeSessionNonAuthentifieeEnSecondes;
  core::Cardinal FMaxParAdresse = kMaxSessionsNonAuthentifieesParAdresse;

  core::Cardinal Nombre(const core::String& AAdresse) const;
  // The slots the address holds (a copy: probing them may free them).
  std::vector<core::Cardinal> Slots(const core::String& AAdresse) const;
  void Ajouter(const core::String& AAdresse, core::Cardinal ASlot);
  void Retirer(const core::String& AAdresse, core::Cardinal ASlot);
  size_t NombreAdresses() const { return FParAdresse.size(); }
  // The unauthenticated slot counted first of those still counted; 0 for none.
  core::Cardinal PlusAncien() const { return FParArrivee.empty() ? 0 : FParArrivee.begin()->second; }
  // When the slot was counted, in order of arrival (0: not counted).
  uint64_t Arrivee(core::Cardinal ASlot) const;
  // The slots taken, authenticated or not (kept by the slots themselves).
  core::Cardinal FOccupes = 0;
  void Vider() {
    FParAdresse.clear();
    FParArrivee.clear();
    FArrivees.clear();
    FOccupes = 0;
  }

 private:
  std::unordered_map<core::String, std::vector<core::Cardinal>> FParAdresse;
  std::map<uint64_t, core::Cardinal> FParArrivee;
  std::unordered_map<core::Cardinal, uint64_t> FArrivees;
  uint64_t FDerniereArrivee = 0;
};

// One function call as the handlers read it from the form, and its answer.
// The views stay on the request, which outlives the call.
struct TypeAppelFonction {
  // The form's session number as read: above 10000 it names no slot (error 10).
  uint64_t NumeroSession = 0;
  core::StringView NomFonction;
  core::StringView Parametre;
  core::StringView Cryptage;
  core::StringView IdSaisie;
  core::StringView IdentifiantCAS;
  bool AvecCAS = false;
  // The form's space the call handler checked, none when it checked none.
  std::optional<webserver::TypeGenreEspace> EspaceFormulaire;
  // In: the form's order text; out: the number as the slot read it.
  core::String NumeroOrdre;
  // Out: the framed answer, and 0 when answered normally.
  core::String Reponse;
  TypeHttpErreurRequete Erreur = TypeHttpErreurRequete::HttpErreurRequete_Aucune;
};

class Objet_SessionXML {
 public:
  using TLogDeconnexionEvenement =
      std::function<void(Objet_SessionXML& ASender, core::TDateTime& APremiere, core::TDateTime& ADerniere,
                         core::Cardinal& ANumeroUtilisateur, webserver::TypeGenreEspace& AGenreEspace,
                         core::Cardinal& ANombreOperation)>;
  // Where ended sessions are journalled ("Connexions"): one element per line.
  using TypeTraceConnexion = std::function<void(core::StringView ALigne)>;

  Objet_SessionXML(core::Cardinal ANumero, TypeFabriqueSessionUtilisateur AFabrique);

  void PrendreLaSession(core::Integer AIdentite);
  // One call; AAppel.Erreur is 0 when answered normally.
  void Execute(webserver::TKxConnexionHttp& AClient, webserver::TBlackListServeurHttp* ABlackList,
               TypeAppelFonction& AAppel);
  // The test of the secured POST block: in the window of the session's state,
  // without accepting, on a slot in use with a user session.
  bool TesterLaValiditeDuNumeroOrdre(core::StringView ANumeroOrdre);
  // The number as this slot would read it now (0 when it does not read).
  core::Cardinal LireNumeroOrdre(core::StringView ANumeroOrdre) const;
  // True when free, or freed now because it ended (idle more than 1800 s, or
  // its user session expired); an ended session is journalled first. With
  // AReprendre (the table looking for room), a slot not authenticated within
  // the short life of the shared follow-up is taken back too: until the
  // table needs it, a slow login on it still completes.
  bool EstLiberable(bool AReprendre = false);
  // The table's follow-up of unauthenticated slots; none (a slot on its
  // own) is never taken back before the 1800 s life.
  void SetSuiviNonAuthentifiees(TSuiviSessionsNonAuthentifiees* ASuivi) { FSuivi = ASuivi; }
  core::String InformationSurLASessionHTML();
  // Takes a slot not authenticated back for another: its unfinished login
  // ends there (its next call finds the slot free).
  void Reprendre() { Liberer(); }

  bool EstAuthentifie() const;
  webserver::TypeGenreEspace GenreEspace() const;
  core::Cardinal RenvoyerNumeroAccesUtilisateur() const;
  void ProvoquerExpirationSessionUtilisateur();

  bool EstLibre() const { return FEstLibre; }
  core::Cardinal Numero() const { return NumeroSession; }
  core::Integer IdentSession() const { return FIdentSession; }
  const core::String& CleAES() const { return FCleAES; }
  // The key of the slot's secured paths: drawn with the session key, never
  // sent to the browser, which only follows the links it is given.
  const core::String& ClePourChemins() const { return FClePourChemins; }
  const core::String& Challenge() const { return FChallenge; }
  core::Cardinal NumeroOrdre() const { return NumeroOrdreDansCommunication; }
  core::Cardinal NombreRequetes() const { return NombreRequeteParvenu; }
  const core::String& AdresseIP() const { return FAdresseIP; }
  core::TDateTime DateDePremiereRequete() const { return FDateDePremiereRequete; }
  core::TDateTime DateDeDerniereRequete() const { return FDateDeDerniereRequete; }
  ISessionUtilisateurXML* SessionUtilisateur() const { return AccesALaSessionUtilisateur.get(); }

  TLogDeconnexionEvenement FLogDeconnexionEvenement;
  TypeTraceConnexion FTraceConnexion;

 private:
  // Adds 1 to the order number and gives it in mode 1.
  core::String ComposerNumeroOrdreSuivant(bool ASansCle);
  bool TesterNumeroOrdre(bool AAccepter, bool AApresAuthentification, core::String& ANumeroOrdre);
  // The number of a mode-1 order text under the session key, or under the
  // empty key. The POST hook, the handler and the slot read the same text of
  // a call: the last one read is kept until the slot is taken again.
  core::Cardinal NumeroOrdreLu(core::StringView ATexte, bool AAvecCle) const;
  core::String Encadrer(bool ASansCle, core::StringView APayload);
  // Frees the slot at once: no user was identified on it, nothing is journalled.
  void Liberer();
  // Leaves the follow-up of unauthenticated slots, once.
  void Decompter();

  core::Cardinal FTempsExpirationSessionEnSecondes = kTempsExpirationSessionEnSecondes;
  TSuiviSessionsNonAuthentifiees* FSuivi = nullptr;
  bool FCompteNonAuthentifiee = false;
  core::Integer FIdentSession;
  bool FEstLibre = true;
  // Sets FEstLibre, keeping the tracker's count of slots taken.
  void MarquerLibre(bool ALibre);
  core::Cardinal NombreRequeteParvenu = 0;
  core::Cardinal NumeroSession;
  core::String FCleAES;
  core::String FChallenge;
  core::String FClePourChemins;
  core::Cardinal NumeroOrdreDansCommunication = 0;
  struct TypeOrdreLu {
    core::String Texte;
    bool AvecCle = false;
    bool Valide = false;
    core::Cardinal Valeur = 0;
  };
  mutable TypeOrdreLu FDernierOrdreLu;
  core::TDateTime FDateDePremiereRequete = 0;
  core::TDateTime FDateDeDerniereRequete = 0;
  std::unique_ptr<ISessionUtilisateurXML> AccesALaSessionUtilisateur;
  Objet_SessionErreur SessionErreur;
  core::String FAdresseIP;
  TypeFabriqueSessionUtilisateur FFabrique;
};

// A decimal read as the protocol reads numbers: digits only; anything else,
// or more than 32 bits, gives 0.
core::Cardinal LireCardinalProtocole(core::StringView ATexte);

}  // namespace web::protocol
