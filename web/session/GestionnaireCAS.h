#pragma once
// The CAS relay manager: the relay validates the CAS tickets and then talks
// to this server in typed XML messages ("CAS_Initialisation",
// "CAS_FederationIdentites", "CAS_Frame"); the manager checks the relay,
// finds the ticket's user in each space asked (recording his CAS login the
// first time he is found by name) and hands out connection tokens.
//
// For the entry handlers: a message whose text is not XML makes
// TraiterRequeteProxyCAS and TraiterRequeteInitCAS raise
// webserver::EXmlDonnees before anything changes or is journalled; the
// handler answers it with status 500. Every other answer is a normal text,
// possibly empty.
//
// The CAS password is read from the settings at each message and never
// journalled; no journal line holds a token text.
//
// One detached instance, registered under web::protocol::IGestionnaireCAS::IID
// after the ENT and CAS settings. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "core/Type_LoginCrypte.h"
#include "core/Types.h"
#include "platform/Xml.h"
#include "web/session/JetonsConnexionENT.h"
#include "web/protocol/AccesGestionnaireCAS.h"
#include "webserver/JournauxHttp.h"

namespace web::session {

// The product's name as a relay of ours gives it in "nomApplication".
inline constexpr char16_t kNomProduitRelaisCAS[] = u"Velmare";
// The text the relay enciphers under the shared password in "test" of its
// initialisation: the same in the relay and here.
inline constexpr char16_t kTexteControleCAS[] = u"Q7cas4R";

// The result codes of the messages ("CodeErreur" "G").
namespace CodeCAS {
inline constexpr core::Integer Aucune = 0;
inline constexpr core::Integer AdresseNonAutorisee = 1;
inline constexpr core::Integer AucunUtilisateur = 2;
inline constexpr core::Integer PlusieursUtilisateurs = 3;
inline constexpr core::Integer NomObligatoire = 4;
inline constexpr core::Integer PrenomObligatoire = 5;
inline constexpr core::Integer EspaceNonDefini = 6;
inline constexpr core::Integer ServiceDesactive = 7;
inline constexpr core::Integer EspaceNonPublie = 8;
inline constexpr core::Integer DateNaissanceObligatoire = 9;
inline constexpr core::Integer MiseAJourObligatoire = 10;
inline constexpr core::Integer EchecCryptage = 12;
inline constexpr core::Integer AutreProduit = 14;
inline constexpr core::Integer JetonRefuse = 15;
}  // namespace CodeCAS

// The text of a result code, as the activity journal writes it.
core::String TexteErreurCAS(core::Integer ACode);

// The fields of a validated ticket, as a federation message carries them.
struct TypeTicketCAS {
  core::String Nom;
  core::String Prenom;
  core::TDateTime DateNaissance = 0;  // 0: none given
  core::String User;
  core::TypeLoginCrypte Login{};  // encoded, trimmed, upper case
  core::String CodePostal;
  std::vector<core::String> Classes;
};

// How the manager makes a connection token: the token module's creation and
// its empty marking (EnregistrerGestionnaireCAS gives those).
struct TypeJetonsCAS {
  std::function<bool(core::Cardinal, TypeUtilisateurInternet, const TypeMarquageXiti&, core::String&, core::Cardinal&)>
      Creer;
  std::function<TypeMarquageXiti()> Vider;
};

class TGestionnaireCAS : public core::TObjetInterfacable, public virtual web::protocol::IGestionnaireCAS {
 public:
  // AVersion: the server's version text in its long form, with the year.
  // Detached; both journals are made here, active when CAS and its
  // journals are wanted.
  TGestionnaireCAS(std::function<core::String()> AVersion, TypeJetonsCAS AJetons);
  ~TGestionnaireCAS() override;

  core::String TraiterRequeteProxyCAS(core::StringView AMessage, core::StringView AAdresse,
                                      core::StringView AForwardedFor) override;
  core::String TraiterRequeteInitCAS(core::StringView AMessage, core::StringView AAdresse) override;
  bool AccesParProxyCASAutorise(const webserver::TKxConnexionHttp& AConnexion, bool ADemande) override;
  core::String ReponseVide(core::StringView AAdresse) override;
  core::String ReponseAdresseNonAutorisee(core::StringView AAdresse) override;
  core::String ReponseServiceDesactive(core::StringView AAdresse) override;
  core::String ReponseEchecCryptage(core::StringView AAdresse, core::StringView AForwardedFor) override;
  webserver::IAdministrationJournal* GetTraceActivite() override;
  webserver::IAdministrationJournal* GetTraceFederationIdentite() override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  class TFederation;
  core::String ReponseErreur(core::Integer ACode, core::StringView AGenre, core::StringView AAdresse,
                             core::StringView AForwardedFor);
  core::String Federation(platform::NoeudXml ARacine, core::StringView AAdresse, core::StringView AForwardedFor);
  core::String DemandeJeton(platform::NoeudXml ARacine, core::StringView AAdresse, core::StringView AForwardedFor);
  core::String Initialisation(platform::NoeudXml ARacine, core::StringView AAdresse);
  void TracerEvenementCAS(core::StringView AAdresse, core::StringView AGenre, core::StringView AMessage,
                          core::StringView AForwardedFor);

  std::function<core::String()> FVersion;
  TypeJetonsCAS FJetons;
  std::unique_ptr<webserver::TJournalHttpHtml> FTraceActivite;
  std::unique_ptr<webserver::TJournalHttpXml> FTraceFederationIdentite;
};

// Creates the manager over the token module and registers it; its GUID,
// for the start-up's list.
std::vector<core::TGUID> EnregistrerGestionnaireCAS(std::function<core::String()> AVersion);

}  // namespace web::session
