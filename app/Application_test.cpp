#include "app/Application.h"

#include <array>
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "app/ChargeurOptions.h"
#include "app/InformationApplication.h"
#include "app/Journaux.h"
#include "app/ParametresApplication.h"
#include "core/CryptageInternet.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "platform/BoucleEvenements.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/FichiersParametres.h"
#include "platform/ServiceSystemd.h"
#include "platform/Texte.h"
#include "platform/ContexteProcessus.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/ServeurHttp.h"

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;
using core::String;

// As the program does at the end of main: the singletons are finalised while
// the statics they use are still alive.
class FinalisationDesSingletons : public ::testing::Environment {
 public:
  void TearDown() override { core::TClasseFinalisable::FinaliserClasses(); }
};
const auto* const gFinalisation = ::testing::AddGlobalTestEnvironment(new FinalisationDesSingletons);

// Records what the application does to its HTTP server, in the same journal
// as the application's own steps.
class ServeurHttpFactice : public IServeurHttpApplication {
 public:
  explicit ServeurHttpFactice(std::vector<String>& AJournal) : FJournal(AJournal) {}
  ~ServeurHttpFactice() override { FJournal.push_back(u"factice: d\u00E9truit"); }
  void Start(core::StringView a, core::Word p) override {
    FJournal.push_back(u"factice: Start " + String(a) + u":" + platform::U16(std::to_string(p)));
    FActif = true;
  }
  void Stop() override {
    FJournal.push_back(u"factice: Stop");
    FActif = false;
  }
  bool Started() const override { return FActif; }
  core::Word Port() const override { return 8080; }

 private:
  std::vector<String>& FJournal;
  bool FActif = false;
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("application-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier / "racine");
    FEnv.RepertoireProgramme = FDossier;
    FEnv.RepertoireDonnees = FDossier / "donnees";
    FEnv.FichierParametres = FDossier / "serveurhttp.xcfg";
    FEnv.RepertoireConfiguration = FDossier / "conf";
    FEnv.RacineSysteme = FDossier / "racine";
    FEnv.Executable = "/opt/quorvel/serveurhttp";
    FEnv.AvecSyslog = false;
  }
  void TearDown() override {
    TCustomJournal::LibererJournaux();
    fs::remove_all(FDossier);
  }
  std::unique_ptr<TApplicationServeurHttp> Application(std::initializer_list<const char16_t*> args) {
    std::vector<String> v;
    for (auto a : args) v.emplace_back(a);
    auto a = std::make_unique<TApplicationServeurHttp>(
        FEnv, TCmdLine(std::move(v)), FBoucle, [this](platform::BoucleEvenements&, const fs::path&) {
          return std::make_unique<ServeurHttpFactice>(FJournal);
        });
    a->FSurEtape = [this](core::StringView e) { FJournal.emplace_back(e); };
    a->FInvoquerServices = [this](TypeGenreServiceApplication g) {
      FJournal.push_back(g == TypeGenreServiceApplication::S_Defaut ? u"services: S_Defaut" : u"services: S_OnIdle");
    };
    a->FArreterServices = [this] { FJournal.push_back(u"services: Arreter"); };
    return a;
  }
  fs::path FDossier;
  TypeEnvironnementApplication FEnv;
  platform::BoucleEvenements FBoucle;
  std::vector<String> FJournal;
};

TEST_F(ApplicationTest, StartUpAndShutDownRunInTheDocumentedOrder) {
  auto a = Application({});
  bool extensionPendantRun = false;
  // Handled by the first loop turn: Run then sees the quit message.
  FBoucle.Poster([&] {
    extensionPendantRun = core::TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID) &&
                          GetInformationApplication() &&
                          core::TSingletonDictionnaireExtensions::GetExtension(IParametresServiceNTServeurHttp::IID) &&
                          core::TSingletonDictionnaireExtensions::GetExtension(core::IModeCommitApplication::IID) &&
                          !core::ModificationsReseauInterdites();
    a->Terminate();
  });
  EXPECT_EQ(a->Execute(), 0);
  const std::vector<String> attendu{
      u"TraiterLigneDeCommande",
      u"Initialize",
      u"gestionnaire d'inactivit\u00E9 install\u00E9",
      u"intercepteur d'assertions install\u00E9",
      u"extensions enregistr\u00E9es",
      u"LancerApplication",
      u"serveur HTTP cr\u00E9\u00E9",
      u"factice: Start 127.0.0.1:8080",
      u"serveur HTTP d\u00E9marr\u00E9",
      u"Run",
      u"fin de la boucle",
      u"services: S_Defaut",
      u"services: Arreter",
      u"services arr\u00EAt\u00E9s",
      u"Finalize",
      u"factice: Stop",
      u"service web arr\u00EAt\u00E9",
      u"extensions retir\u00E9es",
      u"factice: d\u00E9truit",
      u"serveur HTTP lib\u00E9r\u00E9",
      u"intercepteur d'assertions retir\u00E9",
      u"arr\u00EAt termin\u00E9",
  };
  EXPECT_EQ(FJournal, attendu);
  EXPECT_TRUE(extensionPendantRun);
  EXPECT_FALSE(core::TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID));
  EXPECT_FALSE(GetInformationApplication());
  EXPECT_EQ(a->Etapes().front(), u"TraiterLigneDeCommande");
  // The same steps went to the application's trace journal.
  std::string trace;
  platform::LireFichier(a->TraceApplication().CheminCourant(), trace);
  EXPECT_NE(trace.find("[Etape] TraiterLigneDeCommande"), std::string::npos);
  EXPECT_NE(trace.find("[Etape] arr\xC3\xAAt termin\xC3\xA9"), std::string::npos);
}

