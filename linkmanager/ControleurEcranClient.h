#pragma once
// The server choice screen's rules, without its window: who may edit what,
// the rows of the two lists (the servers that answered the discovery, and
// the servers the administrator reaches by address), their in-place
// entries, the deletion, the UDP port, the connection to the chosen
// server, the desktop shortcut and the choice of where the client
// parameters are read. The window (the desktop toolkit's) draws what this
// answers and calls it from its events.
//
// The screen never talks to the database server: a connection writes the
// target into the connection information and sets the link's state.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/EvenementsMulticast.h"
#include "core/ObjetInterfacable.h"
#include "core/TypeVersion.h"
#include "core/Types.h"
#include "linkmanager/BureauWindows.h"
#include "linkmanager/PrincipalServeurHttp.h"
#include "serverlink/ProtocoleLien.h"
#include "serverlink/VlqParametreClient.h"

namespace linkmanager {

// Read and written by the parameters form.
struct IEcranClient : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{A1318919-4320-40ED-81B7-4B039A0F7A28}");
  virtual bool GetLectureCfgLocal() = 0;
  virtual void SetLectureCfgLocal(bool AValeur) = 0;
  virtual bool GetParametresDuPoste() = 0;
  virtual void SetParametresDuPoste(bool AValeur) = 0;
};

inline constexpr char16_t kPortTcpNouveauServeur[] = u"49300";
inline constexpr size_t kLongueurMaxAdresseServeur = 60;
inline constexpr size_t kLongueurMaxDesignationServeur = 50;
inline constexpr core::Cardinal kDelaiMessageReconnexionMs = 10000;
inline constexpr size_t kLongueurMaxCheminAffiche = 42;

// What the screen reaches besides the client parameters' module; every
// member may be left empty.
struct TEnvironnementEcranClient {
  // Unset: the ones registered in the extension registry under their GUID.
  IGestionServeurHttp* GestionServeurHttp = nullptr;
  IInformationConnexion* InformationConnexion = nullptr;
  // The client connection (its UDP socket, FProchaineCnx, the saving).
  IGestionClient* GestionClient = nullptr;
  // The discovery's table of present servers, Visible first then by
  // Fichier; empty: the client's, or no table when there is no client.
  std::function<const std::vector<serverlink::TypeServeurIP>*()> ServeursPresents;
  // The UDP socket is active; empty: the client's.
  std::function<bool()> UdpActif;
  // Clears the connection's exclusive-mode flag before a new target.
  std::function<void()> EffacerModeExclusif;
  // The version column's text; empty: the version's own text.
  std::function<core::String(const core::TypeVersion&)> TexteVersion;
  // The window's caption: the software name with its version.
  std::function<core::String()> TitreFenetre;
  // The program's own path, the target of the shortcuts.
  core::String CheminProgramme;
  // Where shortcuts are made; empty: CreerRaccourci (BureauWindows.h).
  std::function<TypeResultatRaccourci(const core::String& ANom, const core::String& ACible,
                                      const core::String& AArguments, const core::String& ADescription)>
      CreerRaccourci;
  // Reads the client parameters again (the connection's reading).
  std::function<void()> LireLesParametresDuClient;
};

// One cell of the discovered list.
struct TCelluleServeurPresent {
  core::String Texte;
  bool Italique = false;
  // Columns 2 and 3 drawn as one cell (the text is in column 2).
  bool Fusionnee = false;
};

// A list's columns as the window defines them.
struct TDispositionListe {
  core::Integer RowCount = 1;
  core::Integer FixedRows = 1;
  std::vector<core::Integer> Largeurs;
  bool AvecCreation = false, AvecSuppression = false, AvecModification = false;
};

struct TRaccourciServeur {
  core::String Nom, Description, Arguments, Adresse, Port;
};

enum class TypeResultatConnexion : uint8_t { Connecte, Attente, AucuneSelection };

