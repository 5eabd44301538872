#pragma once
// What a session slot asks of the user session behind it, how it has one
// made, and how an upload reaches the input it was sent for. The user
// session and the input queue implement these; the tests script them.
#include <functional>
#include <memory>
#include <optional>

#include "core/Flux.h"
#include "core/Types.h"
#include "web/protocol/TypeHttpErreurRequete.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/PublicationServeurHttp.h"

namespace web::protocol {

class ISessionUtilisateurXML {
 public:
  virtual ~ISessionUtilisateurXML() = default;
  // One function with its decoded parameter; AReponse is the XML text of the
  // answer document, which the slot encodes and frames. AEspaceFormulaire is
  // the form's "espace" of this call when the call handler checked it for
  // publication; none for the other calls.
  virtual void Execute(webserver::typeEvenementAccesSurSite& AEvenement, core::StringView ANomFonction,
                       core::String& AReponse, TypeHttpErreurRequete& AErreur, core::StringView AIdentifiantCAS,
                       bool AAvecCAS, core::StringView ANumeroOrdre, core::StringView AIdSaisie,
                       core::StringView AParametre, std::optional<webserver::TypeGenreEspace> AEspaceFormulaire) = 0;
  virtual bool EstAuthentifie() const = 0;
  // Before each call of a session not yet authenticated: whether a password
  // may authenticate from the caller's address (a token always may).
  virtual void SetMotDePasseAdmis(bool /*AAdmis*/) {}
  // Disconnection or reset: the slot ends at its next test.
  virtual bool AExpire() const = 0;
  virtual void ProvoquerExpirationSessionUtilisateur() = 0;
  virtual webserver::TypeGenreEspace GenreEspace() const = 0;
  // The user's row, 0 until identified; its persistent Ident after authentication.
  virtual core::Cardinal NumeroAccesUtilisateur() const = 0;
  virtual core::Cardinal IdentAccesUtilisateur() const = 0;
  virtual core::Integer NombreChangementOnglet() const = 0;
  virtual core::String RenvoyerNomEspace() const = 0;
  virtual core::String RenvoyerNomUtilisateur() const = 0;
};

// Makes the user session of a slot from its number, session key and challenge.
using TypeFabriqueSessionUtilisateur = std::function<std::unique_ptr<ISessionUtilisateurXML>(
    core::Cardinal ANumeroSession, core::StringView ACleAES, core::StringView AChallenge)>;

// Hands an uploaded file to an input of one session. The session is named by
// its slot and the slot's identity counter (which changes each time the slot
// is taken), so that a file reaches only an input of the session that sent it.
class IAttacheFichiersSaisie {
 public:
  virtual ~IAttacheFichiersSaisie() = default;
  // Takes the stream; what the buffer answers (full, stopped) is not reported.
  virtual void AjouterStream(core::Cardinal ANumeroSession, core::Integer AIdentSession, core::StringView AIdSaisie,
                             core::StringView ANomFichier, std::unique_ptr<core::TStream> AFlux) = 0;
};

}  // namespace web::protocol
