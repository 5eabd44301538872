#pragma once
// The application object and its start-up and shut-down sequence.
//
// The chain, most general first: TApplicationQuorvel (main loop, service,
// idle handling), TApplicationDBQuorvel (service and verification events),
// TApplicationCommuneQuorvel, TApplicationNote, TApplicationNoteBase (nothing
// of their own yet), TApplicationServeurHttp (settings, journals, the HTTP
// server). Execute runs, in this order:
//   TraiterLigneDeCommande  install / uninstall the service and end, or go on
//   Initialize              option files read, idle handling, the
//                           service-control thread in service mode (signals
//                           otherwise), extensions registered under their GUIDs
//   LancerApplication       the HTTP server on the published port
//   Run                     the main loop until told to terminate, then one
//                           more "queue empty" pass and the services stopped
//   Finalize                web service stopped, base closed, extensions
//                           removed, servers freed, service stopped
// Each step is recorded (Etapes, and the application trace journal) so the
// order can be checked.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/LigneDeCommande.h"
#include "core/InterfacesApplication.h"
#include "core/ObjetInterfacable.h"
#include "core/ServicesApplication.h"
#include "core/Types.h"
#include "core/Verification.h"

namespace platform {
class BoucleEvenements;
class ControleService;
struct HttpLimites;
}

namespace webserver {
class TJournalHttp;
class TKxServeurHttp;
}

namespace app {

class TCustomJournal;
class TJournauxEvenements;
class TPersistanceParametresApplicatif;
class TParametresServiceNTServeurHttp;
class TFichierMDPSPRPourServiceNT;
class TInformationApplicationJq;
class TConfigurationFichierExterneServeurHttp;

// What the application asks of its HTTP server; tests give a fake one.
class IServeurHttpApplication {
 public:
  virtual ~IServeurHttpApplication() = default;
  // Port 0 takes an ephemeral port. Raises webserver::EServeurHttp when it
  // cannot listen there.
  virtual void Start(core::StringView AAdresse, core::Word APort) = 0;
  virtual void Stop() = 0;
  virtual bool Started() const = 0;
  virtual core::Word Port() const = 0;
  // Beyond this many connections a new client is refused (set before Start).
  virtual void SetNombreMaxConnexions(size_t) {}
  // Accepts no one more, answers the requests under way, then stops; AFin
  // is told once, within ADelaiMs.
  virtual void Drainer(uint32_t, std::function<void()> AFin) {
    Stop();
    AFin();
  }
  // The server core that the web client's hooks and handlers go on; none for
  // a server that has no core.
  virtual webserver::TKxServeurHttp* ServeurCore() { return nullptr; }
};

// The web client's part of the application (its session table, common-page
// session and error builder with their handlers), made by the program: the
// shell does not know it.
class IClientWebApplication {
 public:
  virtual ~IClientWebApplication() = default;
  // The handlers and the three hooks of the session table.
  virtual void InstallerSurServeur(webserver::TKxServeurHttp& AServeur) = 0;
  virtual void DetruireLesSessionsUtilisateurs() = 0;
  // The life of a session slot not yet authenticated, and how many such
  // slots one client address may hold (from the publication settings).
  virtual void SetLimitesSessions(core::Cardinal /*ADureeNonAuthentifieeEnSecondes*/,
                                  core::Cardinal /*AMaxNonAuthentifieesParAdresse*/) {}
  // How many uploaded files, and bytes in all, one session may have waiting
  // for their input (from the publication settings).
  virtual void SetLimitesFichiersEnAttente(core::Cardinal /*ANombre*/, int64_t /*ATaille*/) {}
};

// Makes the HTTP server on the loop, serving the published files' folder.
using TypeFabriqueServeurHttp = std::function<std::unique_ptr<IServeurHttpApplication>(
    platform::BoucleEvenements& ABoucle, const std::filesystem::path& AFichiersPublies)>;

// Where the application lives; main fills it, tests point it at a folder.
struct TypeEnvironnementApplication {
  core::String NomProgramme = u"serveurhttp";
  std::filesystem::path Executable;           // for the service unit
  std::filesystem::path RepertoireProgramme;  // RepertoireApplication
  std::filesystem::path RepertoireDonnees;    // journals, published files
  std::filesystem::path FichierParametres;    // the ".xcfg", in the configuration folder
  std::filesystem::path RepertoireConfiguration;
  std::filesystem::path FichierRegistreUtilisateur;  // empty: "registre" in the configuration folder
  std::filesystem::path FichierRegistreMachine = "/etc/quorvel/registre";
  std::filesystem::path RacineSysteme = "/";  // where the systemd unit is written
  core::String NomService = u"quorvel-serveurhttp";
  bool AvecSyslog = true;
  // Interactive runs listen on loopback; the service on every address.
  core::String AdresseInteractive = u"127.0.0.1";
  core::Word PortInteractifParDefaut = 8080;
  // The service listens on every address unless this names one.
  core::String AdresseService;
};

// Service states as the service manager reports them.
inline constexpr core::Cardinal kServiceAbsent = 0, kServiceArrete = 1, kServiceEnDemarrage = 2,
                                kServiceEnArret = 3, kServiceEnCours = 4;

// The idle services, by kind: the default ones each time the queue is
// found empty, the on-idle ones from the idle event.
using TypeGenreServiceApplication = core::TServicesApplication::TypeGenreService;

class TApplicationQuorvel : public core::TObject {
 public:
  TApplicationQuorvel(TypeEnvironnementApplication AEnvironnement, TCmdLine ALigne, platform::BoucleEvenements& ABoucle);
  ~TApplicationQuorvel() override;

