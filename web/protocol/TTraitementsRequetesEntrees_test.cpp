#include "web/protocol/TTraitementsRequetesEntrees.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/DictionnaireExtensions.h"
#include "platform/BoucleEvenements.h"
#include "platform/PdfEssai_test.h"
#include "platform/PeEssai_test.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "web/protocol/EntreesFactices_test.h"
#include "web/protocol/ParametresENT.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/HttpOutils.h"
#include "webserver/ServeurHttp.h"

namespace web::protocol::entrees_test {
namespace {

using core::String;
using core::StringView;

using web::protocol::test::TCASFactice;
using web::protocol::test::TGadgetsFactices;

struct TReponseEntree {
  int Statut = 0;
  std::string Corps;
  std::string Type;
  String Suivi;
};

const core::TypeVersion kVersion(12, 0, 5, 3);

class Entrees : public ::testing::Test {
 protected:
  void SetUp() override {
    FServeur.FBlackList = &FBlackList;
    core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireCAS::IID, static_cast<IGestionnaireCAS*>(FCAS.Get()));
    core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireGadgets::IID,
                                                            static_cast<IGestionnaireGadgets*>(FGadgets.Get()));
    TypeContexteEntrees c;
    c.Version = kVersion;
    c.NomInstalleur = u"InstVelmareClient1200503.exe";
    c.HoteTelechargement = [] { return String(u"dl.example"); };
    c.SourcesParametresInstalleur = [] { return TypeSourcesParametresInstalleur{u"S", u"a", u"", true, u"pub", u"80"}; };
    c.MotAccesPageTest = [this] { return FMot; };
    c.FichierInstalleur = [this] { return FInstalleur; };
    c.NombreSaisiesEnAttente = [] { return core::Cardinal(7); };
    c.DetailNotation = [] {
      TypeDetailNotation d;
      d.Professeur = 4;
      d.Periode = 2;
      d.ChoixNotation = 3;
      d.GenreNotation = 1;
      d.DateDebut = 45170;  // 01/09/23
      d.DateFin = 45291;    // 31/12/23
      d.Periodes = {{1, u"Trimestre 1"}, {2, u"Trimestre <2>"}};
      d.Classes = {{u"6A & B", {true, false}}, {u"5B", {false, true}}};
      return d;
    };
    LierEntrees(FServeur.Aiguilleur(), std::move(c));
  }
  void TearDown() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireCAS::IID);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireGadgets::IID);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  }
  TReponseEntree Envoyer(const std::string& AMethode, const std::string& ACible, const std::string& ACorps = {},
                         const char* ASource = "127.0.0.1", const char* AForwardedFor = nullptr) {
    platform::HttpRequete q;
    q.Methode = AMethode;
    q.Cible = ACible;
    q.AdressePair = ASource;
    q.PortPair = 40000;
    q.Entetes.push_back({"Host", "127.0.0.1"});
    if (AForwardedFor) q.Entetes.push_back({"X-Forwarded-For", AForwardedFor});
    if (!ACorps.empty()) {
      q.Entetes.push_back({"Content-Type", "application/x-www-form-urlencoded"});
      q.Corps = ACorps;
    }
    String suivi;
    FServeur.FSurRequeteTerminee = [&suivi](const webserver::TKxConnexionHttp& c, const webserver::TReponseHttp&) {
      suivi = c.LigneSuivi();
    };
    platform::HttpReponse r;
    FServeur.Traiter(q, r);
    const std::string* type = platform::ChercherEntete(r.Entetes, "Content-Type");
    return {r.Statut, r.Corps, type ? *type : std::string(), suivi};
  }
  TReponseEntree Get(const std::string& ACible, const char* ASource = "127.0.0.1", const char* AForwardedFor = nullptr) {
    return Envoyer("GET", ACible, {}, ASource, AForwardedFor);
  }
  void ActiverCAS(bool AActif) {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
    FENT = core::CreerRef<TParametresENT>(core::TRef<core::IPersistanceParametresApplicatif>());
    FENT->SetActivationCAS(AActif);
    core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                            static_cast<IGestionParametresENT*>(FENT.Get()));
  }

  platform::BoucleEvenements FBoucle;
  webserver::TKxServeurHttp FServeur{&FBoucle};
  webserver::TBlackListServeurHttp FBlackList;
  core::TRef<TCASFactice> FCAS = core::CreerRef<TCASFactice>();
  core::TRef<TGadgetsFactices> FGadgets = core::CreerRef<TGadgetsFactices>();
  core::TRef<TParametresENT> FENT;
  String FMot;
  String FInstalleur;
};

