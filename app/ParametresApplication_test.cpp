#include "app/ParametresApplication.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/Guid.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class ParametresApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("xcfg-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
    FFichier = FDossier / "serveurhttp.xcfg";
  }
  void TearDown() override {
    platform::InstallerPointInterruptionEcriture(nullptr);
    fs::remove_all(FDossier);
  }
  core::TRef<TPersistanceParametresApplicatif> Ouvrir() {
    auto p = core::CreerRef<TPersistanceParametresApplicatif>(FFichier);
    p->Charger();
    return p;
  }
  static std::string Lire(const fs::path& p) {
    std::string s;
    platform::LireFichier(p, s);
    return s;
  }
  std::vector<fs::path> Contenu() const {
    std::vector<fs::path> r;
    for (auto& e : fs::directory_iterator(FDossier)) r.push_back(e.path().filename());
    return r;
  }
  fs::path FDossier, FFichier;
};

TEST_F(ParametresApplication, MissingFileGivesDefaultsAndIsCreatedOnFirstSave) {
  auto p = Ouvrir();
  EXPECT_TRUE(p->MessageChargement().empty());
  EXPECT_FALSE(fs::exists(FFichier));
  auto s = core::CreerRef<TParametresServiceNTServeurHttp>(p);
  EXPECT_EQ(s->GetAdresseIPServeur(), u"");
  EXPECT_EQ(s->GetPortTCPServeur(), u"");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(s->GetMotDePasse()), u"");
  ASSERT_TRUE(s->SetAdresseIPServeur(u"10.1.2.3"));
  ASSERT_TRUE(fs::exists(FFichier));
  struct stat st{};
  ::stat(FFichier.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // it holds the encoded password
  TypeMotDePasseCrypte m;
  m.FValeurCryptee[0] = 0xAB;
  m.FValeurCryptee[27] = 0x01;
  ASSERT_TRUE(s->SetPortTCPServeur(u"49200"));
  ASSERT_TRUE(s->SetMotDePasse(m));
  EXPECT_EQ(s->GetFichierCleLien(), u"");
  ASSERT_TRUE(s->SetFichierCleLien(u"/etc/quorvel/lien.cle"));

  auto relu = core::CreerRef<TParametresServiceNTServeurHttp>(Ouvrir());
  EXPECT_EQ(relu->GetAdresseIPServeur(), u"10.1.2.3");
  EXPECT_EQ(relu->GetPortTCPServeur(), u"49200");
  EXPECT_EQ(relu->GetMotDePasse().FValeurCryptee, m.FValeurCryptee);
  EXPECT_EQ(relu->GetFichierCleLien(), u"/etc/quorvel/lien.cle");
  const std::string texte = Lire(FFichier);
  EXPECT_NE(texte.find("<PARAMETRESSERVICENT>"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<MOTDEPASSE>AB0000"), std::string::npos) << texte;
  EXPECT_TRUE(core::Interroger<IParametresServiceNTServeurHttp>(static_cast<core::IInterface*>(relu.Get())));
}

TEST_F(ParametresApplication, InstallerFileIsReadFromTheClientSectionAndKeptWhenItsOtherKeysAreWritten) {
  std::ofstream(FFichier) << "<?xml version=\"1.0\"?><CONFIGURATION><PARAMETRESCONNEXIONCLIENTRICHE>"
                             "<FICHIERINSTALLEUR>/srv/quorvel/Client \u00E9cole.exe</FICHIERINSTALLEUR>"
                             "</PARAMETRESCONNEXIONCLIENTRICHE></CONFIGURATION>";
  auto c = core::CreerRef<TParametresConnexionClientRiche>(Ouvrir());
  EXPECT_EQ(c->GetFichierInstalleur(), u"/srv/quorvel/Client \u00E9cole.exe");
  ASSERT_TRUE(c->SetPortExterne(u"8443"));
  auto relu = core::CreerRef<TParametresConnexionClientRiche>(Ouvrir());
  EXPECT_EQ(relu->GetFichierInstalleur(), u"/srv/quorvel/Client \u00E9cole.exe");
  EXPECT_EQ(relu->GetPortExterne(), u"8443");
  ASSERT_TRUE(relu->SetFichierInstalleur(u""));
  EXPECT_EQ(core::CreerRef<TParametresConnexionClientRiche>(Ouvrir())->GetFichierInstalleur(), u"");
}

TEST_F(ParametresApplication, OtherSectionsSurviveASectionRewrite) {
  std::ofstream(FFichier) << "<?xml version=\"1.0\"?><CONFIGURATION><PARAMETRESENT><ACTIVATION>1</ACTIVATION>"
                             "</PARAMETRESENT><PARAMETRESSERVICENT><ADRESSEIPSERVEUR>a</ADRESSEIPSERVEUR>"
                             "<MOTDEPASSE>pas-hexa</MOTDEPASSE></PARAMETRESSERVICENT></CONFIGURATION>";
  auto p = Ouvrir();
  auto s = core::CreerRef<TParametresServiceNTServeurHttp>(p);
  EXPECT_EQ(s->GetAdresseIPServeur(), u"a");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(s->GetMotDePasse()), u"");  // unreadable: the empty password
  ASSERT_TRUE(s->SetPortTCPServeur(u"1"));
  EXPECT_EQ(Ouvrir()->LireCle(u"PARAMETRESENT", u"ACTIVATION"), u"1");
  auto c = core::CreerRef<TParametresConnexionClientRiche>(p);
  ASSERT_TRUE(c->SetNomServeur(u"Lyc\u00E9e"));
  EXPECT_EQ(core::CreerRef<TParametresConnexionClientRiche>(Ouvrir())->GetNomServeur(), u"Lyc\u00E9e");
}

TEST_F(ParametresApplication, MalformedFileIsReportedKeptAsideAndReplacedByDefaults) {
  std::ofstream(FFichier) << "<CONFIGURATION><PARAMETRESSERVICENT>";
  auto p = core::CreerRef<TPersistanceParametresApplicatif>(FFichier);
  EXPECT_FALSE(p->Charger());
  EXPECT_NE(p->MessageChargement().find(u"illisible"), core::String::npos);
  EXPECT_NE(p->MessageChargement().find(u".invalide-"), core::String::npos);
  EXPECT_FALSE(fs::exists(FFichier));
  const auto apres = Contenu();
  ASSERT_EQ(apres.size(), 1u);
  EXPECT_EQ(Lire(FDossier / apres[0]), "<CONFIGURATION><PARAMETRESSERVICENT>");
  // Defaults now, and the first save makes a fresh file beside the kept one.
  EXPECT_EQ(p->GetNodeRoot().Nom(), kRacineParametres);
  ASSERT_TRUE(p->EcrireFichier()) << p->DerniereErreur();
  EXPECT_EQ(Contenu().size(), 2u);
}

TEST_F(ParametresApplication, SaveInterruptedByACrashLeavesTheOldFile) {
  auto s = core::CreerRef<TParametresServiceNTServeurHttp>(Ouvrir());
  ASSERT_TRUE(s->SetAdresseIPServeur(u"ancienne"));
  EXPECT_EXIT(
      {
        platform::InstallerPointInterruptionEcriture([] { ::_exit(4); });
        s->SetAdresseIPServeur(u"nouvelle");
      },
      ::testing::ExitedWithCode(4), "");
  EXPECT_EQ(core::CreerRef<TParametresServiceNTServeurHttp>(Ouvrir())->GetAdresseIPServeur(), u"ancienne");
}

TEST_F(ParametresApplication, SettingsFileLivesInTheConfigurationFolder) {
  EXPECT_EQ(CheminFichierParametres(FDossier / "conf", u"serveurhttp"), FDossier / "conf" / "serveurhttp.xcfg");
}

// A dangling or looping link once read as "no settings": the defaults were
// taken and the first save replaced the link with a file.
TEST_F(ParametresApplication, ALinkToNothingOrALoopIsReportedNotTakenForAbsent) {
  fs::create_symlink(FDossier / "ailleurs.xcfg", FFichier);
  const fs::path boucle = FDossier / "boucle.xcfg";
  fs::create_symlink(boucle, boucle);
  for (const fs::path& f : {FFichier, boucle}) {
    auto p = core::CreerRef<TPersistanceParametresApplicatif>(f);
    EXPECT_FALSE(p->Charger()) << f;
    EXPECT_NE(p->MessageChargement().find(u"lien symbolique sans cible ou en boucle"), core::String::npos)
        << platform::U8(p->MessageChargement());
    EXPECT_FALSE(p->EcrireFichier()) << "the link is never written over";
    EXPECT_TRUE(fs::is_symlink(f));
  }
  EXPECT_FALSE(fs::exists(FDossier / "ailleurs.xcfg"));
}

// A service does not start on defaults: its unreadable settings stay in
// place for the operator, and nothing is saved over them.
TEST_F(ParametresApplication, MalformedFileIsLeftInPlaceWhenNotToBePutAside) {
  std::ofstream(FFichier) << "<CONFIGURATION>";
  auto p = core::CreerRef<TPersistanceParametresApplicatif>(FFichier);
  EXPECT_FALSE(p->Charger(false));
  EXPECT_NE(p->MessageChargement().find(u"illisible"), core::String::npos);
  EXPECT_FALSE(p->EcrireFichier());
  EXPECT_EQ(Contenu(), std::vector<fs::path>{"serveurhttp.xcfg"});
  EXPECT_EQ(Lire(FFichier), "<CONFIGURATION>");
}

TEST_F(ParametresApplication, ASettingsFileOnceReadableByOthersIsPrivateAfterASave) {
  std::ofstream(FFichier) << "<?xml version=\"1.0\"?><CONFIGURATION><AUTRE>1</AUTRE></CONFIGURATION>";
  fs::permissions(FFichier, fs::perms(0644));
  auto p = Ouvrir();
  ASSERT_TRUE(p->EcrireFichier()) << p->DerniereErreur();
  struct stat st{};
  ::stat(FFichier.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_NE(Lire(FFichier).find("<AUTRE>1</AUTRE>"), std::string::npos);
}

TEST_F(ParametresApplication, PasswordExchangeFileIsPrivateAndReadOnce) {
  TFichierMDPSPRPourServiceNT f(FDossier / "mdpspr");
  TypeMotDePasseCrypte m, lu;
  EXPECT_FALSE(f.Lire(lu));  // missing
  m.FValeurCryptee.fill(0x5A);
  std::string err;
  ASSERT_TRUE(f.Ecrire(m, err)) << err;
  struct stat st{};
  ::stat(f.Fichier().c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(f.Lire(lu));
  EXPECT_EQ(lu.FValeurCryptee, m.FValeurCryptee);
  EXPECT_FALSE(fs::exists(f.Fichier()));
  EXPECT_FALSE(f.Lire(lu));
  std::ofstream(f.Fichier()) << "court";
  EXPECT_FALSE(f.Lire(lu));
  EXPECT_FALSE(fs::exists(f.Fichier()));
}

// Bytes written by earlier builds: the hexadecimal text of "SECRET" encoded,
// and the same 28 bytes in the exchange file. They must read back as they
// are, decode, and be written back unchanged.
constexpr char kMotDePasseHexaEcrit[] = "B61FE4C31213FE6BE7AFD1F9459D61016491C041937EDA5783212E1A";

TEST_F(ParametresApplication, StoredPasswordsWrittenBeforeReadBackByteForByte) {
  std::ofstream(FFichier) << "<?xml version=\"1.0\"?><CONFIGURATION><PARAMETRESSERVICENT><ADRESSEIPSERVEUR>a"
                             "</ADRESSEIPSERVEUR><PORTTCPSERVEUR>1</PORTTCPSERVEUR><MOTDEPASSE>"
                          << kMotDePasseHexaEcrit << "</MOTDEPASSE></PARAMETRESSERVICENT></CONFIGURATION>";
  auto s = core::CreerRef<TParametresServiceNTServeurHttp>(Ouvrir());
  const TypeMotDePasseCrypte m = s->GetMotDePasse();
  EXPECT_EQ(platform::U8(core::MotDePasseCrypteVersHexa(m)), kMotDePasseHexaEcrit);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(m), u"SECRET");
  // Rewriting the section keeps the stored text.
  ASSERT_TRUE(s->SetPortTCPServeur(u"2"));
  EXPECT_NE(Lire(FFichier).find(std::string("<MOTDEPASSE>") + kMotDePasseHexaEcrit + "</MOTDEPASSE>"), std::string::npos);

  // The exchange file holds the raw 28 bytes, both ways.
  std::string octets;
  for (size_t i = 0; i < 56; i += 2) octets += static_cast<char>(std::stoi(std::string(kMotDePasseHexaEcrit + i, 2), nullptr, 16));
  const fs::path echange = FDossier / "mdpspr";
  std::ofstream(echange, std::ios::binary) << octets;
  TFichierMDPSPRPourServiceNT f(echange);
  TypeMotDePasseCrypte lu;
  ASSERT_TRUE(f.Lire(lu));
  EXPECT_EQ(lu.FValeurCryptee, m.FValeurCryptee);
  std::string err;
  ASSERT_TRUE(f.Ecrire(lu, err)) << err;
  EXPECT_EQ(Lire(echange), octets);
}

}  // namespace
}  // namespace app
