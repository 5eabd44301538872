// The address black list and the session table's limits, through the
// program: clients reach it through a proxy on loopback that the data
// folder's "AdresseXForwardedFor.txt" declares trusted, so that each has its
// own address, while loopback itself stays privileged.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Texte.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"

namespace tests::route::route_liste_noire_test {
namespace {

namespace fs = std::filesystem;
using core::String;

constexpr char16_t kParametresParent[] = u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>";
constexpr int kErreurToutesLesSessionsOccupees = 5;
constexpr int kErreurBlackList = 7;

std::string Proxy(const std::string& AClient) { return "X-Forwarded-For: " + AClient + "\r\n"; }

class RouteListeNoire : public TRouteProgramme {
 protected:
  void PreparerDonnees(const fs::path& ADonnees) override {
    std::ofstream(ADonnees / "AdresseXForwardedFor.txt") << "127.0.0.1\n";
  }
  void SetUp() override {
    TRouteProgramme::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Parent = FBanc->Compte("parent");
    ASSERT_FALSE(Parent.Login.empty());
  }

  // A whole parent login from that address (none: loopback itself); the
  // holidays page read after it, empty when refused.
  String Connexion(const std::string& AClient, StringView AMotDePasse, TAppel* AParametres = nullptr) {
    TNavigateur n(Port(), 2);
    if (!AClient.empty()) n.SetEntetes(Proxy(AClient));
    const TAppel p = n.Appeler(u"FonctionParametres", kParametresParent);
    if (AParametres) *AParametres = p;
    String challenge;
    n.Identifier(Parent.Login, challenge);
    n.Authentifier(challenge, AMotDePasse);
    if (n.Cle().empty()) return {};
    return n.Appeler(u"PageVacances", u"<PageVacances/>").Xml;
  }

  TCompteDemo Parent;
};

TEST_F(RouteListeNoire, WrongProofsQuarantineTheAddressAndTheRightPasswordIsThenRefused) {
  int refusees = 0, code = -1;
  TAppel apres;
  String autreAdresse, boucleLocale;
  int codeBoucleLocale = -1;
  ASSERT_TRUE(FBanc->Client([&] {
    TNavigateur n(Port(), 2);
    n.SetEntetes(Proxy("192.0.2.7"));
    n.Appeler(u"FonctionParametres", kParametresParent);
    String challenge;
    n.Identifier(Parent.Login, challenge);
    // One session trying passwords, as the outside try did.
    while (refusees < 300 && (code = n.Authentifier(challenge, Parent.MotDePasse + u"x").Erreur) != kErreurBlackList)
      ++refusees;
    // The right password, from a new session of that address.
    Connexion("192.0.2.7", Parent.MotDePasse, &apres);
    autreAdresse = Connexion("192.0.2.8", Parent.MotDePasse);
    // Loopback, privileged under the default settings, is never locked out.
    TNavigateur local(Port(), 2);
    local.Appeler(u"FonctionParametres", kParametresParent);
    String c;
    local.Identifier(Parent.Login, c);
    for (int i = 0; i < 300; ++i) codeBoucleLocale = std::max(codeBoucleLocale, local.Authentifier(c, u"faux").Erreur);
    boucleLocale = Connexion("", Parent.MotDePasse);
  }));
  EXPECT_EQ(code, kErreurBlackList);
  EXPECT_LT(refusees, 300);
  EXPECT_GT(refusees, 1) << "a first mistake is not a quarantine";
  EXPECT_EQ(apres.Erreur, kErreurBlackList) << platform::U8(apres.Brut.substr(0, 80));
  EXPECT_NE(autreAdresse.find(u"PageVacancesReponse"), String::npos) << "another address logs in";
  EXPECT_EQ(codeBoucleLocale, -1);
  EXPECT_NE(boucleLocale.find(u"PageVacancesReponse"), String::npos);
  // The list's journal names the address, once the program has written it.
  ASSERT_TRUE(FBanc->ArreterServeurWeb());
  EXPECT_NE(FBanc->Journal("Blacklist").find("192.0.2.7 score "), std::string::npos) << FBanc->Journal("Blacklist");
}

TEST_F(RouteListeNoire, TenThousandFirstCallsFromOneAddressLeaveAnotherLoggingInAtOnce) {
  int acceptees = 0, occupees = 0, autres = 0, refuseesBoucleLocale = 0;
  String autreAdresse, boucleLocale;
  ASSERT_TRUE(FBanc->Client(
      [&] {
        for (int i = 0; i < 10000; ++i) {
          TNavigateur n(Port(), 2);
          TOptionsAppel o;
          if (i % 2) {
            // Valid first calls from one address: past its share, each takes
            // back that address's oldest, never error 5.
            n.SetEntetes(Proxy("192.0.2.20"));
          } else {
            // From loopback, which no quarantine stops, first calls whose
            // order number is out of the window: refused by the slot each
            // opened, which goes back at once.
            o.OrdreBloc = 11;
            o.OrdreChamp = ChiffrerMode1(u"11", u"");
          }
          const TAppel r = n.Appeler(u"FonctionParametres", kParametresParent, o);
          if (o.OrdreChamp)
            refuseesBoucleLocale += r.Erreur > kErreurBlackList;
          else if (r.Erreur == -1)
            ++acceptees;
          else if (r.Erreur == kErreurToutesLesSessionsOccupees)
            ++occupees;
          else
            ++autres;
        }
        autreAdresse = Connexion("192.0.2.21", Parent.MotDePasse);
        boucleLocale = Connexion("", Parent.MotDePasse);
      },
      std::chrono::seconds(300)));
  EXPECT_EQ(acceptees, 5000);
  EXPECT_EQ(occupees, 0);
  EXPECT_EQ(autres, 0);
  EXPECT_EQ(refuseesBoucleLocale, 5000);
  EXPECT_NE(autreAdresse.find(u"PageVacancesReponse"), String::npos) << "a second address logs in at once";
  EXPECT_NE(boucleLocale.find(u"PageVacancesReponse"), String::npos) << "refused calls kept no slot";
}

}  // namespace
}  // namespace tests::route::route_liste_noire_test
