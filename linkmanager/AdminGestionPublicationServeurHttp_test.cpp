#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/GestionnaireServeurHttp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/Application.h"
#include "app/Journaux.h"
#include "platform/BoucleEvenements.h"
#include "platform/Syslog.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "serverlink/KxClientServeur.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/TestsHttpOutils_test.h"
#include "webserver/WebService.h"

namespace linkmanager::admin_gestion_publication_serveur_http_test {
namespace {

using G = TypeGenreEspace;
using core::String;

// The settings document in memory; the writes are counted.
class TPersistanceMemoire : public core::TObjetInterfacable, public virtual core::IPersistanceParametresApplicatif {
 public:
  explicit TPersistanceMemoire(const std::string& AXml) : core::TObjetInterfacable(true) {
    if (!AXml.empty()) FDocument.ChargerUtf8(AXml);
  }
  platform::NoeudXml GetNodeRoot() override { return FDocument.Racine(); }
  bool EcrireFichier() override {
    ++FEcritures;
    return true;
  }
  platform::NoeudXml Section() { return FDocument.Racine().Enfant(u"PARAMETRESPUBLICATION"); }
  String Valeur(std::u16string_view AChemin) {
    const auto n = FDocument.Racine().SelectionnerNoeud(AChemin);
    return n ? n.Texte() : u"<absent>";
  }
  platform::DocumentXml FDocument;
  int FEcritures = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IPersistanceParametresApplicatif>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServeurEssai : public app::IServeurHttpApplication {
 public:
  void Start(core::StringView, core::Word APort) override {
    ++FDemarrages;
    if (APort == FPortOccupe) throw webserver::EServeurHttp(u"adresse d\u00E9j\u00E0 utilis\u00E9e");
    FPort = APort;
    FActif = true;
  }
  void Stop() override { FActif = false; }
  bool Started() const override { return FActif; }
  core::Word Port() const override { return FPort; }
  core::Word FPortOccupe = 0;
  core::Word FPort = 0;
  bool FActif = false;
  int FDemarrages = 0;
};

class TGestionClientEssai : public core::TObjetInterfacable, public virtual IGestionClient {
 public:
  TGestionClientEssai() : core::TObjetInterfacable(true) {}
  serverlink::TKxClientDonnees* GetClient() override { return FClient; }
  double GetProchaineConnexion() override { return 0; }
  TypeModeDeLogin GetModeDeLogin() override { return TypeModeDeLogin::AutreAcces; }
  void SetModeDeLogin(TypeModeDeLogin) override {}
  void EcrireLesParametresDuClient() override {}
  void AfficherMessageDeconnexion() override {}
  serverlink::TKxClientDonnees* FClient = nullptr;
};

class TBufferEssai : public IBufferSaisie {
 public:
  void Activer() override { FActif = true; }
  void Arreter() override { FActif = false; }
  bool EstVide() override { return FEntrees == 0; }
  bool ThreadExiste() override { return true; }
  bool FActif = false;
  int FEntrees = 0;
};

constexpr char kSansSection[] = "<CONFIGURATION><AUTRE>x</AUTRE></CONFIGURATION>";

class PublicationTest : public ::testing::Test {
 protected:
  void Creer(const std::string& AXml, webserver::TBlackListServeurHttp* AListe = nullptr) {
    FPersistance = core::CreerRef<TPersistanceMemoire>(AXml);
    TypeEnvironnementPublication e;
    e.BlackList = AListe;
    e.ServeurHttp = &FServeur;
    e.Trace = &FTrace;
    e.BufferSaisie = &FBuffer;
    e.GestionClient = [this] { return &FGestion; };
    e.DetruireLesSessionsUtilisateurs = [this] { ++FSessionsDetruites; };
    e.ProcedureIdle = &FIdle;
    e.ParametresENT = [this] { return FEnt; };
    e.AdresseEcoute = FAdresseEcoute;
    FAdmin = core::CreerRef<TAdminGestionPublicationServeurHttp>(FPersistance.Get(), std::move(e));
  }
  // A client of the link counts as active once its discovery socket is
  // open; queries go to loopback only.
  void Connecter() {
    FClient = std::make_unique<serverlink::TKxClientDonnees>(FBoucle);
    FClient->FAdresseServeur = u"127.0.0.1";
    FClient->FDiffuser = false;
    ASSERT_TRUE(FClient->ActiverUdp());
    FGestion.FClient = FClient.get();
  }
  std::string LireTrace() {
    app::TCustomJournal::ViderTampons();
    std::ifstream f(FTrace.CheminCourant());
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  void SetUp() override { FTrace.SetFichierFixe(FDossier.Chemin() / "trace.txt"); }

  webserver::test::DossierTemporaire FDossier;
  platform::BoucleEvenements FBoucle;
  app::TCustomJournal FTrace{u"TraceEssaiPublication"};
  TServeurEssai FServeur;
  TGestionClientEssai FGestion;
  TBufferEssai FBuffer;
  std::function<void()> FIdle;
  TypeParametresENT FEnt;
  String FAdresseEcoute;
  std::unique_ptr<serverlink::TKxClientDonnees> FClient;
  int FSessionsDetruites = 0;
  core::TRef<TPersistanceMemoire> FPersistance;
  core::TRef<TAdminGestionPublicationServeurHttp> FAdmin;
};

TEST_F(PublicationTest, WithoutTheSectionDefaultsHoldAndASaveWritesItWhole) {
  Creer(kSansSection);
  EXPECT_EQ(FAdmin->GetPort(), u"80");
  EXPECT_TRUE(FAdmin->GetQuarantaineIPSuspecte());
  EXPECT_TRUE(FAdmin->GetCompressionHTTP());
  EXPECT_FALSE(FAdmin->GetAutoPublication());
  EXPECT_EQ(FAdmin->GetKeepAlive(), TypeGestionKeepAlive::MKA_Automatique);
  EXPECT_EQ(FPersistance->FEcritures, 0);

  FAdmin->SetPort(u"8081");
  EXPECT_EQ(FPersistance->FEcritures, 1);
  const auto section = FPersistance->Section();
  ASSERT_TRUE(section);
  std::vector<String> noms;
  for (const auto& e : section.Enfants()) noms.push_back(e.Nom());
  EXPECT_EQ(noms, (std::vector<String>{u"PORT", u"PUBLIER", u"OPTIONS", u"SECURITE"}));
  std::vector<String> publies;
  for (const auto& e : section.Enfant(u"PUBLIER").Enfants()) publies.push_back(e.Nom() + u"=" + e.Texte());
  EXPECT_EQ(publies, (std::vector<String>{u"COMMUN=1", u"PROFESSEUR=1", u"PARENT=1", u"ELEVE=0", u"VIESCOLAIRE=1",
                                          u"ACADEMIE=0", u"ENTREPRISE=0", u"MOBILE_PROFESSEUR=1", u"MOBILE_PARENT=1",
                                          u"MOBILE_ELEVE=0"}));
  EXPECT_EQ(FPersistance->Valeur(u"PARAMETRESPUBLICATION/PORT"), u"8081");
  EXPECT_EQ(FPersistance->Valeur(u"PARAMETRESPUBLICATION/SECURITE/QUARANTAINEIPSUSPECTE"), u"1");
  EXPECT_EQ(FPersistance->Valeur(u"AUTRE"), u"x");  // the rest of the file is left alone

  // A second save replaces the section rather than adding one.
  FAdmin->SetAutoPublication(true);
  EXPECT_EQ(FPersistance->FDocument.Racine().Enfants(u"PARAMETRESPUBLICATION").size(), 1u);
  EXPECT_EQ(FPersistance->Valeur(u"PARAMETRESPUBLICATION/OPTIONS/AUTOPUBLICATION"), u"1");
  EXPECT_EQ(FPersistance->Valeur(u"PARAMETRESPUBLICATION/PORT"), u"8081");
}

TEST_F(PublicationTest, ReadsTheSectionWithItsOwnDefaultsForMissingOrBadElements) {
  Creer(
      "<CONFIGURATION><PARAMETRESPUBLICATION><PORT>8080</PORT>"
      "<PUBLIER><ELEVE>1</ELEVE><PROFESSEUR>0</PROFESSEUR><PARENT>oui</PARENT></PUBLIER>"
      "<OPTIONS><KEEPALIVE>2</KEEPALIVE><COMPRESSIONHTTP>0</COMPRESSIONHTTP></OPTIONS>"
      "<SECURITE><DUREEQUARANTAINEIPSUSPECTE>45</DUREEQUARANTAINEIPSUSPECTE>"
      "<IPPRIVILEGIEES><IP>10.0.0.2</IP><IP>10.0.0.1</IP></IPPRIVILEGIEES>"
      "<IPPROXYINTERDITES><IP>192.0.2.9</IP></IPPROXYINTERDITES></SECURITE>"
      "</PARAMETRESPUBLICATION></CONFIGURATION>");
  EXPECT_EQ(FAdmin->GetPort(), u"8080");
  EXPECT_TRUE(FAdmin->GetPublierEspace(G::Espace_Eleve));
  EXPECT_FALSE(FAdmin->GetPublierEspace(G::Espace_Professeur));
  EXPECT_TRUE(FAdmin->GetPublierEspace(G::Espace_Parent));  // not a number: the default
  EXPECT_TRUE(FAdmin->GetPublierEspace(G::Espace_Etablissement));
  EXPECT_EQ(FAdmin->GetKeepAlive(), TypeGestionKeepAlive::MKA_ForcerDeconnexion);
  EXPECT_FALSE(FAdmin->GetCompressionHTTP());
  EXPECT_TRUE(FAdmin->GetControleNavigateur());
  // SECURITE present without it: the member's own true, as with no section.
  EXPECT_TRUE(FAdmin->GetQuarantaineIPSuspecte());
  EXPECT_TRUE(FAdmin->GetQuarantaineProxySuspect());
  EXPECT_EQ(FAdmin->GetDureeQuarantaineIPSuspecte(), 45u);
  EXPECT_EQ(FAdmin->GetIPPrivilegiees(), (std::vector<String>{u"10.0.0.2", u"10.0.0.1"}));
  EXPECT_EQ(FAdmin->GetIPProxyInterdites(), (std::vector<String>{u"192.0.2.9"}));
}

// Every key of the section, its group, and the value it reads to when left out.
struct TCleSection {
  const char* Groupe;
  const char* Cle;
  std::function<int(TAdminGestionPublicationServeurHttp&)> Lire;
  int Defaut;
  const char* Autre;  // a valid value that is not the default
};

std::vector<TCleSection> ClesSection() {
  using A = TAdminGestionPublicationServeurHttp;
  auto espace = [](G g) { return [g](A& a) { return int(a.GetPublierEspace(g)); }; };
  return {
      {"PUBLIER", "COMMUN", espace(G::Espace_Commun), 1, "0"},
      {"PUBLIER", "PROFESSEUR", espace(G::Espace_Professeur), 1, "0"},
      {"PUBLIER", "PARENT", espace(G::Espace_Parent), 1, "0"},
      {"PUBLIER", "ELEVE", espace(G::Espace_Eleve), 0, "1"},
      {"PUBLIER", "VIESCOLAIRE", espace(G::Espace_Etablissement), 1, "0"},
      {"PUBLIER", "ACADEMIE", espace(G::Espace_Academie), 0, "1"},
      {"PUBLIER", "ENTREPRISE", espace(G::Espace_Entreprise), 0, "1"},
      {"PUBLIER", "MOBILE_ELEVE", espace(G::Mobile_Eleve), 0, "1"},
      {"PUBLIER", "MOBILE_PARENT", espace(G::Mobile_Parent), 1, "0"},
      {"PUBLIER", "MOBILE_PROFESSEUR", espace(G::Mobile_Professeur), 1, "0"},
      {"OPTIONS", "AUTOPUBLICATION", [](A& a) { return int(a.GetAutoPublication()); }, 0, "1"},
      {"OPTIONS", "AUTORISERQUORVEL", [](A& a) { return int(a.GetAutoriserQuorvel()); }, 0, "1"},
      {"OPTIONS", "COMPRESSIONHTTP", [](A& a) { return int(a.GetCompressionHTTP()); }, 1, "0"},
      {"OPTIONS", "CONTROLENAVIGATEUR", [](A& a) { return int(a.GetControleNavigateur()); }, 1, "0"},
      {"OPTIONS", "KEEPALIVE", [](A& a) { return int(a.GetKeepAlive()); }, 0, "2"},
      {"SECURITE", "QUARANTAINEIPSUSPECTE", [](A& a) { return int(a.GetQuarantaineIPSuspecte()); }, 1, "0"},
      {"SECURITE", "DUREEQUARANTAINEIPSUSPECTE", [](A& a) { return int(a.GetDureeQuarantaineIPSuspecte()); }, 0, "3"},
      {"SECURITE", "QUARANTAINEPROXYSUSPECT", [](A& a) { return int(a.GetQuarantaineProxySuspect()); }, 1, "0"},
      {"SECURITE", "CONSERVERFICHIERSAISIE", [](A& a) { return int(a.GetConserverFichierSaisie()); }, 0, "1"},
  };
}

TEST_F(PublicationTest, AKeyTheSectionLeavesOutTakesTheMembersOwnDefault) {
  const auto cles = ClesSection();
  for (const auto& absente : cles) {
    // Every other key of the section set away from its default.
    std::string section = "<CONFIGURATION><PARAMETRESPUBLICATION>";
    for (const char* groupe : {"PUBLIER", "OPTIONS", "SECURITE"}) {
      section += std::string("<") + groupe + ">";
      for (const auto& c : cles)
        if (&c != &absente && std::string(c.Groupe) == groupe)
          section += std::string("<") + c.Cle + ">" + c.Autre + "</" + c.Cle + ">";
      section += std::string("</") + groupe + ">";
    }
    Creer(section + "</PARAMETRESPUBLICATION></CONFIGURATION>");
    EXPECT_EQ(absente.Lire(*FAdmin), absente.Defaut) << absente.Groupe << "/" << absente.Cle;
    for (const auto& c : cles)
      if (&c != &absente) EXPECT_NE(c.Lire(*FAdmin), c.Defaut) << c.Cle << " read, " << absente.Cle << " left out";
  }
}

TEST_F(PublicationTest, AValueThatIsNoneTheKeyTakesIsJournalledWithTheValueKept) {
  std::vector<std::string> syslog;
  platform::InstallerSortieSyslog([&](int, const std::string& t) { syslog.push_back(t); });
  const auto repertoire = app::RepertoireJournaux();
  app::DefinirRepertoireJournaux(FDossier.Chemin() / "Journaux");  // the HTML journal's folder
  auto journaux = core::CreerRef<app::TJournauxEvenements>(u"essai", true);
  struct Cas {
    const char* Section;
    std::function<int(TAdminGestionPublicationServeurHttp&)> Lire;
    int Gardee;
    std::string Message;  // empty: nothing journalled
  };
  const Cas cas[] = {
      {"<OPTIONS><KEEPALIVE>9</KEEPALIVE></OPTIONS>", [](auto& a) { return int(a.GetKeepAlive()); }, 0,
       "OPTIONS/KEEPALIVE invalide : \"9\" ; la valeur 0 (automatique) est gard\xC3\xA9"
       "e."},
      {"<OPTIONS><KEEPALIVE>deux</KEEPALIVE></OPTIONS>", [](auto& a) { return int(a.GetKeepAlive()); }, 0,
       "OPTIONS/KEEPALIVE invalide : \"deux\" ; la valeur 0 (automatique) est gard\xC3\xA9"
       "e."},
      {"<OPTIONS><KEEPALIVE>1</KEEPALIVE></OPTIONS>", [](auto& a) { return int(a.GetKeepAlive()); }, 1, ""},
      {"<PUBLIER><PARENT>oui</PARENT></PUBLIER>", [](auto& a) { return int(a.GetPublierEspace(G::Espace_Parent)); }, 1,
       "PUBLIER/PARENT invalide : \"oui\" ; la valeur 1 est gard\xC3\xA9"
       "e."},
      {"<SECURITE><DUREEQUARANTAINEIPSUSPECTE>-1</DUREEQUARANTAINEIPSUSPECTE></SECURITE>",
       [](auto& a) { return int(a.GetDureeQuarantaineIPSuspecte()); }, 0,
       "SECURITE/DUREEQUARANTAINEIPSUSPECTE invalide : \"-1\" ; la valeur 0 est gard\xC3\xA9"
       "e."},
  };
  for (const auto& c : cas) {
    syslog.clear();
    FPersistance = core::CreerRef<TPersistanceMemoire>(std::string("<CONFIGURATION><PARAMETRESPUBLICATION>") +
                                                       c.Section + "</PARAMETRESPUBLICATION></CONFIGURATION>");
    TypeEnvironnementPublication e;
    e.Journaux = journaux.Get();
    FAdmin = core::CreerRef<TAdminGestionPublicationServeurHttp>(FPersistance.Get(), std::move(e));
    EXPECT_EQ(c.Lire(*FAdmin), c.Gardee) << c.Section;
    if (c.Message.empty()) {
      EXPECT_TRUE(syslog.empty()) << c.Section << (syslog.empty() ? "" : syslog[0]);
    } else {
      ASSERT_EQ(syslog.size(), 1u) << c.Section;
      EXPECT_NE(syslog[0].find(c.Message), std::string::npos) << syslog[0];
    }
  }
  FAdmin.Reset();
  journaux.Reset();
  app::DefinirRepertoireJournaux(repertoire);
  platform::InstallerSortieSyslog(nullptr);
}

TEST_F(PublicationTest, ASaveKeepsTheProgramsOwnKeysOfTheSection) {
  Creer(
      "<CONFIGURATION><PARAMETRESPUBLICATION><PORT>8080</PORT><NOMBREMAXCONNEXIONS>500</NOMBREMAXCONNEXIONS>"
      "<MAXSESSIONSNONAUTHENTIFIEESPARADRESSE>64</MAXSESSIONSNONAUTHENTIFIEESPARADRESSE>"
      "</PARAMETRESPUBLICATION></CONFIGURATION>");
  FAdmin->SetAutoPublication(true);
  FAdmin->SetKeepAlive(TypeGestionKeepAlive::MKA_ForcerKeepAlive);
  EXPECT_EQ(FPersistance->Valeur(u"PARAMETRESPUBLICATION/NOMBREMAXCONNEXIONS"), u"500");
  EXPECT_EQ(FPersistance->Valeur(u"PARAMETRESPUBLICATION/MAXSESSIONSNONAUTHENTIFIEESPARADRESSE"), u"64");
  EXPECT_EQ(FPersistance->Section().Enfants(u"NOMBREMAXCONNEXIONS").size(), 1u);
  EXPECT_EQ(FPersistance->Valeur(u"PARAMETRESPUBLICATION/PORT"), u"8080");
}

TEST_F(PublicationTest, PrivilegedAddressesStaySortedAndSaveOnlyWhenChanged) {
  Creer(kSansSection);
  EXPECT_EQ(FAdmin->AjouterIPPrivilegiee(u"10.0.0.5"), 0);
  EXPECT_EQ(FAdmin->AjouterIPPrivilegiee(u"10.0.0.1"), 0);
  EXPECT_EQ(FPersistance->FEcritures, 2);
  EXPECT_EQ(FAdmin->AjouterIPPrivilegiee(u"10.0.0.5"), -1);
  EXPECT_EQ(FPersistance->FEcritures, 2);
  EXPECT_EQ(FAdmin->ModifierIPPrivilegiee(u"10.0.0.9", u"10.0.0.3"), -1);
  EXPECT_EQ(FAdmin->ModifierIPPrivilegiee(u"10.0.0.1", u"10.0.0.5"), -1);
  EXPECT_EQ(FAdmin->ModifierIPPrivilegiee(u"10.0.0.1", u"10.0.0.7"), 1);
  EXPECT_EQ(FAdmin->GetIPPrivilegiees(), (std::vector<String>{u"10.0.0.5", u"10.0.0.7"}));
  FAdmin->SupprimerIPPrivilegiee(u"10.0.0.8");
  EXPECT_EQ(FPersistance->FEcritures, 3);
  FAdmin->SupprimerIPPrivilegiee(u"10.0.0.5");
  EXPECT_EQ(FPersistance->FEcritures, 4);
  const auto ips = FPersistance->Section().Enfant(u"SECURITE").Enfant(u"IPPRIVILEGIEES").Enfants(u"IP");
  ASSERT_EQ(ips.size(), 1u);
  EXPECT_EQ(ips[0].Texte(), u"10.0.0.7");
}

TEST_F(PublicationTest, TheBlackListTakesTheQuarantineLengthAndTheAdministrationsPrivilegedAddresses) {
  // The stored duration is the position of the administration's choice.
  const std::pair<int, core::Integer> cas[] = {{0, 1},  {1, 5},       {2, 10},      {3, 30},
                                               {4, 60}, {5, 12 * 60}, {6, 24 * 60}, {45, 24 * 60}};
  for (const auto& [position, minutes] : cas) {
    webserver::TBlackListServeurHttp liste;
    liste.SetDossier(FDossier.Chemin());
    Creer("<CONFIGURATION><PARAMETRESPUBLICATION><SECURITE><DUREEQUARANTAINEIPSUSPECTE>" +
          std::to_string(position) + "</DUREEQUARANTAINEIPSUSPECTE></SECURITE></PARAMETRESPUBLICATION></CONFIGURATION>",
          &liste);
    FAdmin->AjouterIPPrivilegiee(u"192.0.2.7");
    EXPECT_EQ(liste.FDureeQuarantaineIPSuspecte, minutes) << position;
    EXPECT_TRUE(liste.EstPrivilegiee(u"192.0.2.7"));
    EXPECT_FALSE(liste.EstPrivilegiee(u"127.0.0.1")) << "a privileged list set replaces loopback";
    FAdmin->SupprimerIPPrivilegiee(u"192.0.2.7");
    EXPECT_TRUE(liste.EstPrivilegiee(u"127.0.0.1")) << "no list set: loopback again";
    EXPECT_FALSE(liste.EstPrivilegiee(u"192.0.2.7"));
  }
}

TEST_F(PublicationTest, SpaceFlagsPagesAndTheOnlyPublishedSpace) {
  Creer(kSansSection);
  EXPECT_EQ(FAdmin->NombreGenresEspace(), 14);
  for (G g : {G::Espace_Commun, G::Mobile_Commun, G::Administration_Serveur, G::Administration_ServeurHttp}) {
    FAdmin->SetPublierEspace(G::Espace_Commun, false);
    EXPECT_FALSE(FAdmin->GetPublierEspace(g));
    FAdmin->SetPublierEspace(G::Espace_Commun, true);
    EXPECT_TRUE(FAdmin->GetPublierEspace(g));
    EXPECT_TRUE(FAdmin->EspacePublie(g));  // the handlers' view
  }
  const int ecritures = FPersistance->FEcritures;
  FAdmin->SetPublierEspace(G::Mobile_Commun, false);  // no flag of its own: ignored
  EXPECT_TRUE(FAdmin->GetPublierEspace(G::Mobile_Commun));
  EXPECT_EQ(FPersistance->FEcritures, ecritures);

  // Defaults publish five spaces: none is the only one.
  EXPECT_EQ(FAdmin->NombreEspacesPublies(), 5);
  EXPECT_EQ(FAdmin->EspacePublieUnique(), G::Espace_Commun);
  for (G g : {G::Espace_Professeur, G::Espace_Parent, G::Espace_Etablissement, G::Mobile_Parent, G::Mobile_Professeur})
    FAdmin->SetPublierEspace(g, false);
  EXPECT_EQ(FAdmin->EspacePublieUnique(), G::Espace_Commun);  // none
  FAdmin->SetPublierEspace(G::Espace_Eleve, true);
  EXPECT_EQ(FAdmin->EspacePublieUnique(), G::Espace_Eleve);
  FAdmin->SetPublierEspace(G::Mobile_Eleve, true);
  EXPECT_EQ(FAdmin->EspacePublieUnique(), G::Espace_Commun);  // two

  const struct {
    G Genre;
    const char16_t* Page;
  } pages[] = {{G::Espace_Commun, u""},
               {G::Espace_Professeur, u"professeur.html"},
               {G::Mobile_Professeur, u"mobile.professeur.html"},
               {G::Espace_Etablissement, u"viescolaire.html"},
               {G::Mobile_Commun, u"inchang\u00E9"},
               {G::Administration_Serveur, u"inchang\u00E9"}};
  for (const auto& p : pages) {
    String page = u"inchang\u00E9";
    FAdmin->GetPageEspace(p.Genre, page);
    EXPECT_EQ(page, p.Page);
  }
}

TEST_F(PublicationTest, PublishingWithoutTheLinkIsRefused) {
  Creer(kSansSection);
  try {
    FAdmin->Publier();
    FAIL() << "published without the link";
  } catch (const webserver::ExceptionPublicationServeurHttp&) {
    FAIL() << "wrong exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Le Serveur HTTP n'est pas connect\xC3\xA9 au Serveur.");
  }
  EXPECT_FALSE(FAdmin->GetSitePublie());
  EXPECT_EQ(FServeur.FDemarrages, 0);
  EXPECT_EQ(FSessionsDetruites, 1);
}

TEST_F(PublicationTest, ABusyPortRaisesWithThePortInTheTitleAndLeavesTheSiteClosed) {
  Creer(kSansSection);
  Connecter();
  FAdmin->SetPort(u"8099");
  FServeur.FPortOccupe = 8099;
  try {
    FAdmin->Publier();
    FAIL() << "published on a busy port";
  } catch (const webserver::ExceptionPublicationServeurHttp& e) {
    EXPECT_NE(platform::U8(e.FTitre).find("\"8099\""), std::string::npos) << platform::U8(e.FTitre);
  }
  EXPECT_FALSE(FAdmin->GetSitePublie());
  const std::string trace = LireTrace();
  EXPECT_NE(trace.find("Impossible de d\xC3\xA9marrer le ServeurHttp sur le port \"8099\""), std::string::npos);
  EXPECT_NE(trace.find("Echec du d\xC3\xA9marrage."), std::string::npos);
  EXPECT_EQ(trace.find("D\xC3\xA9marrage OK."), std::string::npos);
}

TEST_F(PublicationTest, PublishingOpensTheSiteAndTellsTheSubscribers) {
  Creer(kSansSection);
  Connecter();
  FAdmin->SetPort(u"8098");
  std::vector<bool> notifications;
  const auto jeton = webserver::TPublisherServeurHttp::Abonner(
      [&](const std::vector<String>&, const void* a) { notifications.push_back(*static_cast<const bool*>(a)); });
  FAdmin->Publier();
  EXPECT_TRUE(FAdmin->GetSitePublie());
  EXPECT_TRUE(FServeur.FActif);
  EXPECT_EQ(FServeur.FPort, 8098);
  EXPECT_TRUE(FBuffer.FActif);
  FAdmin->Arreter();
  EXPECT_FALSE(FAdmin->GetSitePublie());
  EXPECT_TRUE(FServeur.FActif);  // the HTTP server itself keeps running
  webserver::TPublisherServeurHttp::Desabonner(jeton);
  EXPECT_EQ(notifications, (std::vector<bool>{true, false}));
  EXPECT_NE(LireTrace().find("D\xC3\xA9marrage OK."), std::string::npos);
}

// The manager's side publication reads: its workspace web service.
class TGestionAvecServiceWeb : public core::TObjetInterfacable, public virtual IGestionServeurHttp {
 public:
  explicit TGestionAvecServiceWeb(webserver::TVlqWebService* AService)
      : core::TObjetInterfacable(true), FService(AService) {}
  TypeEtatVelmareServeurHttp GetEtat() override { return TypeEtatVelmareServeurHttp::EPS_PublierBase; }
  void SetEtat(TypeEtatVelmareServeurHttp) override {}
  webserver::TVlqWebService* GetVlqWebService() override { return FService; }
  TypeProcedureIdle GetProcedureIdle() override { return {}; }
  webserver::TVlqWebService* FService;
};

TEST_F(PublicationTest, TheWorkspaceWebServiceRunsOnlyWhileTheWorkspacesArePublished) {
  Creer(kSansSection);
  Connecter();
  const auto service = CreerServiceWebENT(FBoucle);
  const auto gestion = core::CreerRef<TGestionAvecServiceWeb>(service.get());
  FAdmin->SetGestionServeurHttp(gestion.Get());
  FAdmin->SetPort(u"8098");
  // Workspaces off: the site opens, the web service stays down.
  FAdmin->Publier();
  EXPECT_TRUE(FAdmin->GetSitePublie());
  EXPECT_FALSE(service->FActif);
  FAdmin->Arreter();
  // On, with its private port (0: any free one) and incoming address.
  FEnt.FActivationENT = true;
  FEnt.FIPEntranteENT = u"127.0.0.1";
  FAdmin->Publier();
  EXPECT_TRUE(service->FActif);
  EXPECT_NE(service->Port(), 0);
  EXPECT_EQ(service->FAdresseIpEntrante, u"127.0.0.1");
  FAdmin->Arreter();
  EXPECT_FALSE(service->FActif);
  service->ArreterServeur();
  FAdmin->SetGestionServeurHttp(nullptr);
}

// Where the site listens, else on loopback: never on every address
// unasked; the settings' ENT addresses are its only callers. A port that is
// no port stops the publication.
TEST_F(PublicationTest, TheWorkspaceWebServiceListensWhereTheSiteDoesForTheSettingsCallers) {
  const struct {
    const char16_t *Adresse, *Site, *Port;
    const char16_t* Ecoute;  // null: the publication fails
    bool LoopbackAppelle;
  } cas[] = {{u"", u"", u"0", u"127.0.0.1", true},
             {u"", u"127.0.0.2", u"0", u"127.0.0.2", true},
             {u"10.0.0.1;10.0.0.2", u"", u"0", u"127.0.0.1", false},
             {u"10.0.0.1;127.0.0.1", u"", u"0", u"127.0.0.1", true},
             {u"", u"", u"80x", nullptr, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Adresse) + " " + platform::U8(c.Site) + " " + platform::U8(c.Port));
    FAdresseEcoute = c.Site;
    Creer(kSansSection);
    Connecter();
    const auto service = CreerServiceWebENT(FBoucle);
    const auto gestion = core::CreerRef<TGestionAvecServiceWeb>(service.get());
    FAdmin->SetGestionServeurHttp(gestion.Get());
    FAdmin->SetPort(u"8098");
    FEnt = {true, c.Port, c.Adresse};
    if (c.Ecoute) {
      FAdmin->Publier();
      EXPECT_TRUE(service->FActif);
      EXPECT_EQ(service->FAdresseIpEntrante, c.Ecoute);
      EXPECT_EQ(service->FAppelantsAutorises.has_value(), c.Adresse[0] != u'\0');
      EXPECT_EQ(!service->FAppelantsAutorises || service->FAppelantsAutorises->Contient(u"127.0.0.1"),
                c.LoopbackAppelle);
    } else {
      EXPECT_THROW(FAdmin->Publier(), webserver::ExceptionPublicationServeurHttp);
      EXPECT_FALSE(FAdmin->GetSitePublie());
      EXPECT_NE(LireTrace().find("Impossible de d\xC3\xA9marrer le ServiceWeb sur le port \"80x\""), std::string::npos);
    }
    FAdmin->Arreter();
    service->ArreterServeur();
    FAdmin->SetGestionServeurHttp(nullptr);
  }
}

TEST_F(PublicationTest, AutomaticPublicationFollowsTheSettingOrThePreviousState) {
  const struct {
    bool AutoPublication, RetourModeNormal, ActifAvant, Publie;
  } cas[] = {{true, false, false, true},  {false, false, true, false}, {true, true, false, false},
             {false, true, true, true}};
  for (const auto& c : cas) {
    Creer(kSansSection);
    Connecter();
    FAdmin->SetAutoPublication(c.AutoPublication);
    FAdmin->PublierAutomatique(c.RetourModeNormal, c.ActifAvant);
    EXPECT_EQ(FAdmin->GetSitePublie(), c.Publie) << c.AutoPublication << c.RetourModeNormal << c.ActifAvant;
  }
}

TEST_F(PublicationTest, StoppingPausesTheIdleProcedureUntilTheInputBufferDrains) {
  Creer(kSansSection);
  int appels = 0;
  FIdle = [&] { ++appels; };
  FBuffer.FEntrees = 2;
  FAdmin->Arreter();
  EXPECT_FALSE(FBuffer.FActif);
  FIdle();
  EXPECT_EQ(appels, 0);
  FBuffer.FEntrees = 0;
  FIdle();  // finds the buffer empty: puts the link's procedure back
  FIdle();
  EXPECT_EQ(appels, 1);
}

}  // namespace
}  // namespace linkmanager::admin_gestion_publication_serveur_http_test
