#include "app/Application.h"

#include "platform/ContexteProcessus.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "app/ConfigurationFichierExterne.h"
#include "app/InformationApplication.h"
#include "app/Journaux.h"
#include "app/ListeNetBases.h"
#include "app/ChargeurOptions.h"
#include "app/ParametresApplication.h"
#include "app/Registre.h"
#include "core/CryptageInternet.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/IntercepteurAssert.h"
#include "platform/BoucleEvenements.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/ServiceSystemd.h"
#include "platform/Syslog.h"
#include "platform/Texte.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ServeurHttp.h"

namespace app {

namespace fs = std::filesystem;
using core::String;
using core::StringView;

namespace {

TApplicationServeurHttp* gApplication = nullptr;
const platform::EnregistrementEtat GEnregistrementApplication("app.Application", [] { gApplication = nullptr; });

constexpr char16_t kSectionPublication[] = u"PARAMETRESPUBLICATION";
constexpr char16_t kClePort[] = u"PORT";
constexpr char16_t kCleNombreMaxConnexions[] = u"NOMBREMAXCONNEXIONS";
constexpr char16_t kCleDureeSessionNonAuthentifiee[] = u"DUREESESSIONNONAUTHENTIFIEE";
constexpr char16_t kCleMaxSessionsNonAuthentifieesParAdresse[] = u"MAXSESSIONSNONAUTHENTIFIEESPARADRESSE";
constexpr char16_t kCleNombreMaxConnexionsParAdresse[] = u"NOMBREMAXCONNEXIONSPARADRESSE";
constexpr char16_t kCleDelaiEntete[] = u"DELAIENTETEHTTP";
constexpr char16_t kCleTailleMaxCorpsEnCours[] = u"TAILLEMAXCORPSENCOURS";
constexpr char16_t kCleTailleMaxCorpsEnCoursParAdresse[] = u"TAILLEMAXCORPSENCOURSPARADRESSE";
constexpr char16_t kCleNombreMaxFichiersEnAttente[] = u"NOMBREMAXFICHIERSENATTENTE";
constexpr char16_t kCleTailleMaxFichiersEnAttente[] = u"TAILLEMAXFICHIERSENATTENTE";
constexpr char16_t kCleNombreMaxAdressesListeNoire[] = u"NOMBREMAXADRESSESLISTENOIRE";
// The web client's defaults (the session table's own).
constexpr size_t kDureeSessionNonAuthentifieeParDefaut = 60;
// Uploaded files waiting for their input, per session: on disk, so a
// generous total; the web client's buffer holds the same defaults.
constexpr size_t kNombreMaxFichiersEnAttenteParDefaut = 32;
constexpr size_t kTailleMaxFichiersEnAttenteParDefaut = 256u * 1024 * 1024;
constexpr size_t kMaxSessionsNonAuthentifieesParDefaut = 32;
constexpr char16_t kSectionServiceWebAdmin[] = u"PARAMETRESSERVICEWEBADMIN";
// A site may replace the base key of the service strings; its database server
// must then be given the same.
constexpr char16_t kSectionCryptage[] = u"CRYPTAGE";
constexpr char16_t kCleBaseService[] = u"CLEBASESERVICE";
constexpr char16_t kNomTraceApplication[] = u"TraceApplication";
constexpr char16_t kSourceEvenements[] = u"Application";

bool LirePort(StringView t, core::Word& port) {
  if (t.empty() || t.size() > 5) return false;
  unsigned v = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  if (v > 65535) return false;
  port = static_cast<core::Word>(v);
  return true;
}

String TexteException(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    return platform::U16(x.what());
  } catch (...) {
    return u"exception inconnue";
  }
}

}  // namespace

String RepertoireApplication() {
  static const String r = platform::TPath::AjouterDelimiteur(platform::DepuisChemin(platform::RepertoireExecutable()));
  return r;
}

TApplicationServeurHttp* GetApplicationServeurHttp() { return gApplication; }