TEST_F(ApplicationTest, UpperLibrariesRegisterOnceTheSettingsAreOpenAndLeaveAtShutDown) {
  constexpr core::TGUID kGuid = core::GuidDe("{3D0A9E55-41B7-4C2B-9A61-0F7E2C8B5D14}");
  auto a = Application({});
  auto objet = core::CreerRef<core::TModeCommitApplication>();
  a->FEnregistrementsExtensions.push_back([&](core::IPersistanceParametresApplicatif& p) {
    const auto enregistree = core::TSingletonDictionnaireExtensions::GetExtension<core::IPersistanceParametresApplicatif>(
        core::IPersistanceParametresApplicatif::IID);
    FJournal.push_back(String(u"enregistrement: ") + (p.GetNodeRoot() ? u"racine" : u"sans racine") +
                       (enregistree.Get() == &p ? u", param\u00E8tres enregistr\u00E9s" : u"") +
                       (GetInformationApplication() ? u", information enregistr\u00E9e" : u""));
    core::TSingletonDictionnaireExtensions::AjouterExtension(kGuid, static_cast<core::IModeCommitApplication*>(objet.Get()));
    return std::vector<core::TGUID>{kGuid};
  });
  bool presentPendantRun = false;
  FBoucle.Poster([&] {
    presentPendantRun = static_cast<bool>(core::TSingletonDictionnaireExtensions::GetExtension(kGuid));
    a->Terminate();
  });
  EXPECT_EQ(a->Execute(), 0);
  const auto enregistrement = std::find(FJournal.begin(), FJournal.end(),
                                        u"enregistrement: racine, param\u00E8tres enregistr\u00E9s, information enregistr\u00E9e");
  ASSERT_NE(enregistrement, FJournal.end());
  EXPECT_EQ(*std::next(enregistrement), u"extensions enregistr\u00E9es");
  EXPECT_TRUE(presentPendantRun);
  EXPECT_FALSE(core::TSingletonDictionnaireExtensions::GetExtension(kGuid));
  EXPECT_EQ(objet->CompteurReferences(), 1);  // the registry let go
}

// The web client's part is made after the registrations, goes on the server
// core before the server starts, and has its sessions reset before it goes.
TEST_F(ApplicationTest, TheWebClientGoesOnTheServerCoreAndIsResetBeforeItGoes) {
  struct ServeurAvecCoeur : ServeurHttpFactice {
    using ServeurHttpFactice::ServeurHttpFactice;
    webserver::TKxServeurHttp* ServeurCore() override { return &Coeur; }
    webserver::TKxServeurHttp Coeur;
  };
  struct ClientWebFactice : IClientWebApplication {
    explicit ClientWebFactice(std::vector<String>& AJournal) : Journal(AJournal) {}
    void InstallerSurServeur(webserver::TKxServeurHttp& AServeur) override {
      Journal.push_back(u"client web: install\u00E9");
      AServeur.FSurEvenementPostSurCommunicationAvecServeur = [](webserver::TKxConnexionHttp&, String&) {};
    }
    void DetruireLesSessionsUtilisateurs() override { Journal.push_back(u"client web: sessions d\u00E9truites"); }
    std::vector<String>& Journal;
  };
  std::vector<String> v;
  webserver::TKxServeurHttp* coeur = nullptr;
  auto a = std::make_unique<TApplicationServeurHttp>(FEnv, TCmdLine(std::move(v)), FBoucle,
                                                     [&](platform::BoucleEvenements&, const fs::path&) {
                                                       auto s = std::make_unique<ServeurAvecCoeur>(FJournal);
                                                       coeur = &s->Coeur;
                                                       return s;
                                                     });
  a->FSurEtape = [this](core::StringView e) { FJournal.emplace_back(e); };
  a->FInvoquerServices = [](TypeGenreServiceApplication) {};
  a->FArreterServices = [] {};
  a->FFabriqueClientWeb = [this](TApplicationServeurHttp& app) -> std::unique_ptr<IClientWebApplication> {
    FJournal.push_back(app.IsModeExclusifConsultationTemporaire() ? u"client web: exclusif" : u"client web: cr\u00E9\u00E9");
    return std::make_unique<ClientWebFactice>(FJournal);
  };
  bool crochet = false;
  FBoucle.Poster([&] {
    crochet = coeur && static_cast<bool>(coeur->FSurEvenementPostSurCommunicationAvecServeur);
    a->Terminate();
  });
  EXPECT_EQ(a->Execute(), 0);
  EXPECT_TRUE(crochet);
  const auto position = [&](const char16_t* e) { return std::find(FJournal.begin(), FJournal.end(), e) - FJournal.begin(); };
  EXPECT_LT(position(u"extensions enregistr\u00E9es"), position(u"client web: cr\u00E9\u00E9"));
  EXPECT_LT(position(u"serveur HTTP cr\u00E9\u00E9"), position(u"client web: install\u00E9"));
  EXPECT_LT(position(u"client web: install\u00E9"), position(u"factice: Start 127.0.0.1:8080"));
  EXPECT_LT(position(u"service web arr\u00EAt\u00E9"), position(u"client web: sessions d\u00E9truites"));
  EXPECT_LT(position(u"client web: sessions d\u00E9truites"), position(u"serveur HTTP lib\u00E9r\u00E9"));
  EXPECT_LT(position(u"serveur HTTP lib\u00E9r\u00E9"), static_cast<long>(FJournal.size()));
}

