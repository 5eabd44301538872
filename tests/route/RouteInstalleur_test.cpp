// The desktop client installer's download, through the program run as a
// service: not found (one journal line) while its settings name no
// installer; stamped with this server's address when they name one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/InformationApplication.h"
#include "platform/PeEssai_test.h"
#include "platform/Texte.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"

namespace tests::route::route_installeur_test {
namespace {

namespace fs = std::filesystem;

std::string CheminInstalleur() {
  return "/Dossier/" + platform::U8(app::ChaineVersionApplication(app::VersionProgramme()));
}

size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t n = 0;
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
  return n;
}

std::string Lire(const fs::path& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class RouteInstalleurAbsent : public TRouteProgramme {};

TEST_F(RouteInstalleurAbsent, DownloadIsNotFoundWithOneJournalLineSayingWhy) {
  TReponseBrute r;
  ASSERT_TRUE(FBanc->Client([&] { r = Get(Port(), CheminInstalleur()); }));
  EXPECT_EQ(r.Statut, 404);
  ASSERT_TRUE(FBanc->ArreterServeurWeb());
  const std::string journal = FBanc->Journal("Http.html");
  EXPECT_EQ(Occurrences(journal, "Aucun programme d&#39;installation du client configur\xC3\xA9"), 1u) << journal;
  EXPECT_EQ(Occurrences(journal, CheminInstalleur()), 1u) << journal;
}

// The program's temporary folder is the test's own.
class RouteInstalleur : public TRouteProgramme {
 protected:
  void SetUp() override {
    const char* avant = std::getenv("TMPDIR");
    if (avant) FTmpdirAvant = avant;
    TRouteProgramme::SetUp();
  }
  void TearDown() override {
    TRouteProgramme::TearDown();
    if (FTmpdirAvant)
      ::setenv("TMPDIR", FTmpdirAvant->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  void PreparerDonnees(const fs::path& ADonnees) override {
    FTemporaire = ADonnees.parent_path() / "tmp";
    fs::create_directories(FTemporaire);
    ::setenv("TMPDIR", FTemporaire.c_str(), 1);
    FInstalleur = ADonnees.parent_path() / "Installeur Client.exe";
    platform::essai::TOptionsPeEssai o;
    o.Ressources = {{u"AVI", u"ANIMATION", 0x40C, "RIFF-anim"}, {uint16_t{16}, uint16_t{1}, 0x40C, "VS_VERSION_INFO"}};
    FOriginal = platform::essai::ConstruirePeEssai(o);
    std::ofstream(FInstalleur, std::ios::binary) << FOriginal;
  }
  std::string SectionsParametres() const override {
    return "<PARAMETRESCONNEXIONCLIENTRICHE><NOMSERVEUR>Lyc\xC3\xA9"
           "e</NOMSERVEUR><ADRESSEEXTERNE>ecole.example"
           "</ADRESSEEXTERNE><PORTEXTERNE>8443</PORTEXTERNE><FICHIERINSTALLEUR>" +
           FInstalleur.string() + "</FICHIERINSTALLEUR></PARAMETRESCONNEXIONCLIENTRICHE>";
  }

  fs::path FTemporaire, FInstalleur;
  std::string FOriginal;
  std::optional<std::string> FTmpdirAvant;
};

TEST_F(RouteInstalleur, DownloadServesTheInstallerStampedWithThisServersAddress) {
  TReponseBrute r;
  ASSERT_TRUE(FBanc->Client([&] { r = Get(Port(), CheminInstalleur()); }));
  ASSERT_EQ(r.Statut, 200) << r.Entetes;
  EXPECT_NE(r.Entetes.find("application/octet-stream"), std::string::npos) << r.Entetes;
  const auto configuration = platform::essai::LireRessourceEssai(r.Corps, uint16_t{10}, u"CONFIGURATION", 0);
  ASSERT_TRUE(configuration) << "no configuration resource in the download";
  EXPECT_TRUE(
      configuration->starts_with("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Configuration>\r\n"))
      << *configuration;
  EXPECT_NE(configuration->find("\r\n  <Parametres>Serveur=Lyc\xC3\xA9"
                                "e:ecole.example:8443</Parametres>\r\n"),
            std::string::npos)
      << *configuration;
  EXPECT_NE(configuration->find("  <Url>http:///telechargement/jq/v"), std::string::npos) << *configuration;
  EXPECT_EQ(platform::essai::LireRessourceEssai(r.Corps, u"AVI", u"ANIMATION", 0x40C), "RIFF-anim");
  EXPECT_EQ(platform::essai::LireRessourceEssai(r.Corps, uint16_t{16}, uint16_t{1}, 0x40C), "VS_VERSION_INFO");
  EXPECT_EQ(Lire(FInstalleur), FOriginal) << "the stamp is on a copy";
  EXPECT_EQ(Lire(FTemporaire / "InstParametree.exe"), r.Corps);

  // An installer that is no Windows program: the stamp fails with its text.
  std::ofstream(FInstalleur, std::ios::binary | std::ios::trunc) << "MZ tronque";
  TReponseBrute refus;
  ASSERT_TRUE(FBanc->Client([&] { refus = Get(Port(), CheminInstalleur()); }));
  EXPECT_EQ(refus.Statut, 500);
  ASSERT_TRUE(FBanc->ArreterServeurWeb());
  const std::string journal = FBanc->Journal("Http.html");
  EXPECT_EQ(Occurrences(journal,
                        "installation de Velmare 2010 a \xC3\xA9"
                        "chou\xC3\xA9."),
            1u)
      << journal;
}

}  // namespace
}  // namespace tests::route::route_installeur_test