TypeEnvironnementApplication EnvironnementParDefaut(const TypeLigneDeCommande& c) {
  TypeEnvironnementApplication e;
  std::error_code ec;
  e.Executable = fs::read_symlink("/proc/self/exe", ec);
  e.RepertoireProgramme = platform::RepertoireExecutable();
  if (const char* r = std::getenv("QUORVEL_RACINE_SYSTEME"); r && *r) e.RacineSysteme = r;
  if (const char* a = std::getenv("QUORVEL_ADRESSE_SERVICE"); a && *a) e.AdresseService = platform::U16(a);
  // The user's registry stays in the user's folder, whoever runs.
  e.FichierRegistreUtilisateur = platform::RepertoireConfiguration() / "registre";
  const bool service = c.Action == TypeActionLigneDeCommande::ALC_Service ||
                       c.Action == TypeActionLigneDeCommande::ALC_Installer ||
                       c.Action == TypeActionLigneDeCommande::ALC_Desinstaller;
  const char* gestionnaire = std::getenv("CONFIGURATION_DIRECTORY");
  if (gestionnaire && *gestionnaire == '/') {
    // systemd's list is ':'-separated; the first folder is ours.
    const std::string_view liste(gestionnaire);
    e.RepertoireConfiguration = std::string(liste.substr(0, liste.find(':')));
  } else if (service) {
    e.RepertoireConfiguration = e.RacineSysteme / "etc" / "quorvel";
  } else {
    e.RepertoireConfiguration = platform::RepertoireConfiguration();
  }
  e.FichierParametres = CheminFichierParametres(e.RepertoireConfiguration, e.NomProgramme);
  if (c.RepertoireDonnees) {
    e.RepertoireDonnees = fs::absolute(platform::VersChemin(*c.RepertoireDonnees), ec);
  } else {
    const fs::path xdg = platform::RepertoireDonneesUtilisateur();
    fs::create_directories(xdg, ec);
    e.RepertoireDonnees = platform::TFile::DroitReelDEcrireDansRepertoire(platform::DepuisChemin(xdg))
                              ? xdg
                              : fs::absolute("donnees", ec);
  }
  return e;
}

// ---- TApplicationQuorvel

TApplicationQuorvel::TApplicationQuorvel(TypeEnvironnementApplication env, TCmdLine ligne, platform::BoucleEvenements& boucle)
    : FEnvironnement(std::move(env)), FLigne(std::move(ligne)), FBoucle(boucle) {
  FCommande = AnalyserLigneDeCommande(FLigne);
  FEstService = FCommande.Action == TypeActionLigneDeCommande::ALC_Service;
  FSurDisqueDistant = platform::TDisqueInfos::EstDistant(platform::DepuisChemin(FEnvironnement.RepertoireProgramme));
  FInvoquerServices = [](TypeGenreServiceApplication g) { core::TServicesApplication::Invoquer(g); };
  FArreterServices = [] { core::TServicesApplication::Arreter(); };
}

TApplicationQuorvel::~TApplicationQuorvel() = default;

void TApplicationQuorvel::Etape(StringView e) {
  FEtapes.emplace_back(e);
  TracerEtape(e);
  if (FSurEtape) FSurEtape(e);
}

void TApplicationQuorvel::Message(StringView t, bool erreur) {
  FMessageSortie = t;
  std::fprintf(erreur ? stderr : stdout, "%s\n", platform::U8(t).c_str());
  std::fflush(erreur ? stderr : stdout);
}

void TApplicationQuorvel::TraiterException(std::exception_ptr e) { Message(u"Erreur : " + TexteException(e), true); }

int TApplicationQuorvel::Execute() {
  Etape(u"TraiterLigneDeCommande");
  const int fin = TraiterLigneDeCommande();
  if (fin >= 0) return fin;
  int code = 0;
  try {
    Initialize();
    LancerApplication();
    Run();
  } catch (...) {
    TraiterException(std::current_exception());
    code = 1;
  }
  Finalize();
  return code != 0 ? code : (FCodeErreurLancement ? 1 : 0);
}

int TApplicationQuorvel::TraiterLigneDeCommande() {
  switch (FCommande.Action) {
    case TypeActionLigneDeCommande::ALC_Erreur:
      Message(FCommande.Erreur + u"\n" + TexteUsage(), true);
      return TypeLigneDeCommande::CodeSortieUsage;
    case TypeActionLigneDeCommande::ALC_Installer:
      return InstallerServiceNT() ? 0 : 1;
    case TypeActionLigneDeCommande::ALC_Desinstaller:
      DesinstallerServiceNT();
      return ServiceNTEstInstalle() ? 1 : 0;
    default:
      return -1;
  }
}