bool Contient(const std::string& ATexte, const std::string& AMotif) { return ATexte.find(AMotif) != std::string::npos; }

TEST(FiltresEntrees, EachFilterTakesItsPathsOnly) {
  const TFiltreRequeteInstallGadget gadget;
  const TFiltreRequeteInstallClientRiche installeur(u"InstVelmareClient1200503.exe");
  const TFiltreRequeteFichierCalendrier calendrier;
  struct Cas {
    const char16_t* Url;
    bool Gadget, Installeur, Calendrier;
  };
  const Cas cas[] = {
      {u"/cahier.gadget", true, false, false},
      {u"/dossier/cahier.gadget", true, false, false},
      {u"/cahier.gadgets", false, false, false},
      {u"/cahiergadget", false, false, false},
      {u"/instvelmareclient1200503.exe", false, true, false},
      {u"/dl/instvelmareclient1200503.exe", false, true, false},
      {u"/dl/instvelmareclient1200503.exex", false, false, false},
      {u"/dl/xinstvelmareclient1200503.exe", false, false, false},
      {u"/instvelmareclient1200503.exe/instvelmareclient1200503.exe", false, false, false},
      {u"/dl/instvelmareclient1200504.exe", false, false, false},
      {u"/ical/agenda.ics", false, false, true},
      {u"/ical/x/y.ics", false, false, true},
      {u"/x/ical/agenda.ics", false, false, false},
      {u"/ical.ics", false, false, false},
      {u"/ical/agenda.icsx", false, false, false},
      {u"", false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Url));
    EXPECT_EQ(gadget.EstConcernePar(c.Url), c.Gadget);
    EXPECT_EQ(installeur.EstConcernePar(c.Url), c.Installeur);
    EXPECT_EQ(calendrier.EstConcernePar(c.Url), c.Calendrier);
  }
  EXPECT_FALSE(TFiltreRequeteInstallClientRiche(u"").EstConcernePar(u"/")) << "no name, no installer";
}

TEST(ParametresInstalleurEntrees, SettingsFirstThenTheLoadedBasesPublication) {
  struct Cas {
    TypeSourcesParametresInstalleur Sources;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {{u"Lycée", u"srv.example", u"8080", true, u"pub.example", u"80"}, u"Serveur=Lycée:srv.example:8080"},
      {{u"Lycée", u"", u"8080", true, u"pub.example", u"80"}, u"Serveur=Velmare Serveur:pub.example:80"},
      {{u"Lycée", u"srv.example", u"", true, u"pub.example", u"80"}, u"Serveur=Velmare Serveur:pub.example:80"},
      {{u"Lycée", u"", u"8080", false, u"pub.example", u"80"}, u""},
      {{u"Lycée", u"", u"", true, u"", u"80"}, u""},
      {{u"", u"srv.example", u"8080", false, u"", u""}, u"Serveur=:srv.example:8080"},
  };
  for (const auto& c : cas) EXPECT_EQ(platform::U8(ParametresInstalleur(c.Sources)), platform::U8(c.Attendu));
}

TEST(ParametresInstalleurEntrees, DownloadAddressNamesTheVersionOnTheMakersHost) {
  EXPECT_EQ(AdresseTelechargementInstalleur(u"dl.example", kVersion),
            u"http://dl.example/telechargement/jq/v12.0/exe/Install_VLMclient_FR1200503.exe");
  EXPECT_EQ(AdresseTelechargementInstalleur(u"h", core::TypeVersion(13, 2, 11, 0)),
            u"http://h/telechargement/jq/v13.0/exe/Install_VLMclient_FR1321100.exe");
}

