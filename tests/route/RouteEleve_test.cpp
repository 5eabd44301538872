// A student made on the web server, end to end: the web server (the
// program's application and link, in this process) creates a student in a
// class through its remote proxy of the students' service, as its own code
// would, and sets his password; the database server runs the calls and
// broadcasts the rows back; the student logs in to the students' space with
// his default login; deleted while history rows name him, he stays as a
// past student whose login no longer opens the space.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/ControleMotDePasse.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "formats/product/NetBaseVlq.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/lien/BancLien.h"
#include "tests/route/ClientRoute.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route {
namespace {

namespace fs = std::filesystem;
namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

constexpr char16_t kParametresEleve[] = u"<FonctionParametres><Espace G=\"3\"/></FonctionParametres>";
constexpr int kEspaceEleve = 3;

class RouteEleve : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("QUORVEL_SOURCE");
    ASSERT_NE(source, nullptr) << "QUORVEL_SOURCE names the source tree";
    char modele[] = "/tmp/route-eleve-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    FDossier = modele;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    FCapture = true;
    FBanc = std::make_unique<tests::lien::TBancLien>(FDossier, source);
    std::string erreur;
    ASSERT_TRUE(FBanc->DemarrerServeur(erreur)) << erreur;
    ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
    // The service lists come once the base is in (posted after its load).
    ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->HttpDemarre() && XiWeb() && XiWeb()->ListeProxies(); }, 60s))
        << FBanc->Trace();
  }
  void TearDown() override {
    FBanc.reset();
    Sortie();
    std::error_code ec;
    if (!FDossier.empty() && !std::getenv("QUORVEL_GARDER_ROUTE")) fs::remove_all(FDossier, ec);
  }

  // What the process wrote while the capture ran (ended at the first call).
  const std::string& Sortie() {
    if (FCapture) {
      FSortie = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
      FCapture = false;
    }
    return FSortie;
  }

  model::queries::TBaseXiVlq* XiWeb() const {
    auto* b = FBanc->BaseWeb();
    return b ? b->BaseXiVlq() : nullptr;
  }
  model::queries::TBaseXiVlq& XiServeur() const { return FBanc->Serveur().Base(); }
  static Cardinal NumeroDeNom(model::queries::TBaseXiVlq& ABase, const String& ANom, const String& APrenom) {
    for (const Cardinal n : ABase.XiEleve()->NumerosArticles()) {
      const auto& e = ABase.XiEleve()->Get(n);
      if (e.Nom == ANom && e.Prenom == APrenom) return n;
    }
    return 0;
  }
  // The answer's access refusal kind, "aucun" when the login is accepted.
  static String Acces(const TAppel& A) {
    platform::DocumentXml d;
    d.Charger(A.Xml);
    const auto a = d.Racine().Enfant(u"Acces");
    return a.EstNul() ? String(u"aucun") : a.AttributOu(u"G", u"");
  }
  TAppel Connexion(const String& ALogin, const String& AMotDePasse) {
    TAppel r;
    EXPECT_TRUE(Client([&] {
      String challenge;
      TNavigateur n(FBanc->PortHttp(), kEspaceEleve);
      n.Appeler(u"FonctionParametres", kParametresEleve);
      n.Identifier(ALogin, challenge);
      r = n.Authentifier(challenge, AMotDePasse);
    }));
    return r;
  }

  // AClient on its own thread while this one serves both servers.
  bool Client(const std::function<void()>& AClient) {
    std::atomic<bool> fini = false;
    std::thread t([&] {
      AClient();
      fini = true;
    });
    const bool fait = FBanc->Pomper([&] { return fini.load(); }, 120s);
    FBanc->Pomper([&] { return fini.load(); }, 30s);  // the client's reads are bounded
    t.join();
    return fait;
  }

  fs::path FDossier;
  std::unique_ptr<tests::lien::TBancLien> FBanc;
  bool FCapture = false;
  std::string FSortie;
};

// Disabled with the teachers' road test: the web server's remote list,
// once the base is in, does not yet hold the database server's services
// ("Service non recensé" at the remote Creer). The database server must
// also answer the brevet-information service, which a new student's
// creation calls. Run it with --gtest_also_run_disabled_tests.
TEST_F(RouteEleve, DISABLED_AStudentMadeOnTheWebServerLogsInUntilHisDeletionArchivesHim) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  const core::TRef<mc::IServiceEleve> service = mc::Acceder<mc::IServiceEleve>(*liste);
  ASSERT_TRUE(service);
  const auto classes = XiWeb()->XiClasse()->NumerosArticles();
  ASSERT_FALSE(classes.empty()) << "the demo base has classes";
  Cardinal numero = 0;
  ASSERT_NO_THROW(service->Creer(u"Li", u"Al", 40000, classes.front(), numero));
  ASSERT_NE(numero, 0u);
  ASSERT_NO_THROW(service->ModifierMotDePasse(
      numero, core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(u"secret")), false));

  // The broadcasts bring the student, his login and his membership back.
  String login;
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const Cardinal n = NumeroDeNom(*XiWeb(), u"Li", u"Al");
        if (n == 0 || XiWeb()->XiRelationClasseEleve()->NumerosArticlesDEleveNumero(n).empty()) return false;
        login = core::LoginCrypteVersChaine(XiWeb()->XiEleve()->Get(n).Login);
        return login.size() == 5;
      },
      30s));
  EXPECT_EQ(login.substr(0, 4), u"LIAL");
  EXPECT_TRUE(login[4] >= u'0' && login[4] <= u'8') << platform::U8(login);
  EXPECT_EQ(NumeroDeNom(*XiWeb(), u"Li", u"Al"), numero) << "the number the call gave is the web server's own";

  const TAppel ouvert = Connexion(login, u"secret");
  EXPECT_EQ(Acces(ouvert), u"aucun") << platform::U8(ouvert.Xml);
  EXPECT_EQ(Acces(Connexion(login, u"secrets")), u"1");

  // A history row names him: his deletion keeps him, historical, without login.
  const core::TRef<mc::IServiceHistorique> historique = mc::Acceder<mc::IServiceHistorique>(*liste);
  ASSERT_TRUE(historique);
  model::assessment::TypeHistorique ligne{};
  ligne.GenreEleveHistorique = model::assessment::TypeGenreEleveHistorique::EH_Eleve;
  ligne.NumeroEleve = numero;
  Cardinal h = 0;
  ASSERT_NO_THROW(historique->CreerSurModele(reinterpret_cast<const mc::TypeHistorique&>(ligne), h));
  ASSERT_NO_THROW(service->Supprimer(numero));
  ASSERT_TRUE(FBanc->Pomper([&] { return XiWeb()->XiEleve()->Existe(numero) && XiWeb()->XiEleve()->Get(numero).Historique; },
                            30s));
  EXPECT_EQ(Acces(Connexion(login, u"secret")), u"1");
}

}  // namespace
}  // namespace tests::route