void TApplicationQuorvel::Initialize() {
  Etape(u"Initialize");
  FBoucle.SurException([this](std::exception_ptr e) { TraiterException(e); });
  FBoucle.SurFileVide([this] {
    if (FInvoquerServices) FInvoquerServices(TypeGenreServiceApplication::S_Defaut);
  });
  FBoucle.SurInactivite([this] {
    if (!FOnIdleActif) return false;
    if (FOnIdleProc) FOnIdleProc();
    if (FInvoquerServices) FInvoquerServices(TypeGenreServiceApplication::S_OnIdle);
    return false;
  });
  if (FEstService) {
    // In service mode the control thread alone receives the stop request.
    FControleService = std::make_unique<platform::ControleService>();
    std::string erreur;
    if (!FControleService->Demarrer([this] { FBoucle.Poster([this] { DemandeArret(); }); }, erreur))
      throw std::runtime_error("le contr\xC3\xB4le du service ne d\xC3\xA9marre pas : " + erreur);
  } else {
    FBoucle.GererSignauxArret(nullptr, [this] { DemandeArret(); });
  }
  Etape(u"gestionnaire d'inactivit\u00E9 install\u00E9");
  core::InstallerIntercepteurAssert();
  Etape(u"intercepteur d'assertions install\u00E9");
  if (FEstService) Etape(u"service d\u00E9marr\u00E9");
}

void TApplicationQuorvel::DemandeArret() {
  Etape(u"demande d'arr\u00EAt");
  ArreterEnDouceur();
}

void TApplicationQuorvel::Run() {
  Etape(u"Run");
  if (FControleService) FControleService->SignalerEnCours();
  if (UnSeulTour())
    FBoucle.Tour(false);
  else
    FBoucle.Run();
  Etape(u"fin de la boucle");
  if (FInvoquerServices) FInvoquerServices(TypeGenreServiceApplication::S_Defaut);
  if (FArreterServices) FArreterServices();
  Etape(u"services arr\u00EAt\u00E9s");
}

void TApplicationQuorvel::Finalize() {
  FBoucle.CesserGererSignaux();
  FBoucle.SurFileVide(nullptr);
  FBoucle.SurInactivite(nullptr);
  if (FControleService) {
    FControleService->Arreter();
    FControleService.reset();
    Etape(u"service arr\u00EAt\u00E9");
  }
  if (core::IntercepteurAssertInstalle()) {
    core::EnleverIntercepteurAssert();
    Etape(u"intercepteur d'assertions retir\u00E9");
  }
}

void TApplicationQuorvel::Terminate() { FBoucle.Terminer(); }

String TApplicationQuorvel::TitreServiceNT() const { return u"Serveur HTTP Quorvel (" + FEnvironnement.NomProgramme + u")"; }

bool TApplicationQuorvel::InstallerServiceNT() {
  platform::UniteSystemd u;
  u.Nom = platform::U8(FEnvironnement.NomService);
  u.Description = platform::U8(TitreServiceNT());
  u.Executable = FEnvironnement.Executable;
  u.Arguments = {"-svc"};
  if (FCommande.TraceApplication) {
    u.Arguments.push_back("-traceapplication");
    u.Arguments.push_back(platform::U8(*FCommande.TraceApplication));
  }
  // systemd starts the service without the installer's HOME: the data
  // folder is named, and the settings are found where install wrote them.
  u.Arguments.push_back("-donnees");
  u.Arguments.push_back(FEnvironnement.RepertoireDonnees.string());
  for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
    if (const char* v = std::getenv(variable); v && *v) u.Environnement.push_back(std::string(variable) + "=" + v);
  std::string err;
  if (!platform::InstallerUniteSystemd(FEnvironnement.RacineSysteme, u, err)) {
    Message(u"Installation du service impossible : " + platform::U16(err), true);
    return false;
  }
  Message(u"Service install\u00E9 : " + platform::DepuisChemin(platform::CheminUniteSystemd(FEnvironnement.RacineSysteme, u.Nom)) +
              u"\nPour le d\u00E9marrer : systemctl daemon-reload && systemctl start " + FEnvironnement.NomService,
          false);
  return true;
}

void TApplicationQuorvel::DesinstallerServiceNT() {
  std::string err;
  if (!platform::DesinstallerUniteSystemd(FEnvironnement.RacineSysteme, platform::U8(FEnvironnement.NomService), err)) {
    Message(u"D\u00E9sinstallation du service impossible : " + platform::U16(err), true);
    return;
  }
  Message(u"Service d\u00E9sinstall\u00E9 : " + FEnvironnement.NomService, false);
}