TEST(ConfigurationInstalleurEntrees, StartsWithTheByteOrderMarkAndWritesItsValuesAsTheyAre) {
  const std::string c =
      TInstallParametree::ComposerConfiguration(u"Velmare 2010", u"http://h/x?a=1&b=2", u"Serveur=A & <B>:h:80");
  ASSERT_GE(c.size(), 3u);
  EXPECT_EQ(c.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(c.substr(3, 40), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
  EXPECT_TRUE(Contient(c, "\r\n<Configuration>\r\n  <NomProduit>Velmare 2010</NomProduit>\r\n"));
  EXPECT_TRUE(Contient(c, "  <Url>http://h/x?a=1&b=2</Url>\r\n  <Parametres>Serveur=A & <B>:h:80</Parametres>\r\n"));
  EXPECT_TRUE(Contient(c, "  <Titre>Initialisation de l'installation de Velmare 2010</Titre>\r\n"));
  EXPECT_TRUE(Contient(c,
                       "  <BoutonAnnuler>Annuler</BoutonAnnuler>\r\n  <Telechargement>T\xC3\xA9l\xC3\xA9"
                       "chargement du "
                       "programme d'installation depuis http://h/x?a=1&b=2 ...</Telechargement>\r\n"));
  EXPECT_TRUE(Contient(c,
                       "  <Installation>Lancement de l'installation ...</Installation>\r\n  <Echec>\xC3\x89"
                       "chec</Echec>\r\n"));
  EXPECT_TRUE(Contient(c,
                       "  <MessageErreur>L'initialisation du programme d'installation de Velmare 2010 a "
                       "\xC3\xA9"
                       "chou\xC3\xA9.</MessageErreur>\r\n</Configuration>\r\n"));
  // Plain values give a document whose elements read back as given.
  platform::DocumentXml d;
  const std::string simple =
      TInstallParametree::ComposerConfiguration(u"Velmare 2010", u"http://h/x", u"Serveur=S:h:80");
  ASSERT_NO_THROW(d.Charger(platform::U16(simple.substr(3))));
  EXPECT_EQ(d.Racine().Enfant(u"Parametres").Texte(), u"Serveur=S:h:80");
  EXPECT_EQ(d.Racine().Enfant(u"Url").Texte(), u"http://h/x");
}

TEST_F(Entrees, InstallerInCapitalsIsNotFoundWithoutOneAndOneMoreCharacterIsNotServed) {
  const auto r = Get("/Dossier/INSTVELMARECLIENT1200503.EXE");
  EXPECT_EQ(r.Statut, 404);
  EXPECT_NE(platform::U8(r.Suivi).find("Aucun programme d'installation du client configur\xC3\xA9"), std::string::npos)
      << platform::U8(r.Suivi);
  EXPECT_EQ(Get("/Dossier/INSTVELMARECLIENT1200503.EXEX").Statut, 404);
  EXPECT_EQ(Envoyer("POST", "/Dossier/INSTVELMARECLIENT1200503.EXE", "a=1").Statut, 404) << "GET only";
  FInstalleur = u"/nulle/part/Installeur.exe";
  const auto illisible = Get("/Dossier/INSTVELMARECLIENT1200503.EXE");
  EXPECT_EQ(illisible.Statut, 404);
  EXPECT_NE(platform::U8(illisible.Suivi).find("illisible : /nulle/part/Installeur.exe"), std::string::npos)
      << platform::U8(illisible.Suivi);
}

// The program's temporary folder, a private one for the test.
class EntreesInstalleur : public Entrees {
 protected:
  void SetUp() override {
    Entrees::SetUp();
    const char* avant = std::getenv("TMPDIR");
    FTmpdirAvant = avant ? std::optional<std::string>(avant) : std::nullopt;
    ::setenv("TMPDIR", FTemporaire.Chemin().c_str(), 1);
  }
  void TearDown() override {
    if (FTmpdirAvant)
      ::setenv("TMPDIR", FTmpdirAvant->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    Entrees::TearDown();
  }
  platform::essai::TDossierEssai FTemporaire, FDossier;
  std::optional<std::string> FTmpdirAvant;
};

TEST_F(EntreesInstalleur, InstallerIsServedStampedWithTheConfigurationAndItsOtherResources) {
  platform::essai::TOptionsPeEssai o;
  o.Ressources = {{uint16_t{16}, uint16_t{1}, 0x40C, "VS_VERSION_INFO"}};
  const std::string original = platform::essai::ConstruirePeEssai(o);
  const auto fichier = FDossier.Chemin() / "Installeur Client.exe";
  std::ofstream(fichier, std::ios::binary) << original;
  FInstalleur = platform::U16(fichier.string());

  const auto r = Get("/Dossier/InstVelmareClient1200503.exe");
  ASSERT_EQ(r.Statut, 200) << platform::U8(r.Suivi);
  EXPECT_EQ(r.Type, "application/octet-stream");
  const std::string attendue = TInstallParametree::ComposerConfiguration(
      u"Velmare 2010", u"http://dl.example/telechargement/jq/v12.0/exe/Install_VLMclient_FR1200503.exe",
      u"Serveur=Velmare Serveur:pub:80");
  EXPECT_EQ(platform::essai::LireRessourceEssai(r.Corps, uint16_t{10}, u"CONFIGURATION", 0), attendue);
  EXPECT_EQ(platform::essai::LireRessourceEssai(r.Corps, uint16_t{16}, uint16_t{1}, 0x40C), "VS_VERSION_INFO");
  // The stamp is on a copy: the installer stays as it was; the copy is left
  // in the temporary folder, alone.
  std::ifstream lu(fichier, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), std::istreambuf_iterator<char>()), original);
  std::ifstream copie(FTemporaire.Chemin() / "InstParametree.exe", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copie), std::istreambuf_iterator<char>()), r.Corps);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FTemporaire.Chemin()), {}), 1);
}