// The program's server core gets the process's black list, with the address
// files of the data folder, and the web client the session limits of the
// publication settings; the list goes with the server.
TEST_F(ApplicationTest, TheServerCoreGetsTheBlackListAndTheWebClientItsSessionLimits) {
  struct ServeurAvecCoeur : ServeurHttpFactice {
    using ServeurHttpFactice::ServeurHttpFactice;
    webserver::TKxServeurHttp* ServeurCore() override { return &Coeur; }
    webserver::TKxServeurHttp Coeur;
  };
  struct ClientWebFactice : IClientWebApplication {
    void InstallerSurServeur(webserver::TKxServeurHttp&) override {}
    void DetruireLesSessionsUtilisateurs() override {}
    void SetLimitesSessions(core::Cardinal ADuree, core::Cardinal AMax) override { Limites->emplace_back(ADuree, AMax); }
    void SetLimitesFichiersEnAttente(core::Cardinal ANombre, int64_t ATaille) override {
      *Fichiers = {ANombre, ATaille};
    }
    std::vector<std::pair<core::Cardinal, core::Cardinal>>* Limites;
    std::pair<core::Cardinal, int64_t>* Fichiers;
  };
  fs::create_directories(FEnv.RepertoireDonnees);
  std::ofstream(FEnv.RepertoireDonnees / "AdressesPrivilegiees.txt") << "192.0.2.50\n";
  std::ofstream(FEnv.RepertoireDonnees / "AdresseXForwardedFor.txt") << "10.9.9.9\n";
  struct Cas {
    const char* Publication;  // the section's content
    std::pair<core::Cardinal, core::Cardinal> Limites;
    const char16_t* Message;  // a fragment of what the operator is told, or none
    // Per address connections, header delay, bodies in flight in all and per address.
    std::array<size_t, 4> Http{1000, 20000, 128u << 20, 64u << 20};
    std::pair<core::Cardinal, int64_t> Fichiers{32, 256 << 20};  // waiting per session
  } cas[] = {
      {"", {60, 32}, nullptr},
      {"<DUREESESSIONNONAUTHENTIFIEE>90</DUREESESSIONNONAUTHENTIFIEE>"
       "<MAXSESSIONSNONAUTHENTIFIEESPARADRESSE>4</MAXSESSIONSNONAUTHENTIFIEESPARADRESSE>",
       {90, 4},
       nullptr},
      {"<DUREESESSIONNONAUTHENTIFIEE>0</DUREESESSIONNONAUTHENTIFIEE>"
       "<MAXSESSIONSNONAUTHENTIFIEESPARADRESSE>-3</MAXSESSIONSNONAUTHENTIFIEESPARADRESSE>",
       {60, 32},
       u"non authentifi\u00E9es par adresse invalide : -3 ; 32 est retenu."},
      {"<MAXSESSIONSNONAUTHENTIFIEESPARADRESSE>9999</MAXSESSIONSNONAUTHENTIFIEESPARADRESSE>",
       {60, 32},
       u"invalide : 9999"},
      {"<NOMBREMAXCONNEXIONSPARADRESSE>40</NOMBREMAXCONNEXIONSPARADRESSE><DELAIENTETEHTTP>5</DELAIENTETEHTTP>"
       "<TAILLEMAXCORPSENCOURS>9000000</TAILLEMAXCORPSENCOURS>"
       "<TAILLEMAXCORPSENCOURSPARADRESSE>3000000</TAILLEMAXCORPSENCOURSPARADRESSE>"
       "<NOMBREMAXFICHIERSENATTENTE>4</NOMBREMAXFICHIERSENATTENTE>"
       "<TAILLEMAXFICHIERSENATTENTE>1000</TAILLEMAXFICHIERSENATTENTE>",
       {60, 32},
       nullptr,
       {40, 5000, 9000000, 3000000},
       {4, 1000}},
      {"<DELAIENTETEHTTP>0</DELAIENTETEHTTP><NOMBREMAXFICHIERSENATTENTE>x</NOMBREMAXFICHIERSENATTENTE>",
       {60, 32},
       u"Nombre de fichiers en attente par session invalide : x ; 32 est retenu."},
  };
  for (const auto& c : cas) {
    std::ofstream(FEnv.FichierParametres) << "<CONFIGURATION><PARAMETRESPUBLICATION>" << c.Publication
                                          << "</PARAMETRESPUBLICATION></CONFIGURATION>";
    std::vector<std::pair<core::Cardinal, core::Cardinal>> limites;
    std::pair<core::Cardinal, int64_t> fichiers;
    std::array<size_t, 4> http{};
    webserver::TKxServeurHttp* coeur = nullptr;
    platform::BoucleEvenements boucle;  // one per run: a terminated loop stays so
    auto a = std::make_unique<TApplicationServeurHttp>(FEnv, TCmdLine(std::vector<String>{}), boucle,
                                                       [&](platform::BoucleEvenements&, const fs::path&) {
                                                         auto s = std::make_unique<ServeurAvecCoeur>(FJournal);
                                                         coeur = &s->Coeur;
                                                         return s;
                                                       });
    a->FInvoquerServices = [](TypeGenreServiceApplication) {};
    a->FArreterServices = [] {};
    a->FFabriqueClientWeb = [&](TApplicationServeurHttp&) -> std::unique_ptr<IClientWebApplication> {
      auto client = std::make_unique<ClientWebFactice>();
      client->Limites = &limites;
      client->Fichiers = &fichiers;
      return client;
    };
    webserver::TBlackListServeurHttp* liste = nullptr;
    bool privilegiee = false, boucleLocale = true, proxy = false, journal = false;
    boucle.Poster([&] {
      liste = coeur ? coeur->FBlackList : nullptr;
      EXPECT_EQ(liste, webserver::TVlqHttpBlackListServeurHttp::Instance());
      if (liste) {
        privilegiee = liste->EstPrivilegiee(u"192.0.2.50");
        boucleLocale = liste->EstPrivilegiee(u"127.0.0.1");
        proxy = coeur->FAdressesProxy.Contient(u"10.9.9.9");
        journal = liste->FJournal != nullptr;
        const auto& l = coeur->FLimites;
        http = {l.NombreMaxConnexionsParAdresse, l.DelaiEnteteMs, l.TailleMaxCorpsEnCours,
                l.TailleMaxCorpsEnCoursParAdresse};
      }
      a->Terminate();
    });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(a->Execute(), 0);
    const String erreurs = platform::U16(::testing::internal::GetCapturedStderr());
    ASSERT_NE(liste, nullptr) << c.Publication;
    EXPECT_TRUE(privilegiee);
    EXPECT_FALSE(boucleLocale) << "the operator's list replaces loopback";
    EXPECT_TRUE(proxy);
    EXPECT_TRUE(journal) << "its periodic write has its journal";
    EXPECT_EQ(webserver::TVlqHttpBlackListServeurHttp::Instance(), nullptr) << "freed with the server";
    ASSERT_EQ(limites.size(), 1u) << c.Publication;
    EXPECT_EQ(limites[0], c.Limites) << c.Publication;
    EXPECT_EQ(http, c.Http) << c.Publication;
    EXPECT_EQ(fichiers, c.Fichiers) << c.Publication;
    if (c.Message)
      EXPECT_NE(erreurs.find(c.Message), String::npos) << platform::U8(erreurs);
    else
      EXPECT_EQ(erreurs.find(u"invalide"), String::npos) << platform::U8(erreurs);
  }
}