// Which column of the direct list is entered.
enum class TypeColonneDirecte : uint8_t { Adresse = 1, Port = 2, Designation = 3 };

class TControleurEcranClient {
 public:
  explicit TControleurEcranClient(TEnvironnementEcranClient AEnvironnement);
  ~TControleurEcranClient();
  TControleurEcranClient(const TControleurEcranClient&) = delete;
  TControleurEcranClient& operator=(const TControleurEcranClient&) = delete;

  TEnvironnementEcranClient& Environnement() { return FEnvironnement; }

  // The window's creation: the module's list recreated empty, the settings
  // file looked for, the network-drive choice and the workstation folder.
  void Creer();
  // The window's destruction: the socket silenced and the list freed.
  void Detruire();

  // ---- rights
  // The UDP port and the direct list may be edited.
  bool Editable() const;
  // The connection-parameters command shows (program on a network drive).
  bool ParametresConnexionVisibles() const { return FParametresConnexionVisibles; }
  // The lists are enabled (the client looks for the server).
  bool ListesActives() const;
  bool UdpActif() const;
  // The caption of the client's activation command.
  core::String LibelleActivationClient() const;

  // ---- discovered servers
  static TDispositionListe DispositionServeursPresents();
  core::Integer NbServeursPresents() const;
  // The server of a data row (1 first), if any.
  std::optional<serverlink::TypeServeurIP> ServeurPresent(core::Integer ANumero) const;
  // The cell of a data row (1 first) and column (1 to 3).
  TCelluleServeurPresent CelluleServeurPresent(core::Integer ANumero, core::Integer AColonne) const;

  // ---- direct servers
  TDispositionListe DispositionServeursDirects() const;
  core::Integer NbServeursDirects() const;
  // The record of a data row (1 first) in order 2, if any: its number.
  core::Cardinal NumeroServeurDirect(core::Integer ANumero) const;
  std::optional<serverlink::TypeServeursIP> ServeurDirect(core::Integer ANumero) const;
  // The data row of a record number, 0 when not listed.
  core::Integer LigneServeurDirect(core::Cardinal ANumeroArticle) const;
  // The creation row's cells as typed so far (columns 1 and 2).
  const serverlink::TypeServeursIP& ServeurIPSaisi() const { return FServeurIPSaisi; }
  void InitialiserServeurIPSaisi() { FServeurIPSaisi = serverlink::TypeServeursIP(); }
  void SetNomMachineServeurIPSaisi(const core::String& A) { FServeurIPSaisi.NomMachine = A; }
  void SetNomPortServeurIPSaisi(const core::String& A) { FServeurIPSaisi.NomPort = A; }
  void SetDesignationServeurIPSaisi(const core::String& A) { FServeurIPSaisi.Designation = A; }
  // The entry's initial text (ANumero 0: the creation row, which for the
  // address starts a new server with the port "49300").
  core::String DebuterSaisie(TypeColonneDirecte AColonne, core::Integer ANumero);
  static size_t LongueurMaxSaisie(TypeColonneDirecte AColonne);
  // The text validated by the entry. False when refused (a duplicate, a
  // refused port), after its message: the entry stays open. On success,
  // ANumeroArticle is the record written or created (0 while a new server
  // is still being typed).
  bool ValiderSaisie(TypeColonneDirecte AColonne, core::Integer ANumero, const core::String& ATexte,
                     core::Cardinal& ANumeroArticle);
  // The context menu's one item, empty without selection.
  core::String TexteMenuSuppression(core::Cardinal ANombreSelectionnes) const;
  // Asks once and deletes every given data row; false when not confirmed.
  bool SupprimerServeurs(const std::vector<core::Integer>& ANumeros);

  // ---- selection (data rows, 1 first)
  void SelectionnerServeursPresents(std::vector<core::Integer> ANumeros);
  void SelectionnerServeursDirects(std::vector<core::Integer> ANumeros);
  const std::vector<core::Integer>& SelectionPresents() const { return FSelectionPresents; }
  const std::vector<core::Integer>& SelectionDirects() const { return FSelectionDirects; }
  // BtnConnection, CmdConnexion and BtnCreerRaccourci.
  bool ConnexionPossible() const;