core::Cardinal TApplicationQuorvel::EtatDuServiceNT() const {
  if (!platform::UniteSystemdInstallee(FEnvironnement.RacineSysteme, platform::U8(FEnvironnement.NomService)))
    return kServiceAbsent;
  if (FControleService) return static_cast<core::Cardinal>(FControleService->EtatCourant());
  // systemd is asked only about the real system, not a root given for tests.
  if (FEnvironnement.RacineSysteme != "/") return kServiceArrete;
  const unsigned etat = platform::EtatUniteSystemd(platform::U8(FEnvironnement.NomService));
  return etat != 0 ? etat : kServiceArrete;
}

// ---- TApplicationDBQuorvel

TApplicationDBQuorvel::TApplicationDBQuorvel(TypeEnvironnementApplication env, TCmdLine ligne, platform::BoucleEvenements& boucle)
    : TApplicationQuorvel(std::move(env), std::move(ligne), boucle) {
  if (auto* g = core::GestionnaireEvenements()) {
    g->Event<core::TActivationServiceEvent>().Add(
        core::TActivationServiceEvent::De<&TApplicationDBQuorvel::SurActivationService>(this));
    g->Event<core::TErreurVerificationEvent>().Add(
        core::TErreurVerificationEvent::De<&TApplicationDBQuorvel::SurErreurVerification>(this));
  }
}

TApplicationDBQuorvel::~TApplicationDBQuorvel() {
  if (auto* g = core::GestionnaireEvenements()) {
    g->Event<core::TActivationServiceEvent>().Remove(
        core::TActivationServiceEvent::De<&TApplicationDBQuorvel::SurActivationService>(this));
    g->Event<core::TErreurVerificationEvent>().Remove(
        core::TErreurVerificationEvent::De<&TApplicationDBQuorvel::SurErreurVerification>(this));
  }
}

void TApplicationDBQuorvel::SurActivationService(core::IServiceQuorvel*) {}
void TApplicationDBQuorvel::SurErreurVerification(core::IVerifiable*, core::IErreur*) {}

void TApplicationDBQuorvel::SetVerificationActive(bool v) { core::TSingletonVerifiables::SetServiceActif(v); }

// ---- TApplicationServeurHttp

TApplicationServeurHttp::TApplicationServeurHttp(TypeEnvironnementApplication env, TCmdLine ligne,
                                                 platform::BoucleEvenements& boucle, TypeFabriqueServeurHttp fabrique)
    : TApplicationNoteBase(std::move(env), std::move(ligne), boucle), FFabriqueServeurHttp(std::move(fabrique)) {
  gApplication = this;
}

TApplicationServeurHttp::~TApplicationServeurHttp() {
  if (gApplication == this) gApplication = nullptr;
}

void TApplicationServeurHttp::OuvrirParametresEtJournaux() {
  if (FPersistance) return;
  std::error_code ec;
  fs::create_directories(FEnvironnement.RepertoireDonnees, ec);
  DefinirRepertoireJournaux(FEnvironnement.RepertoireDonnees / "Journaux");
  webserver::TJournalHttp::SetDossierDonnees(FEnvironnement.RepertoireDonnees);
  FTraceApplication = &TCustomJournal::GetJournal(kNomTraceApplication);
  FTraceApplication->SetActif(!FCommande.TraceApplication || *FCommande.TraceApplication != u"0");
  if (FEnvironnement.AvecSyslog) platform::OuvrirSyslog(platform::U8(FEnvironnement.NomProgramme));
  FJournauxEvenements = core::CreerRef<TJournauxEvenements>(FEnvironnement.NomProgramme, FEnvironnement.AvecSyslog);
  FPersistance = core::CreerRef<TPersistanceParametresApplicatif>(FEnvironnement.FichierParametres);
  // A service never starts on defaults in place of settings it cannot read:
  // the file stays as it is for the operator.
  if (!FPersistance->Charger(!FEstService)) {
    FParametresIllisibles = true;
    Message(FPersistance->MessageChargement(), true);
    FJournauxEvenements->AjouterEvenement(kSourceEvenements, kPrioriteAnomalie, 1, FPersistance->MessageChargement(),
                                          u"Param\u00E8tres");
  }
  FParametresServiceNT = core::CreerRef<TParametresServiceNTServeurHttp>(FPersistance);
  TRegistre::OuvrirRegistre(FEnvironnement.FichierRegistreUtilisateur.empty()
                                ? FEnvironnement.RepertoireConfiguration / "registre"
                                : FEnvironnement.FichierRegistreUtilisateur,
                            FEnvironnement.FichierRegistreMachine);
  FFichierMDPSPR = core::CreerRef<TFichierMDPSPRPourServiceNT>(FEnvironnement.FichierParametres.parent_path() /
                                                                (platform::U8(FEnvironnement.NomProgramme) + ".mdpspr"));
}

