#pragma once
// The connection of this program to the database server as the rest of the
// program sees it: it owns the link's client and turns its events into
// states of the server link manager, messages, traces and publication.
// No window: messages go through the message routines, which close by
// themselves after 5000 ms in service mode.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/BoiteMessage.h"
#include "core/ObjetInterfacable.h"
#include "core/TypeVersion.h"
#include "core/Type_MotDePasseCrypte.h"
#include "core/Types.h"
#include "linkmanager/PrincipalServeurHttp.h"
#include "serverlink/KxClientServeur.h"

namespace app {
class TCustomJournal;
class TJournauxEvenements;
}  // namespace app
namespace model::shared {
class TBaseXiUtilisateurs;
}
namespace webserver {
class TWebServiceAuthentification;
}

namespace linkmanager {

struct IGestionPublicationServeurHttp;
class ClientBaseUtilisateur;

// This program's version, against which the server's is checked.
inline const core::TypeVersion kVersionClient{12, 0, 0, 17};

enum class TypeModeFonctionnement { ModeNormal, ModeSPR };

// What the connection acts on besides its client; every member may be left
// empty (it is then skipped).
struct TypeEnvironnementNetClient {
  IGestionServeurHttp* GestionServeurHttp = nullptr;
  IGestionPublicationServeurHttp* GestionPublication = nullptr;
  app::TCustomJournal* Trace = nullptr;  // the application trace
  app::TJournauxEvenements* Journaux = nullptr;
  bool EstService = false;
  bool SurDisqueDistant = false;
  std::function<bool()> ServeurHttpDemarre;
  std::function<void()> ArreterServeurHttp;
  std::function<void(const core::String&)> SetNomBase;
  // The base stream read into the web server's base; false on failure, with
  // AVersionsDifferentes when the stored version was not this program's.
  std::function<bool(std::string& AFlux, bool& AVersionsDifferentes)> LireBase;
  // The users' information read into the loaded base.
  std::function<bool(const std::string& AFlux)> LireInfosUtilisateur;
  std::function<void()> FermerBase;
  // Saves the current base (leaving exclusive mode with validation).
  std::function<void()> SauverBase;
  std::function<void()> TraiterDebutTraitementServeur, TraiterFinTraitementServeur;
  // The multicast event of the connection, when the application keeps one.
  core::TMulticastEventsManager* GestionnaireEvenements = nullptr;
  // The users base's clients of the link this connection belongs to: its
  // client is their primary one while it lives.
  ClientBaseUtilisateur* BaseUtilisateur = nullptr;
  // The users base the server's users-base orders change (the client is
  // told of it), and what a change of it updates: the service's super-user
  // password (when the service is installed) and the workspace web
  // service's digest authentication.
  model::shared::TBaseXiUtilisateurs* BaseXiUtilisateurs = nullptr;
  objectdb::TNetBase* NetBaseUtilisateurs = nullptr;
  // Gives the workspace web service its authentication; empty: no such service.
  std::function<void(std::unique_ptr<webserver::TWebServiceAuthentification>)> AuthentifierServiceWeb;
  std::function<bool()> ServiceInstalle;
  // Saves the password in the service's settings; false when it could not.
  std::function<bool(const core::TypeMotDePasseCrypte&)> EnregistrerMotDePasseSPRDuService;
  // The workspace settings' login and encoded password.
  std::function<std::pair<core::String, core::TypeMotDePasseCrypte>()> IdentifiantsServiceWeb;
  // The interactive program's main window; empty in the service.
  std::function<void()> RafraichirFenetrePrincipale;
  // Closes the program's open windows but the main one when the link is
  // cut; empty in the service.
  std::function<void()> FermerFenetresOuvertes;
};

// The realm of the workspace web service's digest authentication.
inline constexpr char16_t kRoyaumeServiceWeb[] = u"Web Services Velmare";

// What is computed from the loaded base (the default selections), which the
// program registers at start: run after each base (re)load that succeeded,
// before the user's own settings are asked for. Empty: nothing.
std::function<void()>& RecalculApresChargementBase();

// The workspace settings' login and encoded password, which the program's
// web client layer registers at start; empty: the workspace web service
// gets no authentication from a users-base change.
std::function<std::pair<core::String, core::TypeMotDePasseCrypte>()>& SourceIdentifiantsServiceWeb();

class TFicheNetClient : public core::TObjetInterfacable, public virtual IGestionClient {
 public:
  TFicheNetClient(platform::BoucleEvenements& ABoucle, TypeEnvironnementNetClient AEnvironnement);
  ~TFicheNetClient() override;

  // IGestionClient
  serverlink::TKxClientDonnees* GetClient() override { return ClientDonnees.get(); }
  double GetProchaineConnexion() override { return FProchaineCnx; }
  TypeModeDeLogin GetModeDeLogin() override { return FModeDeLogin; }
  void SetModeDeLogin(TypeModeDeLogin AMode) override { FModeDeLogin = AMode; }
  // "Client.cfg": the list of database servers, the link's ports and the
  // login mode (see serverlink/VlqParametreClient.h).
  void EcrireLesParametresDuClient() override;
  void AfficherMessageDeconnexion() override;

