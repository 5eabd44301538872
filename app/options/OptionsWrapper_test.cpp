#include "app/options/OptionsWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/OptionsApplication.h"
#include "app/OptionsApplicationImpression.h"
#include "app/OptionsApplicationServeurHttp.h"
#include "app/ChargeurOptions.h"
#include "app/OptionsCommunProduits.h"
#include "core/BoiteMessage.h"
#include "core/OptionsLibrairies.h"
#include "core/Progression.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "app/options/ChargementOptions.h"
#include "app/options/OptionsWrapperCommunProduits.h"
#include "app/options/OptionsWrapperLibrairies.h"
#include "app/options/TestOptionsParametrables.h"
#include "app/options/VlqOptionsWrapperApplication.h"
#include "app/options/VlqOptionsWrapperApplicationImpression.h"
#include "app/options/VlqOptionsWrapperApplicationServeurHttp.h"

namespace app::options {
namespace {

namespace fs = std::filesystem;
using L = TOptionsWrapper::TypeLecture;
using core::String;

class OptionsWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("options-" + platform::Guid::Nouveau().EnTexte());
    FProgramme = FDossier.string() + "-programme";
    fs::create_directories(FDossier);
    fs::create_directories(FProgramme);
    DefinirRepertoireFichiersOptions(FDossier, FProgramme);
  }
  void TearDown() override {
    core::ReinitialiserRoutinesMessages();
    core::ReinitialiserOptionsLibrairies();
    app::ReinitialiserOptionsApplication();
    app::ReinitialiserOptionsCommunProduits();
    app::ReinitialiserOptionsApplicationImpression();
    app::ReinitialiserOptionsApplicationServeurHttp();
    ReinitialiserTestOptionsParametrables();
    DefinirRepertoireFichiersOptions({}, {});
    fs::remove_all(FDossier);
    fs::remove_all(FProgramme);
  }
  // A dialog that answers the question with FReponse.
  void InstallerDialogue() {
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& m, const String&, core::TZkTMsgDlgType g,
                                                 core::Byte b, void*, core::Integer, core::Integer, core::Integer, bool) {
      ++FQuestions;
      FQuestion = m;
      EXPECT_EQ(g, core::TZkTMsgDlgType::MDTConfirmation);
      EXPECT_EQ(b, 3);
      return FReponse;
    };
  }
  void Ecrire(const std::string& nom, const std::string& texte) { EcrireDans(FDossier, nom, texte); }
  static void EcrireDans(const fs::path& dossier, const std::string& nom, const std::string& texte) {
    std::ofstream(dossier / nom) << texte;
  }
  int FichiersMisDeCote() const {
    int n = 0;
    for (auto& e : fs::directory_iterator(FDossier))
      n += e.path().filename().string().find(".invalide-") != std::string::npos;
    return n;
  }
  static std::vector<std::string> Fichiers(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  TJournalOptions Journal() {
    return [this](core::StringView t, core::StringView d, bool a) {
      FJournal.push_back(String(t) + u"|" + String(d));
      FAnomalies += a;
    };
  }
  // The option of that path's number, or -1.
  static core::Integer Numero(const TOptionsWrapper& w, core::StringView path) {
    for (core::Integer i = 0; i < w.NbOptions(); ++i)
      if (w.GetNomOptionNumero(i) == path) return i;
    return -1;
  }

  fs::path FDossier;    // the configuration folder
  fs::path FProgramme;  // the program's, which the tests can write
  core::Integer FReponse = core::mrYes;
  int FQuestions = 0;
  String FQuestion;
  std::vector<String> FJournal;
  int FAnomalies = 0;
};

TEST_F(OptionsWrapperTest, EachWrapperNamesItsFileAndListsItsOptions) {
  struct Cas {
    std::unique_ptr<TOptionsWrapper> w;
    const char* fichier;
    core::Integer options;
  };
  Cas cas[] = {
      {std::make_unique<TOptionsWrapperCommunProduits>(), "Options CommunProduits.xml", 21},
      {std::make_unique<TOptionsWrapperLibrairies>(), "Options Librairies.xml", 15},
      {std::make_unique<TOptionsWrapperVelmare>(), "Options Velmare.xml", 10},
      {std::make_unique<TOptionsWrapperImpressionVelmare>(), "Options Velmare Impression.xml", 5},
      {std::make_unique<TOptionsWrapperServeurHttp>(), "Options Velmare.NET.xml", 6},
      {std::make_unique<TOptionsWrapperTest>(), "Test.xml", 11},
  };
  for (auto& c : cas) {
    EXPECT_EQ(c.w->FichierSauvegarde(), FDossier / c.fichier);
    c.w->Initialiser();
    EXPECT_EQ(c.w->NbOptions(), c.options) << c.fichier;
    for (core::Integer i = 0; i < c.w->NbOptions(); ++i) {
      EXPECT_FALSE(c.w->GetDescriptionOptionNumero(i).empty()) << platform::U8(c.w->GetNomOptionNumero(i));
      EXPECT_TRUE(c.w->EstValeurParDefautOptionNumero(i)) << platform::U8(c.w->GetNomOptionNumero(i));
    }
  }
}