int TApplicationServeurHttp::TraiterLigneDeCommande() {
  switch (FCommande.Action) {
    case TypeActionLigneDeCommande::ALC_Installer: return Installer();
    case TypeActionLigneDeCommande::ALC_Desinstaller: return Desinstaller();
    default: return TApplicationNoteBase::TraiterLigneDeCommande();
  }
}

int TApplicationServeurHttp::Installer() {
  // Encoded at once: the clear password is never written anywhere.
  std::optional<TypeMotDePasseCrypte> motDePasse;
  if (FCommande.MotDePasseSPR) motDePasse = core::ChaineVersMotDePasseCrypte(*FCommande.MotDePasseSPR);
  OuvrirParametresEtJournaux();
  bool ok = true;
  if (FCommande.AdresseServeur) ok = FParametresServiceNT->SetAdresseIPServeur(*FCommande.AdresseServeur) && ok;
  if (FCommande.PortServeur) ok = FParametresServiceNT->SetPortTCPServeur(*FCommande.PortServeur) && ok;
  if (FCommande.PortSoap) {
    FPersistance->EcrireCle(kSectionServiceWebAdmin, kClePort, *FCommande.PortSoap);
    ok = FPersistance->EcrireFichier() && ok;
  }
  std::string err;
  if (motDePasse) ok = FFichierMDPSPR->Ecrire(*motDePasse, err) && ok;
  if (!ok) {
    Message(u"Les param\u00E8tres du service n'ont pas pu \u00EAtre enregistr\u00E9s : " +
                platform::U16(err.empty() ? FPersistance->DerniereErreur() : err),
            true);
    return 1;
  }
  return InstallerServiceNT() ? 0 : 1;
}

int TApplicationServeurHttp::Desinstaller() {
  DesinstallerServiceNT();
  return ServiceNTEstInstalle() ? 1 : 0;
}

void TApplicationServeurHttp::Initialize() {
  OuvrirParametresEtJournaux();
  for (const auto& e : Etapes()) TracerEtape(e);  // those recorded before the journal was open
  // The event journals are not registered yet: the loader reports here.
  TContexteChargementOptions options;
  options.Repertoire = FEnvironnement.RepertoireConfiguration;
  options.RepertoireProgramme = FEnvironnement.RepertoireProgramme;
  options.Journaliser = [this](StringView titre, StringView detail, bool anomalie) {
    if (anomalie) Message(String(detail), true);
    FJournauxEvenements->AjouterEvenement(kSourceEvenements, anomalie ? kPrioriteAnomalie : kPrioriteAvertissement, 1,
                                          detail, titre);
  };
  ChargerOptionsAuDemarrage(options);
  TApplicationNoteBase::Initialize();
  InitialiserParametresServiceNT();
  if (const auto cle = FPersistance->LireCle(kSectionCryptage, kCleBaseService); cle && !core::DefinirCleBaseService(*cle))
    Message(u"La cl\u00E9 de base des cha\u00EEnes de service est invalide (17 chiffres hexad\u00E9cimaux "
            u"majuscules attendus) : la cl\u00E9 par d\u00E9faut reste en usage.",
            true);
  FInformationApplication = core::CreerRef<TInformationApplicationJq>();
  FModeCommit = core::CreerRef<core::TModeCommitApplication>();
  FConfigurationFichierExterne = core::CreerRef<TConfigurationFichierExterneServeurHttp>(
      FPersistance, platform::DepuisChemin(RepertoireFichiersPublies()));
  const std::pair<core::TGUID, core::IInterface*> extensions[] = {
      {IInformationApplication::IID, static_cast<IInformationApplication*>(FInformationApplication.Get())},
      {IInformationApplicationJq::IID, static_cast<IInformationApplicationJq*>(FInformationApplication.Get())},
      {IJournauxEvenements::IID, static_cast<IJournauxEvenements*>(FJournauxEvenements.Get())},
      {IPersistanceParametresApplicatif::IID, static_cast<IPersistanceParametresApplicatif*>(FPersistance.Get())},
      {IParametresServiceNTServeurHttp::IID, static_cast<IParametresServiceNTServeurHttp*>(FParametresServiceNT.Get())},
      {IFichierMDPSPRPourServiceNT::IID, static_cast<IFichierMDPSPRPourServiceNT*>(FFichierMDPSPR.Get())},
      {core::IModeCommitApplication::IID, static_cast<core::IModeCommitApplication*>(FModeCommit.Get())},
      {IRepertoiresFichiersExternes::IID,
       static_cast<IRepertoiresFichiersExternes*>(FConfigurationFichierExterne.Get())},
  };
  for (const auto& [guid, interface] : extensions) {
    core::TSingletonDictionnaireExtensions::AjouterExtension(guid, interface);
    FExtensions.push_back(guid);
  }
  for (const auto& enregistrer : FEnregistrementsExtensions)
    for (const auto& guid : enregistrer(*FPersistance)) FExtensions.push_back(guid);
  Etape(u"extensions enregistr\u00E9es");
  if (FFabriqueClientWeb) FClientWeb = FFabriqueClientWeb(*this);
}