// The option files are written in the configuration folder even when the
// program's folder, where they may also be read, can be written (FDossier).
TEST_F(ApplicationTest, TheOptionLoaderWritesInTheConfigurationFolderAndReadsBesideTheProgram) {
  ASSERT_TRUE(platform::TFile::DroitReelDEcrireDansRepertoire(platform::DepuisChemin(FEnv.RepertoireProgramme)));
  std::vector<TContexteChargementOptions> vus;
  EnregistrerChargeurOptions([&vus](const TContexteChargementOptions& c) { vus.push_back(c); });
  auto a = Application({});
  FBoucle.Poster([&] { a->Terminate(); });
  EXPECT_EQ(a->Execute(), 0);
  EnregistrerChargeurOptions(nullptr);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].Repertoire, FEnv.RepertoireConfiguration);
  EXPECT_EQ(vus[0].RepertoireProgramme, FEnv.RepertoireProgramme);
}

TEST_F(ApplicationTest, IdleHandlingRunsTheIdleProcedureBeforeTheOnIdleServices) {
  auto a = Application({});
  int tours = 0;
  a->FOnIdleProc = [&] {
    FJournal.push_back(u"idle proc");
    // Idle once, then the loop waits: the next idle run needs a message first.
    if (++tours == 1) FBoucle.Poster([&] { FJournal.push_back(u"message"); });
    if (tours == 2) a->Terminate();
  };
  a->Execute();
  auto debut = std::find(FJournal.begin(), FJournal.end(), u"Run");
  auto fin = std::find(FJournal.begin(), FJournal.end(), u"fin de la boucle");
  const std::vector<String> boucle(debut + 1, fin);
  const std::vector<String> attendu{u"services: S_Defaut", u"idle proc", u"services: S_OnIdle", u"message",
                                    u"services: S_Defaut", u"idle proc", u"services: S_OnIdle"};
  EXPECT_EQ(boucle, attendu);
}