TEST_F(EntreesInstalleur, InstallerThatIsNoWindowsProgramIsRefusedWithTheFailureText) {
  try {
    TInstallParametree("pas un programme").ConstruitProgramme(u"Produit", u"u", u"p");
    ADD_FAILURE() << "no Windows program to stamp";
  } catch (const EInstallParametree& e) {
    EXPECT_STREQ(e.what(),
                 "L'initialisation du programme d'installation de Produit a \xC3\xA9"
                 "chou\xC3\xA9.");
  }
  EXPECT_TRUE(std::filesystem::is_empty(FTemporaire.Chemin())) << "its copy is removed";
  const auto fichier = FDossier.Chemin() / "texte.exe";
  std::ofstream(fichier, std::ios::binary) << "MZ pas un programme";
  FInstalleur = platform::U16(fichier.string());
  const auto r = Get("/Dossier/InstVelmareClient1200503.exe");
  EXPECT_EQ(r.Statut, 500);
  EXPECT_NE(platform::U8(r.Suivi).find("L'initialisation du programme d'installation de Velmare 2010 a \xC3\xA9"
                                       "chou"),
            std::string::npos)
      << platform::U8(r.Suivi);
}

TEST_F(Entrees, GadgetPackageForTheStudentOfItsCodeAndEmptyOtherwise) {
  const std::string code = platform::U8(CoderIdentGadget(42));
  auto r = Get("/gadgets/Cahier.GADGET?espace=3&utilisateur=" + code + "&genreGadget=1");
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Type, "application/x-windows-gadget");
  EXPECT_EQ(r.Corps, std::string("PK\x03\x04", 4) + "CahierDeTextes.zip");
  EXPECT_EQ(FGadgets->Paquet, (TGadgetsFactices::TDemande{42, u"CahierDeTextes.zip", 1, 3}));

  struct Cas {
    std::string Requete;
    TGadgetsFactices::TDemande Nom;
  };
  const Cas cas[] = {
      {"espace=2&utilisateur=" + code + "&genreGadget=1", {0, u"", 1, 2}},      // no student outside kind 3
      {"espace=trois&utilisateur=" + code + "&genreGadget=2", {0, u"", 2, 0}},  // not a number: 0
      {"espace=3&utilisateur=" + code + "0&genreGadget=1", {0, u"", 1, 3}},     // not a code
      {"espace=3&genreGadget=1", {0, u"", 1, 3}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Requete);
    FGadgets->Paquet = {};
    r = Get("/Cahier.gadget?" + c.Requete);
    EXPECT_EQ(r.Statut, 200);
    EXPECT_EQ(r.Type, "application/x-windows-gadget");
    EXPECT_EQ(r.Corps, "");
    EXPECT_EQ(FGadgets->Nom, c.Nom);
    EXPECT_EQ(FGadgets->Paquet, TGadgetsFactices::TDemande{}) << "nothing named, nothing built";
  }
}

