#pragma once
// The CAS relay manager as the other parts of the web client reach it: one
// instance, registered in the extension registry under IGestionnaireCAS::IID
// once the ENT and CAS settings are. The manager owns both journals and
// hands them out uncounted.
#include "core/ObjetInterfacable.h"
#include "core/Types.h"
#include "webserver/JournauxHttp.h"

namespace webserver {
class TKxConnexionHttp;
}

namespace web::protocol {

struct IGestionnaireCAS : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{9ADEAF1C-261A-4445-B392-E5DFE41FFBB7}");
  // "appelProxyCAS": the relay's message, the caller's address and the
  // request's X-Forwarded-For value; answers the text to send.
  virtual core::String TraiterRequeteProxyCAS(core::StringView AMessage, core::StringView AAdresse,
                                              core::StringView AForwardedFor) = 0;
  // "appelInitCAS": empty when the message is not a "CAS_Initialisation".
  virtual core::String TraiterRequeteInitCAS(core::StringView AMessage, core::StringView AAdresse) = 0;
  // True when asked and the connection's address is an allowed relay address.
  virtual bool AccesParProxyCASAutorise(const webserver::TKxConnexionHttp& AConnexion, bool ADemande) = 0;
  virtual core::String ReponseVide(core::StringView AAdresse) = 0;
  // The error answers of codes 1, 7 and 12.
  virtual core::String ReponseAdresseNonAutorisee(core::StringView AAdresse) = 0;
  virtual core::String ReponseServiceDesactive(core::StringView AAdresse) = 0;
  virtual core::String ReponseEchecCryptage(core::StringView AAdresse, core::StringView AForwardedFor) = 0;
  // The activity journal ("EvenementCAS"), owned by the manager.
  virtual webserver::IAdministrationJournal* GetTraceActivite() = 0;
  // The identity-federation journal ("FederationIdentite_CAS"), owned by the manager.
  virtual webserver::IAdministrationJournal* GetTraceFederationIdentite() = 0;
};

// The registered manager, nil when none.
core::TRef<IGestionnaireCAS> ObtenirGestionnaireCAS();

}  // namespace web::protocol