TEST_F(ApplicationTest, CommandLineTable) {
  struct Cas {
    std::initializer_list<const char16_t*> args;
    int code;
    const char16_t* message;  // a fragment of what the user is told
  };
  const Cas cas[] = {
      {{u"-install", u"-adrsrv", u"h", u"-portsrv", u"49200"}, 0, u"Service install\u00E9"},
      {{u"/uninstall"}, 0, u"Service d\u00E9sinstall\u00E9"},
      {{u"a", u"b"}, 2, u"port invalide : b"},
      {{u"--", u"-x"}, 2, u"deux arguments attendus"},
      {{u"-install", u"-adrsrv"}, 2, u"-adrsrv attend une valeur"},
  };
  for (const auto& c : cas) {
    auto a = Application(c.args);
    EXPECT_EQ(a->Execute(), c.code) << platform::U8(a->MessageSortie());
    EXPECT_NE(a->MessageSortie().find(c.message), String::npos) << platform::U8(a->MessageSortie());
    // Nothing but the command line's own work: no start-up at all.
    EXPECT_EQ(std::count(FJournal.begin(), FJournal.end(), u"Initialize"), 0);
  }
  // "a 49200" runs, with the address and port given to the service settings.
  auto a = Application({u"srv.lycee", u"49200", u"--once"});
  EXPECT_EQ(a->Execute(), 0);
  EXPECT_EQ(a->ParametresServiceNT().GetAdresseIPServeur(), u"srv.lycee");
  EXPECT_EQ(a->ParametresServiceNT().GetPortTCPServeur(), u"49200");
}

TEST_F(ApplicationTest, InstallThenUninstallLeavesNothingInTheSystemRoot) {
  auto i = Application({u"-install", u"-adrsrv", u"10.0.0.5", u"-portsrv", u"49200", u"-traceapplication", u"2"});
  ASSERT_EQ(i->Execute(), 0) << platform::U8(i->MessageSortie());
  EXPECT_TRUE(i->ServiceNTEstInstalle());
  EXPECT_EQ(i->EtatDuServiceNT(), kServiceArrete);
  std::string unite;
  ASSERT_TRUE(platform::LireFichier(platform::CheminUniteSystemd(FEnv.RacineSysteme, "quorvel-serveurhttp"), unite));
  EXPECT_NE(unite.find("ExecStart=\"/opt/quorvel/serveurhttp\" \"-svc\" \"-traceapplication\" \"2\" \"-donnees\" \"" +
                       FEnv.RepertoireDonnees.string() + "\"\n"),
            std::string::npos)
      << unite;
  if (const char* home = std::getenv("HOME")) {
    EXPECT_NE(unite.find("Environment=\"HOME=" + std::string(home) + "\"\n"), std::string::npos) << unite;
  }
  // The service finds the settings that install wrote.
  auto s = core::CreerRef<TPersistanceParametresApplicatif>(FEnv.FichierParametres);
  ASSERT_TRUE(s->Charger());
  EXPECT_EQ(s->LireCle(u"PARAMETRESSERVICENT", u"ADRESSEIPSERVEUR"), u"10.0.0.5");

  auto d = Application({u"-uninstall"});
  ASSERT_EQ(d->Execute(), 0) << platform::U8(d->MessageSortie());
  EXPECT_FALSE(d->ServiceNTEstInstalle());
  EXPECT_EQ(d->EtatDuServiceNT(), kServiceAbsent);
  EXPECT_TRUE(fs::is_empty(FEnv.RacineSysteme));
}

TEST_F(ApplicationTest, SuperUserPasswordGoesToThePrivateExchangeFileEncoded) {
  auto i = Application({u"-install", u"-sprpass", u"secret"});
  EXPECT_EQ(i->Execute(), 0) << platform::U8(i->MessageSortie());
  // The clear password is nowhere on disk, in either case, nor in what the user is told.
  EXPECT_EQ(i->MessageSortie().find(u"secret"), String::npos);
  for (auto& e : fs::recursive_directory_iterator(FDossier)) {
    if (!e.is_regular_file()) continue;
    std::string contenu;
    platform::LireFichier(e.path(), contenu);
    EXPECT_EQ(contenu.find("secret"), std::string::npos) << e.path();
    EXPECT_EQ(contenu.find("SECRET"), std::string::npos) << e.path();
  }
  TFichierMDPSPRPourServiceNT f(FDossier / "serveurhttp.mdpspr");
  TypeMotDePasseCrypte m;
  ASSERT_TRUE(f.Lire(m));
  // Set from text, so upper-cased like every account password.
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(m), u"SECRET");
}

// The site's base key of the service strings replaces the default; an
// invalid one changes nothing.
TEST_F(ApplicationTest, TheSitesServiceStringKeyReplacesTheDefault) {
  const String defaut = core::CleBaseService();
  const std::pair<String, String> cas[] = {{u"0123456789ABCDEF0", u"0123456789ABCDEF0"}, {u"0123456789abcdef0", defaut}};
  for (const auto& [valeur, attendue] : cas) {
    auto s = core::CreerRef<TPersistanceParametresApplicatif>(FEnv.FichierParametres);
    s->Charger();
    s->EcrireCle(u"CRYPTAGE", u"CLEBASESERVICE", valeur);
    ASSERT_TRUE(s->EcrireFichier());
    auto a = Application({u"--once"});
    EXPECT_EQ(a->Execute(), 0);
    EXPECT_EQ(core::CleBaseService(), attendue) << platform::U8(valeur);
    core::DefinirCleBaseService(defaut);
  }
}

