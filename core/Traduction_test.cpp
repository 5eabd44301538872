#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/ChainesRessources.h"
#include "core/ExceptionsRTL.h"
#include "core/Langue.h"
#include "core/Traduction.h"
#include "core/Encodage.h"
#include "platform/Texte.h"
#include <algorithm>
#include <cstring>
#include <iterator>

namespace core {
namespace {

namespace fs = std::filesystem;

// A program folder of its own, with Config.lng and language modules.
class LangueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    FDossier = fs::temp_directory_path() / ("h5_langue_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDossier);
    fs::create_directories(FDossier / "langues");
    Reinitialiser();
  }
  void TearDown() override {
    Reinitialiser();
    TChangementDeLangue::DefinirDossierProgramme(fs::temp_directory_path() / "h5_aucun_dossier");
    fs::remove_all(FDossier);
  }
  void Reinitialiser() {
    TDictionnaire::Reinitialiser();
    TModulesProcessus::Reinitialiser();
    ReinitialiserRessources();
    TChangementDeLangue::DefinirDossierProgramme(FDossier);
  }
  void Ecrire(const std::string& relatif, const std::string& contenu) {
    std::ofstream(FDossier / relatif, std::ios::binary) << contenu;
  }
  void Config(const std::string& contenu) {
    Ecrire("Config.lng", contenu);
    TChangementDeLangue::ReinitialiserConfiguration();
  }
  static std::string Chaine(const std::string& cle, const std::string& texte) {
    return "<chaine cle=\"" + cle + "\">" + texte + "</chaine>\n";
  }

