#include "webserver/HttpNavigateur.h"

#include <gtest/gtest.h>

#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "webserver/ServeurHttp.h"

namespace webserver {
namespace {

using N = TypeGenreNomNavigateur;
using S = TypeGenreNomSysteme;

TEST(HttpNavigateur, GetUserAgentRecognisesBrowsersAndSystems) {
  struct {
    const char* Ua;
    N Navigateur;
    const char16_t* Version;
    S Systeme;
    const char16_t* VersionSysteme;
  } cas[] = {
      {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.6099.71 Safari/537.36",
       N::Chrome, u"120.0.6099.71", S::Windows, u"10.0"},
      {"Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0", N::Firefox, u"120.0", S::Linux, u""},
      {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Safari/605.1.15",
       N::Safari, u"17.1", S::Mac, u"10.15.7"},
      {"Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.1; Trident/4.0)", N::Explorer, u"8.0", S::Windows, u"6.1"},
      {"Mozilla/5.0 (Windows NT 6.1; Trident/7.0; rv:11.0) like Gecko", N::Explorer, u"11.0", S::Windows, u"6.1"},
      {"Opera/9.80 (Windows NT 6.0) Presto/2.12.388 Version/12.14", N::Opera, u"12.14", S::Windows, u"6.0"},
      {"Mozilla/5.0 (X11; U; Linux i686; fr) Gecko/20080528 Iceweasel/2.0.0.14 (Debian) Firefox/2.0.0.14", N::Iceweasel,
       u"2.0.0.14", S::Linux, u""},
      {"Mozilla/5.0 (Linux; U; Android 4.0.3; fr-fr) AppleWebKit/534.30 (KHTML, like Gecko) Version/4.0 Mobile Safari/534.30",
       N::Safari, u"4.0", S::Android, u"4.0.3"},
      {"curl/8.0", N::Inconnu, u"", S::Inconnu, u""},
  };
  for (const auto& c : cas) {
    const auto ua = _THttpNavigateur::GetUserAgent(platform::U16(c.Ua));
    EXPECT_EQ(ua.NomNavigateur, c.Navigateur) << c.Ua;
    EXPECT_EQ(ua.VersionNavigateur, c.Version) << c.Ua;
    EXPECT_EQ(ua.NomSysteme, c.Systeme) << c.Ua;
    EXPECT_EQ(ua.VersionSysteme, c.VersionSysteme) << c.Ua;
    EXPECT_EQ(ua.UserAgentString, platform::U16(c.Ua));
  }
}

class Compatibilite : public ::testing::Test {
 protected:
  void SetUp() override {
    _THttpNavigateur::ViderNavigateursCompatibilite();
    _THttpNavigateur::AjouterNavigateurCompatibilite(0, S::Windows, true, u"", u"http://exemple/ff", u"2",
                                                     TypeNiveauCompatibilite::Compatible, N::Firefox);
    _THttpNavigateur::AjouterNavigateurCompatibilite(0, S::Windows, true, u"", u"", u"1.5",
                                                     TypeNiveauCompatibilite::CompatiblePartiellement, N::Firefox);
    _THttpNavigateur::AjouterNavigateurCompatibilite(0, S::Windows, false, u"cache", u"", u"3.2",
                                                     TypeNiveauCompatibilite::Compatible, N::Safari);
    _THttpNavigateur::AjouterNavigateurCompatibilite(0, S::Mac, true, u"à partir de Mac OS 10.2", u"", u"1.5",
                                                     TypeNiveauCompatibilite::Compatible, N::Camino);
  }
  void TearDown() override { _THttpNavigateur::ViderNavigateursCompatibilite(); }
  static core::String Firefox(const char* v) {
    return platform::U16(std::string("Mozilla/5.0 (Windows NT 10.0) Gecko/20100101 Firefox/") + v);
  }
};

TEST_F(Compatibilite, LevelByVersionRows) {
  EXPECT_EQ(_THttpNavigateur::GetNiveauCompatibilite(Firefox("3.6"), 0), TypeNiveauCompatibilite::Compatible);
  EXPECT_EQ(_THttpNavigateur::GetNiveauCompatibilite(Firefox("10.0"), 0), TypeNiveauCompatibilite::Compatible);
  EXPECT_EQ(_THttpNavigateur::GetNiveauCompatibilite(Firefox("1.5.0.1"), 0), TypeNiveauCompatibilite::CompatiblePartiellement);
  EXPECT_EQ(_THttpNavigateur::GetNiveauCompatibilite(Firefox("1.0"), 0), TypeNiveauCompatibilite::Incompatible);
  EXPECT_EQ(_THttpNavigateur::GetNiveauCompatibilite(Firefox("3.6"), 9), TypeNiveauCompatibilite::Incompatible);
  EXPECT_EQ(_THttpNavigateur::ComparerVersions(u"9.51", u"9.6"), 1);
  EXPECT_EQ(_THttpNavigateur::ComparerVersions(u"3.2", u"3.2.0"), 0);
}

TEST_F(Compatibilite, LineOfShownRowsOnly) {
  const core::String ligne =
      _THttpNavigateur::ComposeLigneNavigateurCompatible(0, S::Windows, u"Windows", TypeNiveauCompatibilite::Compatible);
  EXPECT_NE(ligne.find(u"&nbsp;-&nbsp;<a href=\"http://exemple/ff\" target=\"_blank\">Firefox</a> version 2 et suivantes<BR>"),
            core::String::npos)
      << platform::U8(ligne);
  EXPECT_EQ(ligne.find(u"Safari"), core::String::npos);
  const core::String mac =
      _THttpNavigateur::ComposeLigneNavigateurCompatible(0, S::Mac, u"Mac", TypeNiveauCompatibilite::Compatible);
  EXPECT_NE(mac.find(u"Camino version 1.5 et suivantes (à partir de Mac OS 10.2)<BR>"), core::String::npos);
  EXPECT_EQ(_THttpNavigateur::ComposeLigneNavigateurCompatible(0, S::Linux, u"Linux", TypeNiveauCompatibilite::Compatible),
            u"");
}

TEST(HttpNavigateur, FollowUpLineOfTheConnection) {
  platform::BoucleEvenements boucle;
  TKxServeurHttp serveur(&boucle);
  platform::HttpRequete r;
  r.Entetes = {{"User-Agent", "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0"}};
  TKxConnexionHttp c(serveur, r);
  c.EcrireDansLogEvenements(7, u"2", u"", u"Saisie");
  EXPECT_EQ(c.LigneSuivi(), u"7_2 Linux Firefox 120.0 Saisie");
  c.EcrireDansLogEvenements(7, u"3", u"Erreur", u"Saisie");
  EXPECT_EQ(c.LigneSuivi(), u"7_3 Linux Firefox 120.0 Saisie Erreur");
  r.Entetes = {{"User-Agent", "robot/1"}};
  TKxConnexionHttp inconnu(serveur, r);
  inconnu.EcrireDansLogEvenements(0, u"0", u"", u"Navigateur incompatible");
  EXPECT_EQ(inconnu.LigneSuivi(), u"0_0 Inconnu Inconnu Navigateur incompatible robot/1");
}

}  // namespace
}  // namespace webserver