TEST_F(OptionsWrapperTest, DisplayTextsByKind) {
  TOptionsWrapperServeurHttp http;
  http.Initialiser();
  const auto f = Numero(http, u"FenetreDebug");
  EXPECT_EQ(http.GetTypeOptionNumero(f), u"TypeOptionHttpFenetreDebug");
  EXPECT_EQ(http.GetValeurOptionNumeroEnChaine(f), u"HttpFenetreDebug_Inaccessible");
  EXPECT_EQ(http.GetValeurOptionNumeroEnChaine(Numero(http, u"Debug")), u"FALSE");
  EXPECT_EQ(http.GetTypeOptionNumero(Numero(http, u"Debug")), u"Boolean");

  TOptionsWrapperTest t;
  t.Initialiser();
  const std::pair<const char16_t*, const char16_t*> textes[] = {
      {u"TesOptions.TonSetOfNonType", u"[1..3,8..9]"},
      {u"TesOptions.TonSetOfType", u"[Un, Quatre]"},
      {u"MesOptions.MesSemaines", u"[1..52]"},
      {u"MesOptions.MonEnum", u"Deux"},
      {u"MesOptions.UnExtended", u"3.14159265358979"},
      {u"MesOptions.UnInt64", u"99999999999"},
      {u"MesOptions.MaChaine", u"Yep"},
      {u"TesOptions.UneDate", u"05/11/2001"},
      {u"NotreInt", u"3"},
  };
  for (const auto& [path, texte] : textes) EXPECT_EQ(t.GetValeurOptionNumeroEnChaine(Numero(t, path)), texte);
  EXPECT_EQ(t.GetTypeOptionNumero(Numero(t, u"MesOptions.MaChaine")), u"STRING");
  EXPECT_EQ(t.GetTypeOptionNumero(Numero(t, u"MesOptions.MesSemaines")), u"Set");
  EXPECT_EQ(t.GetTypeOptionNumero(Numero(t, u"TesOptions.UneDate")), u"TDateTime");
}

TEST_F(OptionsWrapperTest, TogglingChangesTheTreeUntilValidated) {
  TOptionsWrapperLibrairies w;
  w.Initialiser();
  const auto n = Numero(w, u"xi.verifindexes");
  ASSERT_GE(n, 0);
  EXPECT_TRUE(w.EditerOptionNumero(n, nullptr));
  EXPECT_EQ(w.GetValeurOptionNumeroEnChaine(n), u"TRUE");
  EXPECT_FALSE(w.EstValeurParDefautOptionNumero(n));
  EXPECT_FALSE(core::OptionsLibrairies().xi.verifindexes);
  w.Valider();
  EXPECT_TRUE(core::OptionsLibrairies().xi.verifindexes);
  EXPECT_TRUE(w.AffecterValeurParDefautAOptionNumero(n));
  w.Valider();
  EXPECT_FALSE(core::OptionsLibrairies().xi.verifindexes);
}