  fs::path FDossier;
};

TEST_F(LangueTest, ChainesFirstOfTwoCaseVariantsWinsAndLookupsIgnoreCase) {
  Ecrire("langues/fr.lng", "<chaines>" + Chaine("Vlq.Titre", "Premier") + Chaine("VLQ.TITRE", "Second") +
                               Chaine("Ligne", "a\nb\rc&amp;&lt;&#233;") + Chaine("Cl&eacute;", "mal forme") +
                               Chaine("Apres", "lu") + "</chaines>");
  Config("fr=langues/fr.lng\r\n");
  EXPECT_EQ(Traduire(u"Vlq.Titre"), u"Premier");
  EXPECT_EQ(Traduire(u"vlq.titre"), u"Premier");
  EXPECT_EQ(Traduire(u"Ligne"), u"a\r\nb\r\nc&<\u00E9");
  EXPECT_EQ(Traduire(u"Apres"), u"lu");  // a malformed entry is dropped, not the rest
  EXPECT_EQ(Traduire(u"Inconnue"), u"");
}

TEST_F(LangueTest, TextsByKeyAndByNumber) {
  const std::string carte =
      "#define Module_RS_Un 10001\r\n#define Module_RS_Deux 10002\r\n#define Module_RS_Vide 10003\r\n"
      "STRINGTABLE\r\nBEGIN\r\n"
      "\tModule_RS_Un,\t\"compil\xE9 un\"\r\n"
      "\tModule_RS_Deux,\t\"dit \\\"oui\\\"\\nsuite\\\\fin\"\r\n"
      "\tModule_RS_Vide,\t\"\"\r\n"
      "END\r\n";
  const THandleModule m = TModulesProcessus::AjouterModule(u"extension.so", {{"DRC", carte}});
  Ecrire("langues/fr.lng", Chaine("Module_RS_Un", "traduit un"));
  Config("fr-FR=langues/fr.lng\r\n");
  EXPECT_EQ(TraduireRessource(10001, m), u"traduit un");
  EXPECT_EQ(Traduire(u"Module_RS_Un"), u"traduit un");
  EXPECT_EQ(TraduireRessource(10002, m), u"dit \"oui\"\r\nsuite\\fin");
  EXPECT_EQ(TraduireRessource(10003, m), u"");
  EXPECT_EQ(TraduireRessource(10001, kModuleProgramme), u"");
  EXPECT_TRUE(ModuleDeRessourcesCharge());
  // Resource strings through the direct calls.
  EXPECT_EQ(LoadResStringModifiee({m, 10002, u"Module_RS_Deux", u""}), u"dit \"oui\"\r\nsuite\\fin");
  EXPECT_EQ(LoadResStringModifiee({m, 10009, u"Module_RS_Absent", u"compil\u00E9"}), u"");
  EXPECT_EQ(ChargerChaine({m, 10009, u"Module_RS_Absent", u"compil\u00E9"}), u"compil\u00E9");
  EXPECT_EQ(LoadStrModifiee(10001), u"compil\u00E9 un");  // the module's own table, untranslated
  EXPECT_EQ(FmtLoadStrModifiee(10002, {}), u"dit \"oui\"\r\nsuite\\fin");
}

TEST_F(LangueTest, LoadStrTakesTheFirstModuleThatHasTheNumber) {
  const auto carte = [](const std::string& texte) {
    return "#define X_RS 20001\r\nSTRINGTABLE\r\nBEGIN\r\n\tX_RS,\t\"" + texte + "\"\r\nEND\r\n";
  };
  TModulesProcessus::AjouterModule(u"premier.so", {{"DRC", "STRINGTABLE\r\nBEGIN\r\nEND\r\n"}});
  TModulesProcessus::AjouterModule(u"second.so", {{"DRC", carte("du second")}});
  TModulesProcessus::AjouterModule(u"troisieme.so", {{"DRC", carte("du troisieme")}});
  EXPECT_EQ(LoadStrModifiee(20001), u"du second");
  EXPECT_EQ(LoadStrModifiee(20002), u"");
}

TEST_F(LangueTest, AMapNumberThatIsNotOneFailsTheBuild) {
  TTableTraductions table;
  EXPECT_THROW(table.AnalyserCarte(u"#define X_RS 12a45\r\n", 7), EConvertError);
  TModulesProcessus::AjouterModule(u"casse.so", {{"DRC", "#define X_RS 12a45\r\n"}});
  EXPECT_THROW(Traduire(u"x"), EConvertError);
  EXPECT_FALSE(TDictionnaire::Existe());
}

TEST_F(LangueTest, TheProgramsMarkerTellsTheResourcesAreThere) {
  EXPECT_TRUE(ModuleDeRessourcesCharge());
  TDictionnaire::Reinitialiser();
  AssurerModulesRessources();
  TModulesProcessus::DefinirRessource(kModuleProgramme, "DRC", std::nullopt);
  EXPECT_FALSE(ModuleDeRessourcesCharge());
  ReinitialiserRessources();  // publishes the compiled-in map again
}

TEST_F(LangueTest, LanguageChangeFollowsAndVetoes) {
  Ecrire("langues/fr.lng", Chaine("Bonjour", "Bonjour"));
  Ecrire("langues/en.lng", Chaine("Bonjour", "Hello"));
  Ecrire("langues/vide.lng", "<chaines></chaines>");
  Config("fr=langues/fr.lng\r\nen-GB=langues/en.lng\r\n");
  EXPECT_EQ(Traduire(u"Bonjour"), u"Bonjour");
  const THandleModule fr = TModulesProcessus::RessourceModule(kModuleProgramme);
  ASSERT_NE(fr, kModuleProgramme);

  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(Cardinal(0x0809)));
  EXPECT_EQ(Traduire(u"Bonjour"), u"Hello");
  EXPECT_EQ(TModulesProcessus::NombreReferences(fr), 0);  // the previous module was unloaded

  // No translation in the new module: the dictionary vetoes, nothing changes.
  const THandleModule en = TModulesProcessus::RessourceModule(kModuleProgramme);
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(u"langues/vide.lng"));
  EXPECT_EQ(TModulesProcessus::RessourceModule(kModuleProgramme), en);
  EXPECT_EQ(Traduire(u"Bonjour"), u"Hello");
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(u"langues/absent.lng"));
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(u"../fr.lng"));
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(u"langues/../../fr.lng"));
  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(platform::Utf8VersUtf16((FDossier / "langues/fr.lng").string())));
  EXPECT_EQ(Traduire(u"Bonjour"), u"Bonjour");
  // Config.lng cannot send the program outside its folder.
  Config("fr=../fr.lng\r\nen=/etc/passwd\r\n");
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(Cardinal(0x040C)));
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(Cardinal(0x0409)));
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(Cardinal(0x0407)));  // no line for de-DE
}

