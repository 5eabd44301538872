#pragma once
// The server link manager: a state machine stepped from the idle event that
// finds the database server, logs in, loads the base and publishes it, and
// starts again when the link is lost. Each step does the one action of the
// current state and moves to an "in progress" state; the connection's
// events move it on. It also checks the published web files (at start-up,
// then every 600000 ms) and builds the first pages of the regional
// workspaces.
#include <filesystem>
#include <functional>
#include <memory>

#include "core/ObjetInterfacable.h"
#include "core/Type_MotDePasseCrypte.h"
#include "core/Types.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/PrincipalServeurHttp.h"
#include "webserver/WebService.h"

namespace app {
class TCustomJournal;
}
namespace webserver {
class TKxServeurHttp;
}

namespace platform {
class BoucleEvenements;
}

namespace linkmanager {

class TFicheNetClient;
struct IGestionPublicationServeurHttp;

// What the manager acts on; every hook may be left empty (it is skipped).
struct TypeEnvironnementGestionnaire {
  app::TCustomJournal* Trace = nullptr;        // the application trace
  webserver::TKxServeurHttp* ServeurHttp = nullptr;
  TFicheNetClient* NetClient = nullptr;
  IInformationConnexion* InformationConnexion = nullptr;
  IGestionPublicationServeurHttp* GestionPublication = nullptr;
  bool EstService = false;
  bool Debug = false;  // the declarations come from the development file
  std::filesystem::path DossierProgramme;
  std::function<void(bool)> SetStopperPublicationUrgence;
  std::function<void()> Terminer;
  std::function<void()> FermerBaseDansInterface;
  // The service settings' server address and TCP port.
  std::function<core::String()> AdresseServeurService, PortServeurService;
  // The service's super-user password, still encoded.
  std::function<core::TypeMotDePasseCrypte()> MotDePasseSPRDuService;
  std::function<void()> InitialiserParametresServiceNT;
  std::function<void(bool)> SetOnIdleActif;
  // A message box is on screen.
  std::function<bool()> MessageAffiche;
  // Extra folders of external files served with the published ones.
  std::vector<std::filesystem::path> DossiersFichiersExternes;
  // Once logged in, before the base is asked for: the users base fetched
  // from the server (synchronous; a refusal keeps the copy held).
  std::function<void()> RecupererBaseUtilisateurs;
  // Where a step that must wait asks to be called again.
  std::function<void(uint32_t ADelaiMs)> Reveiller;
  // Interactively, once the connection is ready: the login screen, which
  // hands over by the state it sets. Empty: the link waits in the login state.
  std::function<void()> MontrerEcranLogin;
  // Once the login is over or given up: the login screen hidden.
  std::function<void()> CacherEcranLogin;
  // Interactively, once the link is lost or given up: the server choice
  // screen in the main window's place.
  std::function<void()> MontrerEcranClient;
};

// The least time between two connection attempts to a stored server.
inline constexpr uint32_t kDelaiMinimalReconnexionMs = 5000;
inline constexpr uint32_t kIntervalleControleFichiersMs = 600000;

class TGestionnaireServeurHttp : public core::TObjetInterfacable, public virtual IGestionServeurHttp {
 public:
  // Declares the published files, clears the emergency stop and checks the
  // files (an altered or missing one alerts and asks to terminate).
  TGestionnaireServeurHttp(TypeEnvironnementGestionnaire AEnvironnement, webserver::TVlqWebService* AWebService);
  ~TGestionnaireServeurHttp() override;

  TypeEtatVelmareServeurHttp GetEtat() override { return FEtatVelMare; }
  void SetEtat(TypeEtatVelmareServeurHttp AEtat) override;
  webserver::TVlqWebService* GetVlqWebService() override { return FVlqWebService; }
  TypeProcedureIdle GetProcedureIdle() override;

  void SurIdle(core::TObject* ASender, bool& ADone);
  // The periodic check: only the emergency-stop flag follows the files.
  void SurTimerControleFichiersAlteres();
  // Altered or missing files: the alert, then the program ends.
  void ControlerFichiersAuDemarrage();
  // The two lists' texts joined; empty when every file is sound.
  core::String TexteFichiersAlteres();

  void SetEnvironnement(TypeEnvironnementGestionnaire AEnvironnement) { FEnvironnement = std::move(AEnvironnement); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  void PasDEtat(TypeEtatVelmareServeurHttp AEtat, bool& ADone);
  void PreparerLogin();
  void CacherEcranLogin();
  bool AttendreAvantConnexion();

  TypeEnvironnementGestionnaire FEnvironnement;
  TypeEtatVelmareServeurHttp FEtatVelMare = TypeEtatVelmareServeurHttp::EPS_DeconnecteDuServeur;
  webserver::TVlqWebService* FVlqWebService = nullptr;  // the program owns it
  uint64_t FDerniereTentativeMs = 0;
  bool FTentativeFaite = false;
  bool FReveilDemande = false;
};

// The super-user password of the service: the settings' one, replaced by the
// exchange file's when one is there (that one is then stored in the settings
// and the file is gone). Never decoded.
core::TypeMotDePasseCrypte LireMotDePasseSPRDuService();

// The first page of a regional workspace's visitor: an error page for the
// error words, else a frameset onto the product at AAdresse:APort.
core::String PremierePageENTProfesseur(const core::String& AValeur, const core::String& AAdresse, const core::String& APort);
core::String PremierePageENTParent(const core::String& AValeur, const core::String& AAdresse, const core::String& APort);
core::String PremierePageENTEleve(const core::String& AValeur, const core::String& AAdresse, const core::String& APort);

// The workspace page service as the program installs it (its operations
// search the base, above this layer).
struct TypeServiceWebENT {
  webserver::TInvocateurSoap Invocateur;
  webserver::TFabriqueConnexionSoap Fabrique;
  // The contract for the address of the request's host ("http://host:port").
  std::function<core::String(core::StringView AHote)> DocumentWsdl;
  // Whether the settings start it, and where: read at each publication.
  std::function<TypeParametresENT()> Parametres;
};
TypeServiceWebENT& ServiceWebENT();

// The regional workspaces' SOAP web service, over an HTTP server of its own
// on ABoucle, WSDL resource "SvcWDocumentWSDL"; not started. Its operations
// are the installed page service's; without one every call answers a client
// fault naming the operation.
std::unique_ptr<webserver::TVlqWebService> CreerServiceWebENT(platform::BoucleEvenements& ABoucle);

}  // namespace linkmanager