TEST_F(OptionsWrapperTest, NoFileMeansDefaultsAndNoQuestion) {
  InstallerDialogue();
  EXPECT_EQ(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>(Journal()), L::Absent);
  EXPECT_EQ(FQuestions, 0);
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(OptionsWrapperTest, AnsweringNoKeepsTheDefaultsAndTheFile) {
  InstallerDialogue();
  FReponse = core::mrNo;
  Ecrire("Options Librairies.xml", R"(<Options><Boolean nom="debug" val="-1"/></Options>)");
  EXPECT_EQ(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>(Journal()), L::Refuse);
  EXPECT_EQ(FQuestions, 1);
  EXPECT_NE(FQuestion.find(u"(TOptionsWrapperLibrairies) d'options alors que le logiciel a \u00E9t\u00E9 compil\u00E9 en "
                           u"mode release\r\net que le fichier xml"),
            String::npos);
  EXPECT_FALSE(core::OptionsLibrairies().debug);
  EXPECT_TRUE(fs::exists(FDossier / "Options Librairies.xml"));
}

// The form issue 10's wrapper wrote: one "Proprietes" element per level.
TEST_F(OptionsWrapperTest, AFileChangesOnlyTheOptionsItNamesAndEarlierFilesStillRead) {
  InstallerDialogue();
  Ecrire("Options Librairies.xml", R"(<?xml version="1.0"?>
<Options>
  <Boolean nom="debug" val="-1" />
  <Proprietes nom="xi">
    <Boolean nom="verifindexes" val="-1" />
    <Boolean nom="IgnoreCheckCurrent" val="0" />
  </Proprietes>
  <Proprietes nom="assertions"><Integer nom="asm_int_3" val="2" /></Proprietes>
  <Proprietes nom="reseau"><Cardinal nom="TaillePaquetsFlux" val="128" /></Proprietes>
  <Proprietes nom="resultatbase"><Integer nom="profondeurpileappels" val="-7" /></Proprietes>
  <String nom="inconnue">no option of that name</String>
</Options>)");
  EXPECT_EQ(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>(Journal()), L::Lu);
  const auto& o = core::OptionsLibrairies();
  EXPECT_TRUE(o.debug);
  EXPECT_TRUE(o.xi.verifindexes);
  EXPECT_FALSE(o.xi.IgnoreCheckCurrent);
  EXPECT_EQ(o.assertions.asm_int_3, core::TypeOptionAssert::cAssertDialogue);
  EXPECT_EQ(o.reseau.TaillePaquetsFlux, 128u);
  EXPECT_EQ(o.resultatbase.profondeurpileappels, -7);
  EXPECT_FALSE(o.xi.debugxi);
  EXPECT_EQ(o.reseau.TraceChargementBase, 0u);
  EXPECT_EQ(FichiersMisDeCote(), 0);
  EXPECT_TRUE(FJournal.empty());  // asked, so nothing to warn about
}

TEST_F(OptionsWrapperTest, AFileThatDoesNotReadIsPutAsideKeepingWhatWasCopied) {
  InstallerDialogue();
  struct Cas {
    const char* texte;
    const char16_t* raison;
    bool debugLu;
  };
  const Cas cas[] = {
      {R"(<Options><Boolean nom="debug" val="-1"/><integer nom="x" val="1"/></Options>)",
       u"Tag de type inconnu : integer", true},
      {R"(<Options><Boolean nom="debug" val="-1"/><Boolean nom="trace" val="oui"/></Options>)", u"'oui'", true},
      {R"(<Options><Boolean nom="debug" val="-1"/><Proprietes nom="xi"><Integer nom="debugxi" val="1"/></Proprietes></Options>)",
       u"Type mismatch", true},
      {R"(<Options><Boolean nom="debug" val="-1"/><Proprietes nom="assertions"><Integer nom="asm_int_3" val="3"/></Proprietes></Options>)",
       u"hors limites", true},
      {R"(<Options><Boolean nom="debug" val="-1"/>)", u"illisible", false},
  };
  for (const auto& c : cas) {
    core::ReinitialiserOptionsLibrairies();
    FJournal.clear();
    FAnomalies = 0;
    Ecrire("Options Librairies.xml", c.texte);
    const int avant = FichiersMisDeCote();
    EXPECT_EQ(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>(Journal()), L::MisDeCote) << c.texte;
    ASSERT_EQ(FJournal.size(), 1u) << c.texte;
    EXPECT_NE(FJournal[0].find(c.raison), String::npos) << platform::U8(FJournal[0]);
    EXPECT_NE(FJournal[0].find(u"mis de c\u00F4t\u00E9 sous"), String::npos) << platform::U8(FJournal[0]);
    EXPECT_EQ(FAnomalies, 1);
    EXPECT_FALSE(fs::exists(FDossier / "Options Librairies.xml")) << c.texte;
    EXPECT_EQ(FichiersMisDeCote(), avant + 1) << c.texte;
    EXPECT_EQ(core::OptionsLibrairies().debug, c.debugLu) << c.texte;
    EXPECT_EQ(core::OptionsLibrairies().assertions.asm_int_3, core::TypeOptionAssert::cAssertStd) << c.texte;
  }
}

TEST_F(OptionsWrapperTest, WithoutAScreenTheFileIsReadAndTheJournalWarns) {
  Ecrire("Options Velmare.NET.xml",
         R"(<Options><Boolean nom="AvecDoctypeMobile" val="-1"/><Integer nom="FenetreDebug" val="1"/><Boolean nom="Debug" val="0"/></Options>)");
  EXPECT_EQ(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperServeurHttp>(Journal()), L::Lu);
  const auto& o = app::OptionsApplicationServeurHttp();
  EXPECT_TRUE(o.AvecDoctypeMobile);
  EXPECT_EQ(o.FenetreDebug, app::TypeOptionHttpFenetreDebug::HttpFenetreDebug_AccessibleLimite);
  ASSERT_EQ(FJournal.size(), 1u);
  EXPECT_EQ(FAnomalies, 0);
  const String& j = FJournal[0];
  EXPECT_NE(j.find(platform::DepuisChemin(FDossier / "Options Velmare.NET.xml")), String::npos) << platform::U8(j);
  EXPECT_NE(j.find(u"AvecDoctypeMobile = TRUE"), String::npos) << platform::U8(j);
  EXPECT_NE(j.find(u"FenetreDebug = HttpFenetreDebug_AccessibleLimite"), String::npos) << platform::U8(j);
  EXPECT_EQ(j.find(u"Debug = FALSE"), String::npos) << "equal to its default: " << platform::U8(j);
}

// The web server's two texts: empty by default, read from its file.
TEST_F(OptionsWrapperTest, WebServerTextsStartEmptyAndComeFromTheFile) {
  EXPECT_TRUE(app::OptionsApplicationServeurHttpParDefaut().HoteTelechargementClientRiche.empty());
  EXPECT_TRUE(app::OptionsApplicationServeurHttpParDefaut().MotAccesPageTest.empty());
  Ecrire("Options Velmare.NET.xml", R"(<Options><String nom="HoteTelechargementClientRiche">dl.example</String>)"
                                    R"(<String nom="MotAccesPageTest">m&amp;t</String></Options>)");
  EXPECT_EQ(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperServeurHttp>(Journal()), L::Lu);
  EXPECT_EQ(app::OptionsApplicationServeurHttp().HoteTelechargementClientRiche, u"dl.example");
  EXPECT_EQ(app::OptionsApplicationServeurHttp().MotAccesPageTest, u"m&t");
  EXPECT_FALSE(app::OptionsApplicationServeurHttp().Debug);
  // The journal names the changed options, but never shows the access word.
  ASSERT_EQ(FJournal.size(), 1u);
  EXPECT_NE(FJournal[0].find(u"HoteTelechargementClientRiche = dl.example"), String::npos) << platform::U8(FJournal[0]);
  EXPECT_NE(FJournal[0].find(u"MotAccesPageTest = (valeur masqu\u00E9e)"), String::npos) << platform::U8(FJournal[0]);
  EXPECT_EQ(FJournal[0].find(u"m&t"), String::npos) << platform::U8(FJournal[0]);
}

TEST_F(OptionsWrapperTest, SavedTreeReadsBackEveryKind) {
  auto& v = TestOptionsParametrables();
  v.NotreBool = true;
  v.MesOptions.MaChaine = u"\u00E9t\u00E9";
  v.MesOptions.MonEnum = TypeEnumPourTest::Sept;
  v.MesOptions.UnInt64 = -5;
  v.TesOptions.TonSetOfNonType = {30};
  v.TesOptions.UneDate = 40000.25;
  {
    TOptionsWrapperTest w;
    w.Initialiser();
    ASSERT_TRUE(w.ToFile(Journal()));
  }
  std::string texte;
  ASSERT_TRUE(platform::LireFichier(FDossier / "Test.xml", texte));
  EXPECT_NE(texte.find(R"(<Boolean nom="NotreBool" val="-1")"), std::string::npos) << texte;
  ReinitialiserTestOptionsParametrables();
  EXPECT_EQ(TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperTest>(Journal()), L::Lu);
  EXPECT_TRUE(v.NotreBool);
  EXPECT_EQ(v.MesOptions.MaChaine, u"\u00E9t\u00E9");
  EXPECT_EQ(v.MesOptions.MonEnum, TypeEnumPourTest::Sept);
  EXPECT_EQ(v.MesOptions.UnInt64, -5);
  EXPECT_TRUE(v.TesOptions.TonSetOfNonType == (core::TEnsemble<core::Byte, 0, 31>{30}));
  EXPECT_EQ(v.TesOptions.UneDate, 40000.25);
  EXPECT_EQ(v.MesOptions.UnCardinal, 1500u);
}

TEST_F(OptionsWrapperTest, AFailedSaveIsJournalled) {
  DefinirRepertoireFichiersOptions(FDossier / "absent" / "encore", FProgramme);
  TOptionsWrapperVelmare w;
  w.Initialiser();
  EXPECT_FALSE(w.ToFile(Journal()));
  ASSERT_EQ(FJournal.size(), 1u);
  EXPECT_EQ(FAnomalies, 1);
  EXPECT_TRUE(w.DeleteFile());  // a missing file is no error
}

// Saving, deleting, and putting aside an unreadable file touch only the
// configuration folder, though the program's folder can be written.
TEST_F(OptionsWrapperTest, NothingIsWrittenBesideTheProgram) {
  ASSERT_TRUE(platform::TFile::DroitReelDEcrireDansRepertoire(platform::DepuisChemin(FProgramme)));
  EcrireDans(FProgramme, "Test.xml", R"(<Options><Boolean nom="NotreBool" val="-1"/></Options>)");
  TOptionsWrapperTest w;
  w.Initialiser();
  ASSERT_TRUE(w.ToFile(Journal()));
  EXPECT_EQ(w.FichierSauvegarde(), FDossier / "Test.xml");
  EXPECT_EQ(Fichiers(FDossier), std::vector<std::string>{"Test.xml"});
  std::string texte;
  ASSERT_TRUE(platform::LireFichier(FProgramme / "Test.xml", texte));
  EXPECT_EQ(texte, R"(<Options><Boolean nom="NotreBool" val="-1"/></Options>)");
  EXPECT_TRUE(w.DeleteFile());
  EXPECT_TRUE(Fichiers(FDossier).empty());
  EXPECT_EQ(Fichiers(FProgramme), std::vector<std::string>{"Test.xml"});
  EXPECT_TRUE(FJournal.empty());
}

// A set's file is read from the configuration folder, or without one there
// from beside the program; an unreadable one beside the program stays there.
TEST_F(OptionsWrapperTest, AFileBesideTheProgramIsReadWhenTheConfigurationFolderHasNone) {
  const std::string debug = R"(<Options><Boolean nom="debug" val="-1"/></Options>)";
  const std::string verif = R"(<Options><Proprietes nom="xi"><Boolean nom="verifindexes" val="-1"/></Proprietes></Options>)";
  const std::string illisible = R"(<Options><Boolean nom="debug" val="-1"/>)";
  struct Cas {
    const char* nom;
    const std::string* configuration;  // nullptr: no file there
    const std::string* programme;
    L lecture;
    bool debug, verifindexes;
    const char16_t* journal;  // in the one entry, or nullptr for none
  };
  const Cas cas[] = {
      {"beside the program only", nullptr, &debug, L::Lu, true, false, u"a \u00E9t\u00E9 lu"},
      {"the configuration folder's first", &verif, &debug, L::Lu, false, true, u"a \u00E9t\u00E9 lu"},
      {"unreadable beside the program", nullptr, &illisible, L::MisDeCote, false, false,
       u"laiss\u00E9 \u00E0 c\u00F4t\u00E9 du programme"},
      {"none", nullptr, nullptr, L::Absent, false, false, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    core::ReinitialiserOptionsLibrairies();
    FJournal.clear();
    fs::remove_all(FDossier);
    fs::remove_all(FProgramme);
    fs::create_directories(FDossier);
    fs::create_directories(FProgramme);
    if (c.configuration) Ecrire("Options Librairies.xml", *c.configuration);
    if (c.programme) EcrireDans(FProgramme, "Options Librairies.xml", *c.programme);
    const auto avantConfiguration = Fichiers(FDossier);
    const auto avantProgramme = Fichiers(FProgramme);
    TOptionsWrapperLibrairies w;
    EXPECT_EQ(w.FichierALire(), (c.configuration ? FDossier : FProgramme) / "Options Librairies.xml");
    EXPECT_EQ(w.FromFile(Journal()), c.lecture);
    EXPECT_EQ(core::OptionsLibrairies().debug, c.debug);
    EXPECT_EQ(core::OptionsLibrairies().xi.verifindexes, c.verifindexes);
    if (c.journal) {
      ASSERT_EQ(FJournal.size(), 1u);
      EXPECT_NE(FJournal[0].find(c.journal), String::npos) << platform::U8(FJournal[0]);
      EXPECT_NE(FJournal[0].find(platform::DepuisChemin(w.FichierALire())), String::npos) << platform::U8(FJournal[0]);
    } else {
      EXPECT_TRUE(FJournal.empty());
    }
    EXPECT_EQ(Fichiers(FDossier), avantConfiguration);
    EXPECT_EQ(Fichiers(FProgramme), avantProgramme);
  }
}

// The start-up loader reads beside the program the folder the application
// names, and writes in the configuration folder it names.
TEST_F(OptionsWrapperTest, TheStartUpLoaderTakesBothFoldersOfTheApplication) {
  DefinirRepertoireFichiersOptions({}, {});
  EcrireDans(FProgramme, "Options Velmare.xml", R"(<Options><Boolean nom="debug" val="-1"/></Options>)");
  InstallerChargementOptions();
  ASSERT_TRUE(app::ChargerOptionsAuDemarrage({FDossier, FProgramme, Journal()}));
  app::EnregistrerChargeurOptions(nullptr);
  EXPECT_TRUE(app::OptionsApplication().debug);
  EXPECT_EQ(RepertoireFichiersOptions(), FDossier);
  EXPECT_EQ(RepertoireProgrammeOptions(), FProgramme);
}

TEST_F(OptionsWrapperTest, WebServerOptionsStartFromTheLibraryDebugOption) {
  app::ReinitialiserOptionsApplicationServeurHttp();
  EXPECT_FALSE(app::OptionsApplicationServeurHttp().Debug);
  EXPECT_EQ(app::OptionsApplicationServeurHttp().FenetreDebug,
            app::TypeOptionHttpFenetreDebug::HttpFenetreDebug_Inaccessible);
  core::OptionsLibrairies().debug = true;
  app::ReinitialiserOptionsApplicationServeurHttp();
  const auto& o = app::OptionsApplicationServeurHttp();
  EXPECT_TRUE(o.Debug);
  EXPECT_EQ(o.FenetreDebug, app::TypeOptionHttpFenetreDebug::HttpFenetreDebug_Accessible);
  EXPECT_FALSE(o.AvecDoctypeMobile);
  EXPECT_FALSE(o.TestServeurHTTP_Enregistrement);
}

// The records, the loader hook, the options folder and the progress factory
// are process state: one reset of the context puts them all back, and the web
// server's record starts again from the library defaults, not from the
// `debug` option the test had set.
TEST_F(OptionsWrapperTest, OneContextResetPutsTheOptionStateBack) {
  core::OptionsLibrairies().debug = true;
  app::ReinitialiserOptionsApplicationServeurHttp();
  ASSERT_TRUE(app::OptionsApplicationServeurHttp().Debug);
  app::OptionsApplicationServeurHttp().AvecDoctypeMobile = true;
  app::OptionsApplication().debug = true;
  app::OptionsCommunProduits().SMS.Envoyer = false;
  app::OptionsApplicationImpression().TraceCadre = true;
  TestOptionsParametrables().NotreBool = true;
  app::EnregistrerChargeurOptions([](const app::TContexteChargementOptions&) {});
  core::InstallerFabriqueProgression(
      [](const String&, const core::TKxPatienceOptions&) { return core::TRef<core::IProgression>(); });

  platform::ReinitialiserContexteProcessus();
  EXPECT_FALSE(core::OptionsLibrairies().debug);
  EXPECT_FALSE(app::OptionsApplicationServeurHttp().Debug);
  EXPECT_EQ(app::OptionsApplicationServeurHttp().FenetreDebug,
            app::TypeOptionHttpFenetreDebug::HttpFenetreDebug_Inaccessible);
  EXPECT_FALSE(app::OptionsApplicationServeurHttp().AvecDoctypeMobile);
  EXPECT_FALSE(app::OptionsApplication().debug);
  EXPECT_TRUE(app::OptionsCommunProduits().SMS.Envoyer);
  EXPECT_FALSE(app::OptionsApplicationImpression().TraceCadre);
  EXPECT_FALSE(TestOptionsParametrables().NotreBool);
  EXPECT_TRUE(TestOptionsParametrables().MesOptions.MesSemaines.Contient(52)) << "back to its filled default";
  EXPECT_FALSE(app::ChargerOptionsAuDemarrage({}));
  EXPECT_TRUE(core::CreerProgression(u"x")) << "the headless progress again";
  EXPECT_NE(RepertoireFichiersOptions(), FDossier);
}

}  // namespace
}  // namespace app::options