  void LireLesParametresDuClient();
  void AnnulerLogin();
  // The link is cut: the other open windows are closed.
  void DeconnecterDuServeur();
  // A new target is chosen: no exclusive mode of another process holds any more.
  void EffacerModeExclusifEnCours() { FModeExclusifEnCours = false; }
  bool ChangerDeModeDeFonctionnement(TypeModeFonctionnement AMode, serverlink::TypeActionExclusive AAction,
                                     bool AbSilencieux);
  void AfficherMessage(const core::String& ATitre, const core::String& ATexte, core::TZkTMsgDlgType AGenre);
  const core::String& MessageDeconnexion() const { return FMessageDeconnexion; }
  const core::String& TitreMessageDeconnexion() const { return FTitreMessageDeconnexion; }
  // An exclusive mode of another process is under way.
  bool ModeExclusifEnCours() const { return FModeExclusifEnCours; }
  TypeModeFonctionnement ModeFonctionnement() const { return FModeFonctionnement; }

  // The handlers, bound to the client's events (public for the tests).
  void ClientConnexionServeur();
  bool ClientSurReceptionHostServeur(const serverlink::TypeEnvoiHostServeur& AHost);
  bool ClientVerifierVersionServeur(const core::TypeVersion& AVersion);
  void ClientSurReponseLogin(const serverlink::TypeReponseLogin& AReponse);
  bool ClientSurLireStream(std::string& AFlux, serverlink::TypeGenreStream AGenre);
  void ClientSurChangementModeExclusif(bool AModeExclusif, serverlink::TypeGenreProcess AGenreProc,
                                       core::Integer AIdentConnexion, bool AValider,
                                       serverlink::TypeActionExclusive AAction, core::Integer AIdentDemandeur);
  void ClientSurChangementVerrouModeExclusif(bool AVerrou, serverlink::TypeGenreProcess AGenreProc,
                                             core::Integer AIdentConnexion);
  void ClientSurErreurSocketTcp(serverlink::TErrorEvent AEvenement, core::Integer& ACodeErreur);
  void ClientSurDeconnexionServeur();
  void ClientSurDesactivationTcp();
  void ClientDeconnexionApplicatif(core::Integer AIdent, serverlink::TypeModeDeconnexionApplicatif ACause,
                                   double AParam);
  void ClientSurChangementServeursPresents();
  void ClientSurReponseDemandeModeExclusif(bool AAccorde);
  // Any change of the users base's users, groups, profiles or assignments.
  void ClientSurChangementBaseUtilisateurs();
  model::shared::TBaseXiUtilisateurs* BaseXiUtilisateurs() const { return FEnvironnement.BaseXiUtilisateurs; }
  // Another copy of the users base takes the place of the one given (a
  // base fetched from the server): the client's users-base orders change it
  // from now on. Both are not owned.
  void SetBaseUtilisateurs(model::shared::TBaseXiUtilisateurs* ABaseXi, objectdb::TNetBase* ANetBase);

  std::unique_ptr<serverlink::TKxClientDonnees> ClientDonnees;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  void SetEtat(TypeEtatVelmareServeurHttp AEtat);
  void Tracer(core::StringView ATexte);
  void ArreterServeurHttp();

  TypeEnvironnementNetClient FEnvironnement;
  bool FChangementModeEnCours = false;
  bool FCMEModeExclusif = false;
  serverlink::TypeGenreProcess FCMEGenreProcess = serverlink::TypeGenreProcess::Inconnu;
  core::Integer FCMEIdentClient = 0;
  bool FCMEValider = false;
  serverlink::TypeActionExclusive FCMEAction = serverlink::TypeActionExclusive::ChangementManuel;
  core::Integer FCMEIdentDemandeur = 0;
  core::String FMessageDeconnexion;
  core::String FTitreMessageDeconnexion;
  double FProchaineCnx = 0;
  TypeModeDeLogin FModeDeLogin = TypeModeDeLogin::ModeAdministrateur;
  bool FServeurHttpActifAvantMAJBase = false;
  bool FRetourModeNormal = false;
  bool FModeExclusifEnCours = false;
  bool FDestructionEnCours = false;
  TypeModeFonctionnement FModeFonctionnement = TypeModeFonctionnement::ModeNormal;
};

// The clients through which the users base reaches a server. One per link
// of the program, made with it and handed to its connection: a process that
// runs the web server beside a desktop window holds one for each, and each
// reaches only its own server.
class ClientBaseUtilisateur {
 public:
  void SetClientPrimaire(serverlink::TKxClientServeur* AClient) { FPrimaire = AClient; }
  void SetClientSecondaire(serverlink::TKxClientServeur* AClient) { FSecondaire = AClient; }
  // Forgets the client wherever it was set (a connection that goes).
  void Oublier(const serverlink::TKxClientServeur* AClient);
  // The primary client when its TCP link is active, else the secondary one
  // on the same condition, else none.
  serverlink::TKxClientServeur* GetClient() const;

 private:
  serverlink::TKxClientServeur* FPrimaire = nullptr;
  serverlink::TKxClientServeur* FSecondaire = nullptr;
};

}  // namespace linkmanager
