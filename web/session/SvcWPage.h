#pragma once
// The SOAP page service of the regional workspaces (ENT): one interface,
// three operations that answer the first page of a teacher, a parent or a
// student. The workspace sends the user's identifier interleaved with a
// random text of its own and enciphered under the ENT password; the answer
// is the page, interleaved with the same random text and enciphered the
// same way. The page opens the user's space with a connection token. Every
// error is such a page (never a SOAP fault). Main thread only; no state of
// its own.
#include <memory>

#include "core/ObjetInterfacable.h"
#include "core/Types.h"
#include "web/session/JetonsConnexionENT.h"
#include "web/protocol/ParametresENT.h"
#include "webserver/WebService.h"

namespace web::session {

// The service's own namespace: the WSDL's target and schema namespace, and
// the namespace the marking type is registered under.
inline constexpr char16_t kEspaceNomsSvcWPage[] = u"urn:Velmare:SvcWPage";
// The binding's namespace and the prefix of each soapAction.
inline constexpr char16_t kEspaceNomsPortPage[] = u"urn:JqSvcWDonnees-PortPage";
inline constexpr char16_t kNomRessourceWsdlSvcWPage[] = u"SvcWDocumentWSDL";
inline constexpr char16_t kVersionSvcWPage[] = u"12.0.0.17";

// The workspace's audience marking as the SOAP type carries it.
struct TParametresMarquageXITI {
  int32_t ID_COLLECTIVITE = 0;
  int32_t ID_PROJET = 0;
  int32_t ID_ETAB = 0;
  int32_t ID_PLATEFORME = 0;
  core::String ID_PERSO;
  int32_t ID_PROFIL = 0;
  TypeMarquageXiti VersMarquage() const;
};

// The first page of a resource from a connection text or an error word, on
// the product's public address and port (the linkmanager's builders).
using TConstructeurPageENT = core::String (*)(const core::String& AValeur, const core::String& AAdresse,
                                              const core::String& APort);
struct TypePagesENT {
  TConstructeurPageENT Professeur = nullptr;
  TConstructeurPageENT Parent = nullptr;
  TConstructeurPageENT Eleve = nullptr;
};

struct IJqSvcWPage : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{818F5DB0-D3B7-2337-9818-AC275E929881}");
  // AMarquageXITI may be absent (null).
  virtual core::String GetPremierePageProfesseur(core::StringView AIdentifiant,
                                                 const TParametresMarquageXITI* AMarquageXITI) = 0;
  virtual core::String GetPremierePageParent(core::StringView AIdentifiant,
                                             const TParametresMarquageXITI* AMarquageXITI) = 0;
  virtual core::String GetPremierePageEleve(core::StringView AIdentifiant,
                                            const TParametresMarquageXITI* AMarquageXITI) = 0;
};

// Made for each call.
class IJqSvcWPageImpl : public core::TObjetInterfacable, public virtual IJqSvcWPage {
 public:
  explicit IJqSvcWPageImpl(TypePagesENT APages) : core::TObjetInterfacable(true), FPages(APages) {}
  core::String GetPremierePageProfesseur(core::StringView AIdentifiant,
                                         const TParametresMarquageXITI* AMarquageXITI) override;
  core::String GetPremierePageParent(core::StringView AIdentifiant,
                                     const TParametresMarquageXITI* AMarquageXITI) override;
  core::String GetPremierePageEleve(core::StringView AIdentifiant,
                                    const TParametresMarquageXITI* AMarquageXITI) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  core::String PremierePage(web::protocol::TypeGenreRessourceENTSvcW ARessource, core::StringView AIdentifiant,
                            const TParametresMarquageXITI* AMarquageXITI);
  TypePagesENT FPages;
};

// The endpoint's connection for this service: the release in every journal
// heading, and the journal only when the ENT settings ask for it.
class TVlqSvcWConnexion : public webserver::TSvcWConnexion {
 public:
  bool DoitEtreLogger() const override;
  core::String GetVersion() const override;
};

// The service contract; the port's address is AHote (as "http://host:port")
// followed by "/IJqSvcWPage".
core::String DocumentWSDLSvcWPage(core::StringView AHote);

// The endpoint's invoker of the three operations: an operation not of this
// interface is a client fault.
webserver::TInvocateurSoap InvocateurSvcWPage(TypePagesENT APages);
std::unique_ptr<webserver::TSvcWConnexion> CreerConnexionSvcWPage();
// Registers the contract under its resource name (for a host not known yet).
void EnregistrerDocumentWSDLSvcWPage();

}  // namespace web::session