  // The whole life of the program; answers the exit status.
  int Execute();
  // -1 to go on; otherwise the program ends with that status.
  virtual int TraiterLigneDeCommande();
  virtual void Initialize();
  virtual void LancerApplication() {}
  virtual void Run();
  virtual void Finalize();
  // Posts the quit message: Run returns once earlier messages are handled.
  void Terminate();

  bool EstLanceCommeServiceNT() const { return FEstService; }
  bool EstLanceSurDisqueDistant() const { return FSurDisqueDistant; }
  core::String TitreServiceNT() const;
  virtual bool InstallerServiceNT();
  virtual void DesinstallerServiceNT();
  core::Cardinal EtatDuServiceNT() const;
  bool ServiceNTEstInstalle() const { return EtatDuServiceNT() != kServiceAbsent; }

  const TypeEnvironnementApplication& Environnement() const { return FEnvironnement; }
  const TypeLigneDeCommande& Commande() const { return FCommande; }
  platform::BoucleEvenements& Boucle() { return FBoucle; }
  // "--once": Run makes one turn that never blocks.
  bool UnSeulTour() const { return FCommande.UnSeulTour; }

  // Idle handling: the idle procedure runs before the on-idle services
  // while FOnIdleActif is set.
  bool FOnIdleActif = true;
  std::function<void()> FOnIdleProc;
  // How the application reaches the idle services and stops them: the
  // process-wide registry unless a test says otherwise.
  std::function<void(TypeGenreServiceApplication)> FInvoquerServices;
  std::function<void()> FArreterServices;

  // Each start-up and shut-down step, in order.
  const std::vector<core::String>& Etapes() const { return FEtapes; }
  std::function<void(core::StringView)> FSurEtape;
  // The last message for the user (usage errors, install results).
  const core::String& MessageSortie() const { return FMessageSortie; }

 protected:
  void Etape(core::StringView AEtape);
  virtual void TracerEtape(core::StringView) {}
  void Message(core::StringView ATexte, bool AErreur);
  // Reports an exception that escaped a loop turn; the loop goes on.
  virtual void TraiterException(std::exception_ptr AException);
  // The stop request, on the main thread (from a signal or the service's
  // control thread): recorded, then ArreterEnDouceur.
  void DemandeArret();
  // Ends the loop; a level with work under way may first let it finish.
  virtual void ArreterEnDouceur() { Terminate(); }

  TypeEnvironnementApplication FEnvironnement;
  TCmdLine FLigne;
  TypeLigneDeCommande FCommande;
  platform::BoucleEvenements& FBoucle;
  bool FEstService = false;
  bool FSurDisqueDistant = false;
  bool FCodeErreurLancement = false;
  core::String FMessageSortie;
  // Service mode only: the thread that waits for the stop request and
  // reports the service's state.
  std::unique_ptr<platform::ControleService> FControleService;

