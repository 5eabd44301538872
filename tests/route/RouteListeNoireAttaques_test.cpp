// The black list against the attacks that paid it back or grew it, through
// the program: clients reach it through a proxy on loopback that the data
// folder's "AdresseXForwardedFor.txt" declares trusted, so that each has its
// own address. The settings' "SECURITE" sets only the quarantine's length,
// as README shows it: the quarantine itself stays on.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Texte.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"

namespace tests::route::route_liste_noire_attaques_test {
namespace {

namespace fs = std::filesystem;
using core::String;

constexpr char16_t kParametresParent[] = u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>";
constexpr char16_t kPageVacances[] = u"<PageVacances/>";
constexpr int kErreurBlackList = 7;
constexpr int kTentatives = 5000;

std::string Proxy(const std::string& AClient) { return "X-Forwarded-For: " + AClient + "\r\n"; }

class RouteListeNoireAttaques : public TRouteProgramme {
 protected:
  void PreparerDonnees(const fs::path& ADonnees) override {
    std::ofstream(ADonnees / "AdresseXForwardedFor.txt") << "127.0.0.1\n";
  }
  std::string ParametresPublication() const override {
    // Thirty minutes: the whole attack runs inside one quarantine.
    return "<SECURITE><DUREEQUARANTAINEIPSUSPECTE>3</DUREEQUARANTAINEIPSUSPECTE></SECURITE>";
  }
  void SetUp() override {
    TRouteProgramme::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Parent = FBanc->Compte("parent");
    ASSERT_FALSE(Parent.Login.empty());
  }

  // A parent's session from that address, logged in with APassword; the
  // holidays page read after it, empty when refused.
  String Connexion(TNavigateur& n, const std::string& AClient, StringView AMotDePasse) {
    n.SetEntetes(Proxy(AClient));
    n.Appeler(u"FonctionParametres", kParametresParent);
    String challenge;
    n.Identifier(Parent.Login, challenge);
    n.Authentifier(challenge, AMotDePasse);
    if (n.Cle().empty()) return {};
    return n.Appeler(u"PageVacances", kPageVacances).Xml;
  }

  // The loopback-only page of the list, its rows counted.
  size_t LignesListeNoire(std::string* APage = nullptr) {
    const TReponseBrute r = Get(Port(), "/BlacklistEnCours.html");
    EXPECT_EQ(r.Statut, 200) << "loopback reads the list";
    if (APage) *APage = r.Corps;
    size_t n = 0;
    for (size_t p = 0; (p = r.Corps.find("<TR><TD>", p)) != std::string::npos; ++p) ++n;
    return n;
  }