TEST_F(Entrees, GadgetCallGoesToTheManagerFromAnyAddress) {
  FBlackList.FAdressesInterdites.AjouterTexte(u"10.9.9.9");
  const auto r = Envoyer("POST", "/appelGadget", "ParametresGadget=%3CG%2F%3E", "192.0.2.44");
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Corps, "<Gadget><G/></Gadget>");
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireGadgets::IID);
  EXPECT_EQ(Envoyer("POST", "/appelgadget", "ParametresGadget=x").Corps, "") << "no manager, no answer";
}

TEST_F(Entrees, CASEntriesAnswerInactiveRefusedOrRelayed) {
  const std::string corps = "ParametresProxyCAS=m";
  EXPECT_EQ(Envoyer("POST", "/appelInitCAS", corps, "192.0.2.5").Corps, "code7:192.0.2.5") << "no settings: inactive";
  ActiverCAS(false);
  EXPECT_EQ(Envoyer("POST", "/appelProxyCAS", corps, "192.0.2.5").Corps, "code7:192.0.2.5");
  ActiverCAS(true);
  EXPECT_EQ(Envoyer("POST", "/appelInitCAS", corps, "192.0.2.5").Corps, "code1:192.0.2.5");
  EXPECT_EQ(Envoyer("POST", "/appelProxyCAS", corps, "192.0.2.5").Corps, "code1:192.0.2.5");
  FBlackList.FAdressesProxyCAS.AjouterTexte(u"192.0.2.5");
  EXPECT_EQ(Envoyer("POST", "/appelInitCAS", corps, "192.0.2.5").Corps, "init:m|192.0.2.5");
  EXPECT_EQ(Envoyer("POST", "/appelProxyCAS", corps, "192.0.2.5", "203.0.113.9").Corps,
            "relais:m|192.0.2.5|203.0.113.9");
  // A forwarded address is no relay address: the peer is what counts.
  EXPECT_EQ(Envoyer("POST", "/appelInitCAS", corps, "192.0.2.6", "192.0.2.5").Corps, "code1:192.0.2.6");
}

TEST_F(Entrees, EspaceEntIsOneFixedLine) {
  const auto r = Get("/espaceent");
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Corps,
            "<html><head><script>var GJeton;</script><body bgcolor=\"#FFFFFF\" onload=\"GJeton = window.name; "
            "if (GJeton != 'espace') window.name='espaceent';\"></body></html>");
}

TEST_F(Entrees, ConnexionEntGivesTheSpacePageForAnEntByItsExactName) {
  struct Cas {
    const char* Espace;
    int Genre;  // 0: 404
  };
  const Cas cas[] = {{"professeur", 1}, {"parent", 2},    {"eleve", 3},   {"entreprise", 4}, {"academie", 5},
                     {"viescolaire", 13}, {"Parent", 0}, {"PARENT", 0}, {"parents", 0},    {"", 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Espace);
    const auto r = Get(std::string("/connexionent?espace=") + c.Espace);
    if (c.Genre == 0) {
      EXPECT_EQ(r.Statut, 404);
      continue;
    }
    EXPECT_EQ(r.Statut, 200);
    EXPECT_TRUE(Contient(r.Corps, "Start (" + std::to_string(c.Genre) + ",true, false,0,0,'')")) << r.Corps;
  }
  EXPECT_EQ(Get("/connexionent").Statut, 404);
}

TEST_F(Entrees, CalendarRequestsAnswerAnEmptyBody) {
  for (const char* cible : {"/ical/agenda.ics?icalsecurise=00FF&fh=2", "/ical/Agenda.ICS", "/ical/a.ics?fh=x"}) {
    SCOPED_TRACE(cible);
    const auto r = Get(cible);
    EXPECT_EQ(r.Statut, 200);
    EXPECT_EQ(r.Corps, "");
  }
  EXPECT_EQ(Get("/agenda/ical/a.ics").Statut, 404);
}