TEST_F(ApplicationTest, MalformedSettingsAreReportedToTheEventsJournalAndKeptAside) {
  std::ofstream(FEnv.FichierParametres) << "<CONFIGURATION>";
  auto a = Application({u"--once"});
  EXPECT_EQ(a->Execute(), 0);
  EXPECT_NE(a->JournauxEvenements().ContenuJournal(0).find("illisible"), std::string::npos);
  EXPECT_NE(a->MessageParametresIllisibles().find(u"illisible"), String::npos);
  int gardes = 0;
  for (auto& e : fs::directory_iterator(FDossier))
    if (e.path().filename().string().starts_with("serveurhttp.xcfg.invalide-")) ++gardes;
  EXPECT_EQ(gardes, 1);
}

TEST_F(ApplicationTest, MessagesGoThroughTheMessageRoutineAndIntoTheTrace) {
  std::vector<String> vus;
  const platform::Surcharge<core::TRoutineAfficherBoiteMessage> routine(
      core::RoutineAfficherBoiteMessage(), [&](bool, const String& m, const String& t, core::TZkTMsgDlgType, core::Byte,
                                            void*, core::Integer, core::Integer, core::Integer, bool) {
    vus.push_back(t + u"|" + m);
    return core::mrOk;
  });
  auto a = Application({u"--once"});
  ASSERT_EQ(a->Execute(), 0);
  a->AfficherMessage(u"Publication", u"Base publi\u00E9e");
  EXPECT_EQ(vus, (std::vector<String>{u"Publication|Base publi\u00E9e"}));
  std::string trace;
  platform::LireFichier(a->TraceApplication().CheminCourant(), trace);
  EXPECT_NE(trace.find("[Message] Publication : Base publi\xC3\xA9" "e"), std::string::npos) << trace;
}

TEST_F(ApplicationTest, AProgramWithADisplayShowsTheMessagesItsOwnWay) {
  bool routine = false;
  const platform::Surcharge<core::TRoutineAfficherBoiteMessage> boite(
      core::RoutineAfficherBoiteMessage(), [&](bool, const String&, const String&, core::TZkTMsgDlgType, core::Byte,
                                               void*, core::Integer, core::Integer, core::Integer, bool) {
        routine = true;
        return core::mrOk;
      });
  auto a = Application({u"--once"});
  std::vector<String> vus;
  a->FAfficheurMessage = [&](core::StringView t, core::StringView m) { vus.push_back(String(t) + u"|" + String(m)); };
  ASSERT_EQ(a->Execute(), 0);
  a->AfficherMessage(u"Param\u00E8tres", u"Illisible");
  EXPECT_EQ(vus, (std::vector<String>{u"Param\u00E8tres|Illisible"}));
  EXPECT_FALSE(routine);
  EXPECT_TRUE(a->MessageParametresIllisibles().empty());
}

// ---- the built program, run as a child process

fs::path Programme() {
  if (const char* p = std::getenv("QUORVEL_SERVEURHTTP")) return p;
  return platform::RepertoireExecutable() / "bin" / "serveurhttp";
}

struct Enfant {
  pid_t Pid = -1;
  int Sortie = -1;
  std::string Lu;

  bool Lancer(const fs::path& exe, std::vector<std::string> args, std::vector<std::string> env) {
    int tube[2];
    if (::pipe(tube) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int r = posix_spawn(&Pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(tube[1]);
    Sortie = tube[0];
    return r == 0;
  }
  // Reads stdout until the text appears or the delay runs out.
  bool Attendre(const std::string& texte, std::chrono::milliseconds delai) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    while (Lu.find(texte) == std::string::npos) {
      const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
      if (reste.count() <= 0) return false;
      pollfd p{Sortie, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(reste.count())) <= 0) return false;
      char b[512];
      const ssize_t n = ::read(Sortie, b, sizeof b);
      if (n <= 0) return false;
      Lu.append(b, static_cast<size_t>(n));
    }
    return true;
  }
  // The exit status, or -1 when the child is still running after the delay.
  int Fin(std::chrono::milliseconds delai) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    int statut = 0;
    while (std::chrono::steady_clock::now() < fin) {
      if (::waitpid(Pid, &statut, WNOHANG) == Pid) {
        Pid = -1;
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
  }
  ~Enfant() {
    if (Pid > 0) {
      ::kill(Pid, SIGKILL);
      ::waitpid(Pid, nullptr, 0);
    }
    if (Sortie >= 0) ::close(Sortie);
  }
};

// A client socket to the loopback port, reads bounded by 5 s; -1 when refused.
int Connecter(uint16_t port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  timeval t{5, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return s;
  ::close(s);
  return -1;
}

std::string LireJusquAFin(int s) {
  std::string r;
  char b[4096];
  ssize_t n;
  while ((n = ::recv(s, b, sizeof b, 0)) > 0) r.append(b, static_cast<size_t>(n));
  return r;
}

std::string Get(uint16_t port, const std::string& chemin) {
  const int s = Connecter(port);
  if (s < 0) return {};
  const std::string req = "GET " + chemin + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
  ::send(s, req.data(), req.size(), MSG_NOSIGNAL);
  std::string r = LireJusquAFin(s);
  ::close(s);
  return r;
}

// The port the program printed on its "Serveur HTTP : http://127.0.0.1:P/" line.
uint16_t PortAffiche(const std::string& sortie) {
  const size_t p = sortie.find("127.0.0.1:");
  return p == std::string::npos ? 0 : static_cast<uint16_t>(std::stoi(sortie.substr(p + 10)));
}

std::string ContenuJournaux(const fs::path& donnees, const std::string& nom) {
  std::string tout;
  std::error_code ec;
  for (auto& f : fs::recursive_directory_iterator(donnees / "Journaux", ec))
    if (f.path().filename().string().find(nom) != std::string::npos) {
      std::string t;
      platform::LireFichier(f.path(), t);
      tout += t;
    }
  return tout;
}

TEST_F(ApplicationTest, ServiceModeStopsCleanlyOnSigtermWithJournalsFlushed) {
  const fs::path source = Programme();
  if (!fs::exists(source)) GTEST_SKIP() << "program not built: " << source;
  // The service's settings are in the folder its manager names.
  const fs::path exe = FDossier / "serveurhttp";
  fs::copy_file(source, exe);
  // The web client's files go with it: missing, they stop the program at start-up.
  fs::copy(source.parent_path() / "wwwroot", FDossier / "wwwroot", fs::copy_options::recursive);
  fs::create_directories(FDossier / "conf");
  std::ofstream(FDossier / "conf" / "serveurhttp.xcfg")
      << "<?xml version=\"1.0\"?><CONFIGURATION><PARAMETRESPUBLICATION><PORT>0</PORT></PARAMETRESPUBLICATION></CONFIGURATION>";
  // The service manager's notification socket.
  const fs::path notif = FDossier / "notify";
  const int sock = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un un{};
  un.sun_family = AF_UNIX;
  std::strncpy(un.sun_path, notif.c_str(), sizeof un.sun_path - 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&un), sizeof un), 0);