  TCompteDemo Parent;
};

// Wrong proofs, each after what an attacker puts between: whatever it is,
// the 5th already meets error 7, and so does every one after it and the
// right password.
TEST_F(RouteListeNoireAttaques, WrongProofsMeetErrorSevenByTheFifthWhateverTheyAreInterleavedWith) {
  struct Cas {
    const char* Nom;
    std::string Adresse;
    bool PagesAcceptees;  // an open session of the same address reads a page before each
    bool AutreSlot;       // a call on another slot before each, as a sweep of the slots does
  };
  const Cas cas[] = {
      {"an Identification before each", "192.0.2.31", false, false},
      {"an accepted page and an Identification before each", "192.0.2.32", true, false},
      {"an accepted page and a call on another slot before each", "192.0.2.33", true, true},
  };
  struct Resultat {
    int PasseesAvantErreur7 = 0;  // wrong proofs not answered with error 7
    int PremiereErreur7 = 0;      // rank of the first one answered with it
    int PagesAvant = 0;           // accepted pages read before the quarantine
    String Juste;
  };
  std::vector<Resultat> resultats(std::size(cas));
  ASSERT_TRUE(FBanc->Client(
      [&] {
        for (size_t k = 0; k < std::size(cas); ++k) {
          const Cas& c = cas[k];
          Resultat& r = resultats[k];
          TNavigateur ouverte(Port(), 2);
          if (c.PagesAcceptees) ASSERT_NE(Connexion(ouverte, c.Adresse, Parent.MotDePasse), u"") << c.Nom;
          TNavigateur essais(Port(), 2);
          essais.SetEntetes(Proxy(c.Adresse));
          essais.Appeler(u"FonctionParametres", kParametresParent);
          for (int i = 1; i <= kTentatives; ++i) {
            if (c.PagesAcceptees)
              r.PagesAvant +=
                  ouverte.Appeler(u"PageVacances", kPageVacances).Xml.find(u"PageVacancesReponse") != String::npos;
            if (c.AutreSlot) {
              TNavigateur balayage(Port(), 2);
              balayage.SetEntetes(Proxy(c.Adresse));
              TOptionsAppel o;
              o.SessionChamp = ouverte.Session() + 1 + static_cast<uint64_t>(i);
              balayage.Appeler(u"Identification", u"<Identification/>", o);
            }
            String challenge;
            essais.Identifier(Parent.Login, challenge);
            if (essais.Authentifier(challenge, Parent.MotDePasse + u"x").Erreur == kErreurBlackList) {
              if (r.PremiereErreur7 == 0) r.PremiereErreur7 = i;
            } else {
              ++r.PasseesAvantErreur7;
            }
          }
          TNavigateur juste(Port(), 2);
          r.Juste = Connexion(juste, c.Adresse, Parent.MotDePasse);
        }
      },
      std::chrono::seconds(600)));
  for (size_t k = 0; k < std::size(cas); ++k) {
    SCOPED_TRACE(cas[k].Nom);
    EXPECT_GE(resultats[k].PremiereErreur7, 2) << "a first mistake is no quarantine";
    EXPECT_LE(resultats[k].PremiereErreur7, 5);
    EXPECT_EQ(resultats[k].PasseesAvantErreur7, resultats[k].PremiereErreur7 - 1) << "none after the first error 7";
    EXPECT_EQ(resultats[k].Juste, u"") << "the right password is refused too";
    if (cas[k].PagesAcceptees) EXPECT_GE(resultats[k].PagesAvant, 1) << "the open session was served";
  }
  // Another address logs in meanwhile.
  String autre;
  ASSERT_TRUE(FBanc->Client([&] {
    TNavigateur n(Port(), 2);
    autre = Connexion(n, "192.0.2.40", Parent.MotDePasse);
  }));
  EXPECT_NE(autre.find(u"PageVacancesReponse"), String::npos);
}

// 50,000 addresses each with a refused call: the list holds its cap, and its
// journal gets only the entries it has not shown (the unit tests show a later
// write holding only what changed since).
TEST_F(RouteListeNoireAttaques, FiftyThousandAddressesLeaveTheListAtItsCapAndTheJournalWithWhatChanged) {
  constexpr int kAdresses = 50000;
  constexpr size_t kPlafond = 10000;  // the default
  size_t lignes = 0;
  std::string page;
  TAppel premier;
  int erreurs = 0;
  ASSERT_TRUE(FBanc->Client(
      [&] {
        for (int i = 0; i < kAdresses; ++i) {
          // A call whose secured block is malformed: refused, and counted.
          const std::string adresse =
              "10." + std::to_string(i >> 16) + "." + std::to_string((i >> 8) & 255) + "." + std::to_string(i & 255);
          const TReponseBrute r = Post(Port(), "/appelfonctionz0y", {{"session", u"0"}}, Proxy(adresse));
          erreurs += r.Statut != 200;
        }
        lignes = LignesListeNoire(&page);
        // A first call from loopback: its answer writes the list's journal,
        // never written before.
        TNavigateur n(Port(), 2);
        premier = n.Appeler(u"FonctionParametres", kParametresParent);
      },
      std::chrono::seconds(600)));
  EXPECT_EQ(erreurs, 0);
  EXPECT_EQ(lignes, kPlafond) << page.substr(0, 400);
  EXPECT_EQ(premier.Erreur, -1) << "loopback is served";
  EXPECT_NE(page.find("10.0.195.79"), std::string::npos) << "the last seen are kept";
  EXPECT_EQ(page.find("<TD>10.0.0.1</TD>"), std::string::npos) << "the least recently seen went first";
  ASSERT_TRUE(FBanc->ArreterServeurWeb());
  const std::string journal = FBanc->Journal("Blacklist");
  size_t ecrites = 0;
  for (size_t p = 0; (p = journal.find(" score ", p)) != std::string::npos; ++p) ++ecrites;
  // The addresses the list holds, once each: none of those pushed out
  // before the write, which the journal never showed.
  EXPECT_EQ(ecrites, kPlafond) << journal.substr(0, 400);
  EXPECT_EQ(journal.find(" 10.0.0.1 score"), std::string::npos);
  EXPECT_EQ(journal.find("retiree"), std::string::npos);
}

// The operator's own list of privileged addresses, an address file with a
// folder in its place, and a keep-alive policy that is none.
class RouteListeNoireReglages : public RouteListeNoireAttaques {
 protected:
  std::string ParametresPublication() const override {
    return RouteListeNoireAttaques::ParametresPublication() + "<OPTIONS><KEEPALIVE>9</KEEPALIVE></OPTIONS>";
  }
  void PreparerDonnees(const fs::path& ADonnees) override {
    RouteListeNoireAttaques::PreparerDonnees(ADonnees);
    std::ofstream(ADonnees / "AdressesPrivilegiees.txt") << "192.0.2.99\n";
    fs::create_directory(ADonnees / "AdressesProxyCASAutorisees.txt");
  }
};

TEST_F(RouteListeNoireReglages, LoopbackKeepsItsPagesWhateverThePrivilegedAddressesAndBadSettingsAreJournalled) {
  int codeBoucleLocale = -1;
  std::string page;
  String boucleLocale;
  ASSERT_TRUE(FBanc->Client([&] {
    // Keyless calls and wrong proofs from loopback itself.
    for (int i = 0; i < 10; ++i) Post(Port(), "/appelfonctionz0y", {{"session", u"0"}});
    TNavigateur local(Port(), 2);
    local.Appeler(u"FonctionParametres", kParametresParent);
    String c;
    local.Identifier(Parent.Login, c);
    for (int i = 0; i < 10; ++i) codeBoucleLocale = std::max(codeBoucleLocale, local.Authentifier(c, u"faux").Erreur);
    LignesListeNoire(&page);
    TNavigateur n(Port(), 2);
    n.Appeler(u"FonctionParametres", kParametresParent);
    String challenge;
    n.Identifier(Parent.Login, challenge);
    n.Authentifier(challenge, Parent.MotDePasse);
    boucleLocale = n.Appeler(u"PageVacances", kPageVacances).Xml;
  }));
  EXPECT_NE(codeBoucleLocale, kErreurBlackList);
  EXPECT_EQ(page.find("127.0.0.1"), std::string::npos) << "loopback is not in the list";
  EXPECT_NE(boucleLocale.find(u"PageVacancesReponse"), String::npos);
  ASSERT_TRUE(FBanc->ArreterServeurWeb());
  const std::string journaux = FBanc->Journal("serveurhttp");
  EXPECT_NE(journaux.find("AdressesProxyCASAutorisees.txt est un dossier"), std::string::npos)
      << journaux.substr(0, 2000);
}

// The cap is a setting of the section.
class RouteListeNoirePlafond : public RouteListeNoireAttaques {
 protected:
  std::string ParametresPublication() const override {
    return RouteListeNoireAttaques::ParametresPublication() +
           "<NOMBREMAXADRESSESLISTENOIRE>100</NOMBREMAXADRESSESLISTENOIRE>";
  }
};

TEST_F(RouteListeNoirePlafond, TheListHoldsTheCapItsSettingGives) {
  size_t lignes = 0;
  ASSERT_TRUE(FBanc->Client([&] {
    for (int i = 0; i < 300; ++i)
      Post(Port(), "/appelfonctionz0y", {{"session", u"0"}},
           Proxy("10.1." + std::to_string(i / 256) + "." + std::to_string(i % 256)));
    lignes = LignesListeNoire();
  }));
  EXPECT_EQ(lignes, 100u);
}

}  // namespace
}  // namespace tests::route::route_liste_noire_attaques_test