 private:
  std::vector<core::String> FEtapes;
};

// Listens, for its lifetime, to the service activations and to the
// verification errors (the handlers do nothing at this level).
class TApplicationDBQuorvel : public TApplicationQuorvel {
 public:
  TApplicationDBQuorvel(TypeEnvironnementApplication AEnvironnement, TCmdLine ALigne, platform::BoucleEvenements& ABoucle);
  ~TApplicationDBQuorvel() override;
  // Switches the verification service on or off.
  void SetVerificationActive(bool AValeur);

 protected:
  virtual void SurActivationService(core::IServiceQuorvel* AService);
  virtual void SurErreurVerification(core::IVerifiable* AVerifiable, core::IErreur* AErreur);
};

class TApplicationCommuneQuorvel : public TApplicationDBQuorvel {
 public:
  using TApplicationDBQuorvel::TApplicationDBQuorvel;
};

class TApplicationNote : public TApplicationCommuneQuorvel {
 public:
  using TApplicationCommuneQuorvel::TApplicationCommuneQuorvel;
};

class TApplicationNoteBase : public TApplicationNote {
 public:
  using TApplicationNote::TApplicationNote;
};

class TApplicationServeurHttp : public TApplicationNoteBase {
 public:
  TApplicationServeurHttp(TypeEnvironnementApplication AEnvironnement, TCmdLine ALigne, platform::BoucleEvenements& ABoucle,
                          TypeFabriqueServeurHttp AFabriqueServeurHttp);
  ~TApplicationServeurHttp() override;

  int TraiterLigneDeCommande() override;
  void Initialize() override;
  void LancerApplication() override;
  void Finalize() override;
  // How long the requests under way have, at the stop, to be answered.
  static constexpr uint32_t kDelaiVidangeMs = 5000;

  // Re-reads the service's settings, then applies the address and port
  // given on the command line.
  void InitialiserParametresServiceNT();

  // Registrations of the libraries above the shell, installed by the
  // program (the shell does not know them): each runs in Initialize once the
  // settings file is open and the shell's own extensions are registered, and
  // answers the GUIDs it registered, which Finalize removes with the shell's.
  using TypeEnregistrementExtensions =
      std::function<std::vector<core::TGUID>(core::IPersistanceParametresApplicatif& APersistance)>;
  std::vector<TypeEnregistrementExtensions> FEnregistrementsExtensions;
  // Makes the web client's part once the settings and extensions are in
  // place; LancerApplication installs it on the server, Finalize resets its
  // sessions before the server goes.
  std::function<std::unique_ptr<IClientWebApplication>(TApplicationServeurHttp& AApplication)> FFabriqueClientWeb;
  IClientWebApplication* ClientWeb() const { return FClientWeb.get(); }
  // The exclusive mode of temporary consultation, as the server link reports it.
  // Once the link is installed it answers (link up and the database server
  // in another client's exclusive mode); before, the flag set here does.
  bool IsModeExclusifConsultationTemporaire() const {
    return FModeExclusifServeur ? FModeExclusifServeur() : FModeExclusifConsultationTemporaire;
  }
  void SetModeExclusifConsultationTemporaire(bool AValeur) { FModeExclusifConsultationTemporaire = AValeur; }
  std::function<bool()> FModeExclusifServeur;
  enum class TypeInfoModeExclusif { IME_ConsultationTemporaire };
  bool IsModeExclusifInfo(TypeInfoModeExclusif) const { return IsModeExclusifConsultationTemporaire(); }
  // Raised while the published web files are altered or missing: the space
  // pages answer an error page meanwhile.
  void SetStopperPulicationUrgence(bool AValeur) { FStopperPublicationUrgence = AValeur; }
  bool GetStopperPublicationUrgence() const { return FStopperPublicationUrgence; }
  // A request of the database server is being handled (nested).
  void TraiterDebutTraitementServeur() { ++FTraitementsServeur; }
  void TraiterFinTraitementServeur() {
    if (FTraitementsServeur > 0) --FTraitementsServeur;
  }
  core::Integer TraitementsServeurEnCours() const { return FTraitementsServeur; }
  // The server link, installed by the program: started once the HTTP server
  // runs, stopped first thing at Finalize.
  std::function<void(TApplicationServeurHttp& AApplication)> FDemarrageLien;
  std::function<void(TApplicationServeurHttp& AApplication)> FArretLien;