  Enfant e;
  ASSERT_TRUE(e.Lancer(exe, {"-svc", "-donnees", (FDossier / "d").string()},
                       {"NOTIFY_SOCKET=" + notif.string(), "INVOCATION_ID=test",
                        "CONFIGURATION_DIRECTORY=" + (FDossier / "conf").string()}));
  ASSERT_TRUE(e.Attendre("/  (", std::chrono::seconds(60))) << e.Lu;
  const uint16_t port = PortAffiche(e.Lu);
  ASSERT_NE(port, 0) << e.Lu;
  const std::string page = Get(port, "/");
  EXPECT_NE(page.find("200 OK"), std::string::npos) << page;
  // The space pages answer "/": unpublished, with their message page.
  EXPECT_NE(page.find("<td class=\"message\">"), std::string::npos) << page;

  // A request under way when the stop comes is answered before the exit.
  const int enCours = Connecter(port);
  ASSERT_GE(enCours, 0);
  const std::string debut = "GET /index.html HTTP/1.1\r\nHost: x\r\n";
  ::send(enCours, debut.data(), debut.size(), MSG_NOSIGNAL);
  // The stop must find that request begun. The program accepts its clients
  // in turn and reads what a new one has already sent: once a later client
  // is answered, the first one's bytes are in.
  EXPECT_NE(Get(port, "/").find("200 OK"), std::string::npos);
  ASSERT_EQ(::kill(e.Pid, SIGTERM), 0);
  EXPECT_EQ(e.Fin(std::chrono::milliseconds(300)), -1) << "the program left with a request under way";
  ::send(enCours, "\r\n", 2, MSG_NOSIGNAL);
  const std::string servie = LireJusquAFin(enCours);
  ::close(enCours);
  EXPECT_NE(servie.find("200 OK"), std::string::npos) << servie;
  EXPECT_NE(servie.find("Connection: close"), std::string::npos);
  EXPECT_EQ(e.Fin(std::chrono::seconds(60)), 0);
  EXPECT_FALSE(fs::exists(FDossier / "serveurhttp.xcfg")) << "nothing is written beside the program";

  std::string etats;
  char b[256];
  ssize_t n;
  while ((n = ::recv(sock, b, sizeof b, MSG_DONTWAIT)) > 0) etats += std::string(b, static_cast<size_t>(n)) + "|";
  ::close(sock);
  EXPECT_NE(etats.find("READY=1|"), std::string::npos) << etats;
  EXPECT_LT(etats.find("READY=1|"), etats.find("STOPPING=1|")) << etats;
  // The control thread's last word, after the shut-down.
  EXPECT_NE(etats.find("STATUS=Arr\xC3\xAAt\xC3\xA9|"), std::string::npos) << etats;
  EXPECT_LT(etats.find("STOPPING=1|"), etats.find("STATUS=Arr\xC3\xAAt\xC3\xA9|")) << etats;

  // The trace journal holds the whole shut-down: it was flushed line by line.
  std::string trace;
  for (auto& f : fs::recursive_directory_iterator(FDossier / "d" / "Journaux"))
    if (f.path().filename().string().find("TraceApplication") != std::string::npos) platform::LireFichier(f.path(), trace);
  EXPECT_NE(trace.find("[Etape] service d\xC3\xA9marr\xC3\xA9"), std::string::npos) << trace;
  EXPECT_NE(trace.find("[Etape] demande d'arr\xC3\xAAt"), std::string::npos) << trace;
  EXPECT_NE(trace.find("[Etape] service arr\xC3\xAAt\xC3\xA9"), std::string::npos) << trace;
  EXPECT_NE(trace.find("[Etape] arr\xC3\xAAt termin\xC3\xA9"), std::string::npos) << trace;
  EXPECT_NE(trace.find("[Etape] requ\xC3\xAAtes en cours servies"), std::string::npos) << trace;
  // Every request went to the HTTP journal of the data folder.
  const std::string http = ContenuJournaux(FDossier / "d", "Http.html");
  EXPECT_NE(http.find("127.0.0.1 GET / 200"), std::string::npos) << http;
  EXPECT_NE(http.find("127.0.0.1 GET /index.html 200"), std::string::npos) << http;
}