void TApplicationServeurHttp::InitialiserParametresServiceNT() {
  FParametresServiceNT->LireParametres();
  if (FCommande.AdresseServeur) FParametresServiceNT->SetAdresseIPServeur(*FCommande.AdresseServeur);
  if (FCommande.PortServeur) FParametresServiceNT->SetPortTCPServeur(*FCommande.PortServeur);
}

core::Word TApplicationServeurHttp::PortPublie() const {
  const auto texte = FPersistance->LireCle(kSectionPublication, kClePort);
  core::Word port = 80;
  if (texte && !LirePort(*texte, port)) throw webserver::EServeurHttp(u"port de publication invalide : " + *texte);
  // Without a stored port an interactive run avoids the privileged 80.
  if (!texte && !FEstService) port = FEnvironnement.PortInteractifParDefaut;
  return port;
}

size_t TApplicationServeurHttp::NombreMaxConnexions() {
  return EntierPublication(kCleNombreMaxConnexions, 10000, 999999999, u"Nombre maximal de connexions");
}

void TApplicationServeurHttp::LireLimitesHttp(platform::HttpLimites& ALimites) {
  ALimites.NombreMaxConnexionsParAdresse =
      EntierPublication(kCleNombreMaxConnexionsParAdresse, ALimites.NombreMaxConnexionsParAdresse, 999999999,
                        u"Nombre maximal de connexions par adresse");
  ALimites.DelaiEnteteMs =
      static_cast<uint32_t>(1000 * EntierPublication(kCleDelaiEntete, ALimites.DelaiEnteteMs / 1000, 3600,
                                                     u"D\u00E9lai des en-t\u00EAtes HTTP"));
  ALimites.TailleMaxCorpsEnCours = EntierPublication(kCleTailleMaxCorpsEnCours, ALimites.TailleMaxCorpsEnCours,
                                                     999999999, u"Taille des requ\u00EAtes en cours");
  ALimites.TailleMaxCorpsEnCoursParAdresse =
      EntierPublication(kCleTailleMaxCorpsEnCoursParAdresse, ALimites.TailleMaxCorpsEnCoursParAdresse, 999999999,
                        u"Taille des requ\u00EAtes en cours par adresse");
}

size_t TApplicationServeurHttp::EntierPublication(StringView ACle, size_t ADefaut, size_t AMax, StringView ALibelle) {
  const auto texte = FPersistance->LireCle(kSectionPublication, ACle);
  if (!texte) return ADefaut;
  size_t v = 0;
  bool lu = !texte->empty() && texte->size() <= 9;
  for (char16_t c : *texte) {
    if (c < u'0' || c > u'9') lu = false;
    if (lu) v = v * 10 + (c - u'0');
  }
  if (lu && v > 0 && v <= AMax) return v;
  const String m = String(ALibelle) + u" invalide : " + *texte + u" ; " + platform::U16(std::to_string(ADefaut)) +
                   u" est retenu.";
  FJournauxEvenements->AjouterEvenement(kSourceEvenements, kPrioriteAnomalie, 1, m, u"Publication");
  Message(m, true);
  return ADefaut;
}

void TApplicationServeurHttp::InstallerListeNoire(webserver::TKxServeurHttp& ACoeur) {
  auto& liste = webserver::TVlqHttpBlackListServeurHttp::Creer(&ACoeur);
  FJournalListeNoire = std::make_unique<webserver::TJournalHttpPeriodiqueSimple>(u"Blacklist", u"Blacklist.txt");
  liste.FJournal = FJournalListeNoire.get();
  liste.FSignalerAnomalie = [this](StringView AMessage) {
    FJournauxEvenements->AjouterEvenement(kSourceEvenements, kPrioriteAnomalie, 1, AMessage, u"Liste noire");
  };
  liste.FNombreMaxClients =
      EntierPublication(kCleNombreMaxAdressesListeNoire, webserver::TBlackListServeurHttp::kNombreMaxClientsParDefaut,
                        10000000, u"Nombre maximal d'adresses de la liste noire");
  liste.SetDossier(FEnvironnement.RepertoireDonnees);
  liste.LireAdressesPrivilegiees();
  liste.LireAdressesProxy();
  liste.LireAdressesProxyCAsAutorisees();
}