  IServeurHttpApplication* ServeurHttp() const { return FServeurHttp.get(); }
  TCustomJournal& TraceApplication() const { return *FTraceApplication; }
  TPersistanceParametresApplicatif& Parametres() const { return *FPersistance; }
  TParametresServiceNTServeurHttp& ParametresServiceNT() const { return *FParametresServiceNT; }
  TJournauxEvenements& JournauxEvenements() const { return *FJournauxEvenements; }
  // The address the HTTP server listens on: empty for every address.
  core::String AdresseEcoute() const { return FEstService ? FEnvironnement.AdresseService : FEnvironnement.AdresseInteractive; }
  // The address a browser should be pointed at, once the server runs.
  core::String UrlPublication() const;
  // A message of the application for the user: into the application trace,
  // then shown by FAfficheurMessage, the message routine without it.
  void AfficherMessage(core::StringView ATitre, core::StringView ATexte);
  // How a program with a display shows the application's messages.
  std::function<void(core::StringView ATitre, core::StringView ATexte)> FAfficheurMessage;
  // Why the settings file was not read, when it was not (empty otherwise).
  core::String MessageParametresIllisibles() const;
  std::filesystem::path RepertoireFichiersPublies() const;

 protected:
  void TraiterException(std::exception_ptr AException) override;
  void TracerEtape(core::StringView AEtape) override;
  // The HTTP server drains (kDelaiVidangeMs at most), then the loop ends; a
  // second stop request ends it at once.
  void ArreterEnDouceur() override;

 private:
  int Installer();
  int Desinstaller();
  void OuvrirParametresEtJournaux();
  // Raises webserver::EServeurHttp for a stored port that is no port.
  core::Word PortPublie() const;
  size_t NombreMaxConnexions();
  // A whole number of the publication settings, in 1 to AMax; a wrong one
  // is reported and the default kept.
  size_t EntierPublication(core::StringView ACle, size_t ADefaut, size_t AMax, core::StringView ALibelle);
  // The transport's per-address and in-flight limits from the publication
  // settings, each key left out keeping the given value.
  void LireLimitesHttp(platform::HttpLimites& ALimites);
  // The process's address black list on the server core, its address files
  // read from the data folder.
  void InstallerListeNoire(webserver::TKxServeurHttp& ACoeur);
  void LibererListeNoire();
  bool FParametresIllisibles = false;
  bool FVidangeEnCours = false;

  TypeFabriqueServeurHttp FFabriqueServeurHttp;
  std::unique_ptr<IServeurHttpApplication> FServeurHttp;
  std::unique_ptr<IClientWebApplication> FClientWeb;
  // The black list's journal "Blacklist", for as long as the list.
  std::unique_ptr<webserver::TJournalHttp> FJournalListeNoire;
  bool FModeExclusifConsultationTemporaire = false;
  bool FStopperPublicationUrgence = false;
  core::Integer FTraitementsServeur = 0;
  TCustomJournal* FTraceApplication = nullptr;  // owned by the journals' registry
  core::TRef<TPersistanceParametresApplicatif> FPersistance;
  core::TRef<TParametresServiceNTServeurHttp> FParametresServiceNT;
  core::TRef<TJournauxEvenements> FJournauxEvenements;
  core::TRef<TFichierMDPSPRPourServiceNT> FFichierMDPSPR;
  core::TRef<TInformationApplicationJq> FInformationApplication;
  core::TRef<core::TModeCommitApplication> FModeCommit;
  core::TRef<TConfigurationFichierExterneServeurHttp> FConfigurationFichierExterne;
  std::vector<core::TGUID> FExtensions;  // registered by Initialize, removed by Finalize
};

// The environment of the installed program: the executable's folder, the
// data folder (given by "-donnees", else the XDG data folder, else
// "./donnees" when that one cannot be written), the systemd root
// ($QUORVEL_RACINE_SYSTEME, else "/"), and the configuration folder that
// holds the settings file: $CONFIGURATION_DIRECTORY when the service manager
// names one, else "<root>/etc/quorvel" for the service and its installation,
// else the XDG configuration folder.
TypeEnvironnementApplication EnvironnementParDefaut(const TypeLigneDeCommande& ACommande);

// The running application object (nil outside Execute).
TApplicationServeurHttp* GetApplicationServeurHttp();

// The folder of the executable, ending with "/", computed once.
core::String RepertoireApplication();

}  // namespace app