// A notifiable that refuses every change.
class Refus : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
 public:
  bool ChangementDeLanguePossible(THandleModule AModule) override {
    FVu = AModule;
    return false;
  }
  void EffectuerChangementDeLangue(THandleModule) override { ADD_FAILURE() << "must not be told"; }
  THandleModule FVu = 0;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<INotifiableChangementDeLangue>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(LangueTest, AVetoLeavesEveryModuleAsItWas) {
  Ecrire("langues/en.lng", Chaine("Bonjour", "Hello"));
  Config("Defaut=langues/en.lng\r\n");
  const THandleModule autre = TModulesProcessus::AjouterModule(u"autre.so", {});
  Refus refus;
  ASSERT_TRUE(TChangementDeLangue::EnregistrerNotifiable(&refus));
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(u"langues/en.lng"));
  EXPECT_NE(refus.FVu, 0u);
  EXPECT_EQ(TModulesProcessus::NombreReferences(refus.FVu), 0);  // unloaded again
  EXPECT_EQ(TModulesProcessus::RessourceModule(kModuleProgramme), kModuleProgramme);
  EXPECT_EQ(TModulesProcessus::RessourceModule(autre), autre);
  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(&refus));
  EXPECT_FALSE(TChangementDeLangue::DesenregistrerNotifiable(&refus));

  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(u"langues/en.lng"));
  const THandleModule en = TModulesProcessus::RessourceModule(kModuleProgramme);
  EXPECT_EQ(TModulesProcessus::RessourceModule(autre), en);
  EXPECT_EQ(TModulesProcessus::NombreReferences(en), 2);  // one load per module
}

TEST_F(LangueTest, ConfigLineOrderDecides) {
  struct Cas { const char* config; const char* attendu; };
  const Cas cas[] = {
      {"Defaut=d.lng\r\nfr=f.lng\r\n", "d.lng"},
      {"fr=f.lng\r\nDefaut=d.lng\r\n", "f.lng"},
      {"FR=x.lng\r\nfr-fr=y.lng\r\nfr-FR=z.lng\r\n", "z.lng"},  // letter case counts
      {"CheminMiseAJour=/maj/\nfr=lf.lng\n", "lf.lng"},         // LF-only lines are read too
      {"it=i.lng\r\n", ""},
  };
  for (const Cas& c : cas) {
    Config(c.config);
    EXPECT_EQ(TChangementDeLangue::FichierModulePourLocale(u"fr-FR"), String(c.attendu, c.attendu + std::strlen(c.attendu)))
        << c.config;
  }
  EXPECT_EQ(TChangementDeLangue::NomLocale(0x040C), u"fr-FR");
  EXPECT_EQ(TChangementDeLangue::NomLocale(0), u"fr-FR");  // from LC_ALL
  Config("MenuChangementDeLangue=Visible\r\n");
  EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise());  // never read from the first line
  Config("fr=f.lng\r\nMenuChangementDeLangue=Visible\r\n");
  EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());
}

TEST_F(LangueTest, ModulesAreUpdatedFromAFolder) {
  const fs::path maj = FDossier / "maj";
  fs::create_directories(maj);
  Ecrire("langues/fr.lng", Chaine("Version", "ancienne"));
  Ecrire("maj/fr.lng", Chaine("Version", "nouvelle"));
  // As the first line the location is not seen.
  Config("CheminMiseAJour=" + maj.string() + "/\r\nfr=langues/fr.lng\r\n");
  EXPECT_EQ(Traduire(u"Version"), u"ancienne");

  Reinitialiser();
  Config("fr=langues/fr.lng\r\nCheminMiseAJour=" + maj.string() + "/\r\n");
  EXPECT_EQ(Traduire(u"Version"), u"nouvelle");

  // A companion digest equal to the local file's (in lower case) means no copy.
  Reinitialiser();
  Ecrire("maj/fr.lng", Chaine("Version", "troisieme"));
  std::string md5 = std::string(platform::Utf16VersUtf8(CalculerMd5Fichier(FDossier / "langues/fr.lng")));
  for (char& c : md5) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Ecrire("maj/fr.lng.md5", md5 + "  fr.lng\n");
  Config("fr=langues/fr.lng\r\nCheminMiseAJour=" + maj.string() + "/\r\n");
  EXPECT_EQ(Traduire(u"Version"), u"nouvelle");

  // A web location cannot be reached here; the module loads as it stands.
  Reinitialiser();
  Config("fr=langues/fr.lng\r\nCheminMiseAJour=https://exemple.invalid/langues/\r\n");
  EXPECT_EQ(Traduire(u"Version"), u"nouvelle");
  TModuleDeRessources module(FDossier / "langues/fr.lng");
  EXPECT_FALSE(module.MettreAJour(u"https://exemple.invalid/"));
}