TEST_F(Entrees, TestPageShowsItsLastTextOnlyToItsAccessWord) {
  FMot = u"mot";
  EXPECT_EQ(Get("/Test.html?Admin=mot").Corps,
            "<html><body>Derni\xC3\xA8re r\xC3\xA9ponse faite au client : <br></body></html>")
      << "before any other call";
  const auto normal = Get("/test.html");
  EXPECT_TRUE(Contient(normal.Corps,
                       "<html><body><u>Information sur votre navigateur</u> :<br><br><script>document.writeln "
                       "(navigator.userAgent)</script><br><br><u>Date du ServeurHTTP</u> :<br><br>"))
      << normal.Corps;
  EXPECT_TRUE(Contient(normal.Corps, "<br><br>7<br><br></body></html>")) << normal.Corps;
  EXPECT_FALSE(Contient(normal.Corps, "tail")) << "no detail unasked";
  const std::string texte = normal.Corps.substr(12, normal.Corps.size() - 12 - 14);
  for (const char* autre : {"Admin=MOT", "Admin=mo", "Admin=mott", "Admin=", "admin=mot&detail=0"}) {
    SCOPED_TRACE(autre);
    const auto r = Get(std::string("/Test.html?") + autre);
    if (std::string(autre) == "admin=mot&detail=0") {
      EXPECT_EQ(r.Corps, "<html><body>Derni\xC3\xA8re r\xC3\xA9ponse faite au client : <br>" + texte + "</body></html>")
          << "argument names ignore case";
    } else {
      EXPECT_TRUE(Contient(r.Corps, "<u>Information sur votre navigateur</u>")) << r.Corps;
    }
  }
  // An empty word is never granted, not even to an empty "Admin".
  FMot.clear();
  for (const char* cible : {"/Test.html?Admin=", "/Test.html", "/Test.html?Admin=mot"})
    EXPECT_FALSE(Contient(Get(cible).Corps, "Derni\xC3\xA8re r\xC3\xA9ponse")) << cible;
}

TEST_F(Entrees, TestPageDetailShowsTheNotationContextAndTheClassPeriodGrid) {
  const auto r = Get("/Test.html?detail=1");
  EXPECT_TRUE(Contient(r.Corps,
                       "<br><br>7<br><br><u>D\xC3\xA9tail</u> :<br><br>Professeur=4<br>Periode=2<br>ChoixNotation=3<br>"
                       "GenreNotation=1<br>DateDebutNotation=01/09/23 <br>DateFinNotation=31/12/23 <br><br>"))
      << r.Corps;
  EXPECT_TRUE(Contient(r.Corps,
                       "<table border=\"1\"><tr><td></td><td>Trimestre 1</td>"
                       "<td style=\"background-color: #AAAAAA\">Trimestre &lt;2&gt;</td></tr>"
                       "<tr><td>6A &amp; B</td><td>x</td><td style=\"background-color: #AAAAAA\">&nbsp;</td></tr>"
                       "<tr><td>5B</td><td>&nbsp;</td><td style=\"background-color: #AAAAAA\">x</td></tr></table>"
                       "</body></html>"))
      << r.Corps;
}

TEST_F(Entrees, BlackListPageOnlyForThisMachineWithoutAProxy) {
  FBlackList.FAdressesInterdites.AjouterTexte(u"10.1.1.1");
  FBlackList.AjouterEvenementSurBlackList(u"198.51.100.3", webserver::typeEvenementAccesSurSite::E_A_IdentificationRefuse);
  const auto local = Get("/BlacklistEnCours.html");
  EXPECT_EQ(local.Statut, 200);
  EXPECT_EQ(local.Corps, platform::U8(FBlackList.ComposerPageBlackListEnCours()));
  struct Cas {
    const char* Pair;
    const char* ForwardedFor;
  };
  const Cas cas[] = {{"192.0.2.7", nullptr}, {"192.0.2.7", "127.0.0.1"}, {"127.0.0.1", "192.0.2.7"},
                     {"127.0.0.1", "127.0.0.1"}, {"127.0.0.2", nullptr}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Pair) + " " + (c.ForwardedFor ? c.ForwardedFor : "-"));
    EXPECT_EQ(Get("/BlacklistEnCours.html", c.Pair, c.ForwardedFor).Statut, 403);
  }
  // Through a trusted proxy on this machine as well.
  FServeur.FAdressesProxy.AjouterTexte(u"127.0.0.1");
  EXPECT_EQ(Get("/BlacklistEnCours.html", "127.0.0.1", "127.0.0.1").Statut, 403);
  EXPECT_EQ(Get("/BlacklistEnCours.html", "127.0.0.1", "192.0.2.7").Statut, 403);
}

}  // namespace
}  // namespace web::protocol::entrees_test