void TApplicationServeurHttp::LibererListeNoire() {
  // Only the list made on this application's server: the list is one per
  // process, and another application may have made its own since.
  auto* liste = webserver::TVlqHttpBlackListServeurHttp::Instance();
  auto* coeur = FServeurHttp ? FServeurHttp->ServeurCore() : nullptr;
  if (liste && coeur && liste->Serveur() == coeur) webserver::TVlqHttpBlackListServeurHttp::Liberer();
  FJournalListeNoire.reset();
}

fs::path TApplicationServeurHttp::RepertoireFichiersPublies() const { return FEnvironnement.RepertoireDonnees / "wwwroot"; }

void TApplicationServeurHttp::LancerApplication() {
  Etape(u"LancerApplication");
  const fs::path publies = RepertoireFichiersPublies();
  std::error_code ec;
  if (!fs::exists(publies, ec)) {
    // The web client's files deployed beside the program, when there are.
    const fs::path deployes = FEnvironnement.RepertoireProgramme / "wwwroot";
    if (fs::is_directory(deployes, ec)) fs::copy(deployes, publies, fs::copy_options::recursive, ec);
    fs::create_directories(publies, ec);
    std::ofstream(publies / "index.html")
        << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Serveur HTTP</title></head>\n"
           "<body><p>Le serveur HTTP fonctionne. Les espaces seront publi\xC3\xA9s quand la base sera charg\xC3\xA9" "e.</p>"
           "</body></html>\n";
  }
  if (FEstService && FParametresIllisibles) {
    const String m = u"Le service ne d\u00E9marre pas : " + FPersistance->MessageChargement() +
                     u" Corrigez ou supprimez ce fichier, puis relancez le service.";
    FJournauxEvenements->AjouterEvenement(kSourceEvenements, kPrioriteAnomalie, 1, m, u"Param\u00E8tres");
    Message(m, true);
    FCodeErreurLancement = true;
    Terminate();
    return;
  }
  FServeurHttp = FFabriqueServeurHttp(FBoucle, publies);
  Etape(u"serveur HTTP cr\u00E9\u00E9");
  FServeurHttp->SetNombreMaxConnexions(NombreMaxConnexions());
  if (auto* coeur = FServeurHttp->ServeurCore()) {
    LireLimitesHttp(coeur->FLimites);
    InstallerListeNoire(*coeur);
    Etape(u"liste noire install\u00E9e");
  }
  if (auto* coeur = FServeurHttp->ServeurCore(); coeur && FClientWeb) {
    FClientWeb->InstallerSurServeur(*coeur);
    FClientWeb->SetLimitesSessions(
        static_cast<core::Cardinal>(EntierPublication(kCleDureeSessionNonAuthentifiee, kDureeSessionNonAuthentifieeParDefaut,
                                                      86400, u"Dur\u00E9e d'une session non authentifi\u00E9e")),
        static_cast<core::Cardinal>(EntierPublication(kCleMaxSessionsNonAuthentifieesParAdresse,
                                                      kMaxSessionsNonAuthentifieesParDefaut, 9998,
                                                      u"Nombre de sessions non authentifi\u00E9es par adresse")));
    FClientWeb->SetLimitesFichiersEnAttente(
        static_cast<core::Cardinal>(EntierPublication(kCleNombreMaxFichiersEnAttente,
                                                      kNombreMaxFichiersEnAttenteParDefaut, 100000,
                                                      u"Nombre de fichiers en attente par session")),
        static_cast<int64_t>(EntierPublication(kCleTailleMaxFichiersEnAttente, kTailleMaxFichiersEnAttenteParDefaut,
                                               999999999, u"Taille des fichiers en attente par session")));
    Etape(u"client web install\u00E9");
  }
  const String adresse = AdresseEcoute();
  String erreur;
  // Whether the server listens on the port APort gives; else why not, in erreur.
  const auto demarrer = [&](const std::function<core::Word()>& APort) {
    try {
      FServeurHttp->Start(adresse, APort());
      return true;
    } catch (const webserver::EServeurHttp& e) {
      erreur = e.Message();
      return false;
    }
  };
  bool demarre = demarrer([this] { return PortPublie(); });
  if (!demarre && !FEstService && !FPersistance->LireCle(kSectionPublication, kClePort)) {
    // The default interactive port is taken: any free one will do.
    demarre = demarrer([] { return core::Word(0); });
  }
  if (!demarre) {
    const String m = u"Le serveur HTTP n'a pas pu d\u00E9marrer : " + erreur;
    FJournauxEvenements->AjouterEvenement(kSourceEvenements, kPrioriteAnomalie, 1, m, u"Publication");
    Message(m, true);
    FCodeErreurLancement = true;
    Terminate();
    return;
  }
  Etape(u"serveur HTTP d\u00E9marr\u00E9");
  FJournauxEvenements->AjouterEvenement(kSourceEvenements, kPrioriteInformations, 1, UrlPublication(), u"Publication");
  Message(u"Serveur HTTP : " + UrlPublication() + u"  (fichiers publi\u00E9s : " + platform::DepuisChemin(publies) + u")",
          false);
  if (FDemarrageLien) {
    FDemarrageLien(*this);
    Etape(u"lien au serveur install\u00E9");
  }
}