TEST_F(LangueTest, PostFinalisationStillAnswersAndLeavesNothing) {
  Ecrire("langues/fr.lng", Chaine("Cle", "valeur"));
  Config("fr=langues/fr.lng\r\n");
  EXPECT_EQ(Traduire(u"Cle"), u"valeur");
  EXPECT_TRUE(TDictionnaire::Existe());
  TDictionnaire* d = TDictionnaire::Acceder();
  TDictionnaire::PasserEnModePostFinalisation();
  EXPECT_TRUE(TDictionnaire::Existe());  // still held
  EXPECT_EQ(d->AccederChaineUnicode(u"cle"), u"valeur");
  TDictionnaire::Liberer();
  EXPECT_FALSE(TDictionnaire::Existe());
  EXPECT_EQ(Traduire(u"Cle"), u"valeur");
  EXPECT_FALSE(TDictionnaire::Existe());
}

TEST(ChainesRessources, FormatForms) {
  EXPECT_EQ(FormaterTexte(u"'%0:s' \u00E0 %1:d", {u"abc", u"3"}), u"'abc' \u00E0 3");
  EXPECT_EQ(FormaterTexte(u"%s et %s", {u"a", u"b"}), u"a et b");
  EXPECT_EQ(FormaterTexte(u"%1:s %0:s %s", {u"a", u"b"}), u"b a b");
  EXPECT_EQ(FormaterTexte(u"100%% %s %5", {u"x"}), u"100% x %5");
  EXPECT_EQ(FormaterTexte(u"%s", {}), u"");
}

TEST(ChainesRessources, ProgramMapIsInTheCompilersFormat) {
  const std::string carte = CarteRessourcesProgramme();
  EXPECT_NE(carte.find("#define HooksTraduction_SModuleRessources 65535\r\n"), std::string::npos);
  EXPECT_NE(carte.find("\tEntites_RS_EntiteInconnue,\t\"L'entit\xE9 '%s' est inconnue\"\r\n"), std::string::npos);
  TTableTraductions table;
  table.AnalyserCarte(AnsiVersChaine(carte), kModuleProgramme);
  ASSERT_NE(table.ChercherTraduction(61001, kModuleProgramme), nullptr);
  EXPECT_EQ(table.ChercherTraduction(u"entites_rs_entiteinconnue")->IdRessource, 61003);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// The language modules installed with the program: every entry reads, and
// every key is a resource string the program declares.
TEST(LanguesInstallees, EveryEntryReadsAndNamesADeclaredString) {
  const char* source = std::getenv("QUORVEL_SOURCE");
  if (source == nullptr) GTEST_SKIP() << "QUORVEL_SOURCE not set";
  TTableTraductions declarees;
  declarees.AnalyserCarte(AnsiVersChaine(CarteRessourcesProgramme()), kModuleProgramme);
  for (const char* nom : {"francais.lng", "anglais.lng"}) {
    std::ifstream f(fs::path(source) / "langues" / nom, std::ios::binary);
    ASSERT_TRUE(f) << nom;
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Integer entrees = 0;
    for (size_t p = octets.find("<chaine "); p != std::string::npos; p = octets.find("<chaine ", p + 1)) ++entrees;
    TTableTraductions table;
    table.ChargerChaines(octets);
    EXPECT_EQ(table.NombreTraductions(), entrees) << nom;
    for (const TypeTraduction* t : {table.ChercherTraduction(u"Entites_RS_EntiteInvalide"),
                                    table.ChercherTraduction(u"FormateurXml_RS_XmlMalForme")})
      EXPECT_NE(t, nullptr) << nom;
    for (Integer n = 61001; n <= 61006; ++n) {
      const TypeTraduction* d = declarees.ChercherTraduction(n, kModuleProgramme);
      ASSERT_NE(d, nullptr);
      const TypeTraduction* t = table.ChercherTraduction(d->Cle);
      ASSERT_NE(t, nullptr) << nom;
      // Same placeholders as the compiled-in text.
      EXPECT_EQ(std::count(t->Valeur.begin(), t->Valeur.end(), u'%'), std::count(d->Valeur.begin(), d->Valeur.end(), u'%'));
    }
  }
}

}  // namespace
}  // namespace core