// A service whose settings cannot be read once started on the defaults: port
// 80 on every address. It now refuses, says why, and leaves the file alone.
TEST_F(ApplicationTest, AServiceWithUnreadableSettingsRefusesToStart) {
  const fs::path source = Programme();
  if (!fs::exists(source)) GTEST_SKIP() << "program not built: " << source;
  fs::create_directories(FDossier / "conf");
  const fs::path fichier = FDossier / "conf" / "serveurhttp.xcfg";
  for (const bool lien : {false, true}) {
    fs::remove(fichier);
    if (lien)
      fs::create_symlink(FDossier / "conf" / "disparu.xcfg", fichier);
    else
      std::ofstream(fichier) << "<CONFIGURATION><PARAMETRESPUBLICATION>";
    Enfant e;
    ASSERT_TRUE(e.Lancer(source, {"-svc", "-donnees", (FDossier / "d").string()},
                         {"CONFIGURATION_DIRECTORY=" + (FDossier / "conf").string()}));
    EXPECT_EQ(e.Fin(std::chrono::seconds(60)), 1) << lien;
    std::string evenements;
    for (auto& f : fs::recursive_directory_iterator(FDossier / "d"))
      if (f.is_regular_file() && f.path().string().find("Journaux") != std::string::npos) {
        std::string t;
        platform::LireFichier(f.path(), t);
        evenements += t;
      }
    EXPECT_NE(evenements.find("Le service ne d\xC3\xA9marre pas"), std::string::npos) << evenements;
    EXPECT_EQ(ContenuJournaux(FDossier / "d", "Http.html"), "") << "no server was started";
    EXPECT_EQ(fs::is_symlink(fichier), lien);
    std::vector<fs::path> conf;
    for (auto& f : fs::directory_iterator(FDossier / "conf")) conf.push_back(f.path().filename());
    EXPECT_EQ(conf, std::vector<fs::path>{"serveurhttp.xcfg"}) << "the file is neither put aside nor replaced";
    fs::remove_all(FDossier / "d");
  }
}

// The connection cap is a setting of the program, read from the XDG
// configuration folder of an interactive run.
TEST_F(ApplicationTest, TheConnectionCapIsASettingOfTheProgram) {
  const fs::path source = Programme();
  if (!fs::exists(source)) GTEST_SKIP() << "program not built: " << source;
  fs::create_directories(FDossier / "xdg" / "quorvel");
  std::ofstream(FDossier / "xdg" / "quorvel" / "serveurhttp.xcfg")
      << "<?xml version=\"1.0\"?><CONFIGURATION><PARAMETRESPUBLICATION><PORT>0</PORT>"
         "<NOMBREMAXCONNEXIONS>2</NOMBREMAXCONNEXIONS></PARAMETRESPUBLICATION></CONFIGURATION>";
  Enfant e;
  ASSERT_TRUE(e.Lancer(source, {"-donnees", (FDossier / "d").string()}, {"XDG_CONFIG_HOME=" + (FDossier / "xdg").string()}));
  ASSERT_TRUE(e.Attendre("/  (", std::chrono::seconds(60))) << e.Lu;
  const uint16_t port = PortAffiche(e.Lu);
  ASSERT_NE(port, 0) << e.Lu;
  const int a = Connecter(port), b = Connecter(port);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  // Asked again till both are accepted; the bound only catches a hang.
  std::string refuse;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (refuse.find(" 503 ") == std::string::npos && std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    refuse = Get(port, "/");
  }
  ::close(a);
  ::close(b);
  EXPECT_NE(refuse.find("HTTP/1.1 503 "), std::string::npos) << refuse;
  ASSERT_EQ(::kill(e.Pid, SIGTERM), 0);
  EXPECT_EQ(e.Fin(std::chrono::seconds(60)), 0);
  EXPECT_NE(ContenuJournaux(FDossier / "d", "Http.html").find("Nombre maximal de connexions atteint"), std::string::npos);
}

TEST_F(ApplicationTest, OneTurnRunAndUsageErrorsOfTheProgram) {
  const fs::path source = Programme();
  if (!fs::exists(source)) GTEST_SKIP() << "program not built: " << source;
  const fs::path exe = FDossier / "serveurhttp";
  fs::copy_file(source, exe);
  {
    Enfant e;
    ASSERT_TRUE(e.Lancer(exe, {"--once", "-donnees", (FDossier / "d").string()}, {}));
    EXPECT_TRUE(e.Attendre("http://127.0.0.1:", std::chrono::seconds(60))) << e.Lu;
    EXPECT_EQ(e.Fin(std::chrono::seconds(60)), 0);
  }
  {
    Enfant e;
    ASSERT_TRUE(e.Lancer(exe, {"-install", "-adrsrv"}, {}));
    EXPECT_EQ(e.Fin(std::chrono::seconds(60)), 2);
  }
}

}  // namespace
}  // namespace app