String TApplicationServeurHttp::UrlPublication() const {
  if (!FServeurHttp || !FServeurHttp->Started()) return {};
  const String hote = AdresseEcoute().empty() ? String(u"127.0.0.1") : AdresseEcoute();
  return u"http://" + hote + u":" + platform::U16(std::to_string(FServeurHttp->Port())) + u"/";
}

void TApplicationServeurHttp::AfficherMessage(StringView titre, StringView texte) {
  if (FTraceApplication) FTraceApplication->Tracer(u"Message", String(titre) + u" : " + String(texte));
  if (FAfficheurMessage)
    FAfficheurMessage(titre, texte);
  else
    core::AfficherBoiteMessage(true, String(texte), String(titre), core::TZkTMsgDlgType::MDTInformation, 8);
}

String TApplicationServeurHttp::MessageParametresIllisibles() const {
  return FParametresIllisibles && FPersistance ? FPersistance->MessageChargement() : String();
}

void TApplicationServeurHttp::TracerEtape(StringView e) {
  if (FTraceApplication) FTraceApplication->Tracer(u"Etape", e);
}

void TApplicationServeurHttp::ArreterEnDouceur() {
  if (FVidangeEnCours || !FServeurHttp || !FServeurHttp->Started()) return Terminate();
  FVidangeEnCours = true;
  Etape(u"vidange des requ\u00EAtes en cours");
  FServeurHttp->Drainer(kDelaiVidangeMs, [this] {
    Etape(u"requ\u00EAtes en cours servies");
    Terminate();
  });
}

void TApplicationServeurHttp::TraiterException(std::exception_ptr e) {
  const String m = TexteException(e);
  if (FTraceApplication) FTraceApplication->Tracer(u"Exception", m);
  if (FJournauxEvenements) FJournauxEvenements->AjouterEvenement(kSourceEvenements, kPrioriteAnomalie, 1, m, u"Exception");
  TApplicationNoteBase::TraiterException(e);
}

void TApplicationServeurHttp::Finalize() {
  Etape(u"Finalize");
  if (FArretLien) {
    FArretLien(*this);
    Etape(u"lien au serveur arr\u00EAt\u00E9");
  }
  if (FServeurHttp) {
    FServeurHttp->Stop();
    Etape(u"service web arr\u00EAt\u00E9");
  }
  if (GetListeNetBases().Nombre() > 0) {
    GetListeNetBases().Vider();
    Etape(u"base ferm\u00E9e");
  }
  for (const auto& g : FExtensions) core::TSingletonDictionnaireExtensions::SupprimerExtension(g);
  if (!FExtensions.empty()) Etape(u"extensions retir\u00E9es");
  FExtensions.clear();
  if (FServeurHttp) {
    if (FClientWeb) FClientWeb->DetruireLesSessionsUtilisateurs();
    LibererListeNoire();
    FServeurHttp.reset();
    Etape(u"serveur HTTP lib\u00E9r\u00E9");
  }
  FClientWeb.reset();
  TApplicationNoteBase::Finalize();
  TRegistre::FermerRegistre();
  Etape(u"arr\u00EAt termin\u00E9");
  if (FJournauxEvenements) FJournauxEvenements->AjouterEvenement(kSourceEvenements, kPrioriteInformations, 1, u"Arr\u00EAt", u"Arr\u00EAt");
  TCustomJournal::ViderTampons();
}

}  // namespace app