  // ---- connection, port, shortcut
  TypeResultatConnexion SeConnecterAuServeurSelectionne();
  core::String PortUdp() const;
  // The validated text of the port entry: the socket restarted on it and
  // the parameters saved.
  void ChangerPortUdp(const core::String& ATexte);
  void ReinitialiserPortUdp();
  std::optional<TRaccourciServeur> RaccourciSelectionne() const;
  // Makes the shortcut and shows the outcome; nothing without selection.
  void CreerRaccourciServeurSelectionne();

  // ---- where the parameters are read
  bool LectureCfgLocal() const;
  void SetLectureCfgLocal(bool A);
  bool ParametresDuPoste() const;
  void SetParametresDuPoste(bool A);
  // Before the form: the parameters saved when read from this workstation.
  void AvantParametresConnexion();
  // The form's validation: AEtatInitialCible the first choice when shown,
  // ACibleCochee and APosteCochee the choices now.
  void ValiderParametresConnexion(bool AEtatInitialCible, bool ACibleCochee, bool APosteCochee);

 private:
  IGestionServeurHttp* GestionServeurHttp() const;
  IInformationConnexion* InformationConnexion() const;
  serverlink::TKxClientDonnees* Client() const;
  const std::vector<serverlink::TypeServeurIP>* Presents() const;
  // Another record with the same key (order 2 at every depth).
  bool Doublon(const serverlink::TypeServeursIP& AServeur, core::Cardinal AExclu) const;
  void MessageInformation(const core::String& ATexte) const;

  TEnvironnementEcranClient FEnvironnement;
  serverlink::TypeServeursIP FServeurIPSaisi;
  bool FParametresConnexionVisibles = false;
  std::vector<core::Integer> FSelectionPresents, FSelectionDirects;
};

// The screen as the program holds it: made once at start-up, shown by the
// server link while no server is chosen, hidden when the main window
// comes back.
struct IAffichageEcranClient {
  virtual ~IAffichageEcranClient() = default;
  virtual void Montrer() = 0;
  virtual void Cacher() = 0;
  virtual IEcranClient* Ecran() = 0;
};
using TFabriqueEcranClient = std::function<std::unique_ptr<IAffichageEcranClient>(
    TEnvironnementEcranClient AEnvironnement, core::TMulticastEventsManager* AGestionnaireEvenements)>;
// Empty until the desktop installs its screen (headless runs have none).
TFabriqueEcranClient& FabriqueEcranClient();

// The screen as the link's steps show and hide it: the disconnection's step
// and the selection's show it; from the ready connection on it is hidden
// (the login screen, then the main window, take over). With a server given
// on the command line the first selection does not show it: only a return
// to the disconnection does, when the administrator must choose.
class TSuiviEcranClient {
 public:
  TSuiviEcranClient(IAffichageEcranClient& AEcran, bool AServeurDeLaCommande)
      : FEcran(AEcran), FMontrerALaSelection(!AServeurDeLaCommande) {}
  // The state after a step; a state seen again changes nothing.
  void Suivre(TypeEtatVelmareServeurHttp AEtat);
  bool Montre() const { return FMontre; }

 private:
  IAffichageEcranClient& FEcran;
  bool FMontrerALaSelection;
  bool FMontre = false;
  std::optional<TypeEtatVelmareServeurHttp> FDernier;
};

// The folder as the parameters form shows it: beyond 42 characters, the
// head up to a separator, " ...", the separator, " " and the last folder.
core::String CheminInstallationAbrege(const core::String& AChemin);

// The dotted text of an IPv4 address as the discovery keeps it.
core::String AdresseEnTexte(const std::string& AAdresse);

}  // namespace linkmanager
