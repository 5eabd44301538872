#include "webserver/WebService.h"

#include <sstream>

#include "platform/Crypto.h"
#include "platform/Horloge.h"
#include "webserver/FluxTexte.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/JournauxHttp.h"
#include "webserver/TraitementRequeteJournaux.h"
#include "webserver/TestsHttpOutils_test.h"
#include "platform/GardeSortie.h"

namespace webserver::test {
namespace {

using platform::U16;
using platform::U8;

class ConnexionJournalisee : public TSvcWConnexion {
 public:
  bool DoitEtreLogger() const override { return true; }
  core::String GetVersion() const override { return u"2026.1"; }
};

const char* KAppel =
    "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soap:Body><m:Echo xmlns:m=\"urn:quorvel\"><texte>bonjour &amp; adieu</texte></m:Echo></soap:Body></soap:Envelope>";

class WebServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TJournalHttp::SetDossierDonnees(FDossier.Chemin());
    TRessourceTexte::Enregistrer(u"SvcWDocumentWSDL", "<definitions name=\"Svc\"/>");
    FJournal = std::make_unique<TJournalHttpPeriodiqueSimple>(u"SOAP", u"soap.log");
    Creer([] { return std::make_unique<ConnexionJournalisee>(); });
  }
  void Creer(TFabriqueConnexionSoap fabrique) {
    FService = std::make_unique<TVlqWebService>(
        std::make_unique<TKxServeurHttp>(&FBoucle),
        [](TSvcWConnexion&, const TMessageSoap& appel, TMessageSoap& reponse) {
          if (appel.Operation != u"Echo") throw EFauteSoap("operation inconnue", u"soap:Client");
          reponse.Ajouter(u"resultat", appel.Parametre(u"texte"));
        },
        0, u"127.0.0.1", std::move(fabrique), u"SvcWDocumentWSDL");
    FService->FJournal = FJournal.get();
  }
  void Demarrer() {
    ASSERT_NO_THROW(FService->DemarrerServeur());
    ASSERT_TRUE(FService->FActif);
  }
  // Serves till the client is done; the bound only catches a hang.
  void AvecClient(const std::function<void()>& client) {
    std::thread t([&] {
      client();
      FBoucle.Terminer();
    });
    const auto m = FBoucle.DemarrerMinuteur(std::chrono::seconds(300), [&] { FBoucle.Terminer(); }, false);
    FBoucle.Run();
    FBoucle.ArreterMinuteur(m);
    FBoucle.Reprendre();
    t.join();
  }
  std::string Curl(const std::string& options, const std::string& chemin = "/svc") {
    return Executer("curl -s --max-time 5 " + options + " -w ' [%{http_code}]' 'http://127.0.0.1:" +
                    std::to_string(FService->Port()) + chemin + "'");
  }
  std::string Poster(const std::string& authentification) {
    return Curl(authentification + " -H 'Content-Type: text/xml' --data-binary '" + std::string(KAppel) + "'");
  }
  void Authentifier(TypeAuthentification genre, const char16_t* motDePasse) {
    FService->InstallerAuthentification(std::make_unique<TWebServiceAuthentification>(
        u"admin", genre, u"Quorvel",
        TWebServiceAuthentification::EncoderMotDePasse(u"admin", u"Quorvel", motDePasse)));
  }

  DossierTemporaire FDossier;
  platform::BoucleEvenements FBoucle;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> FJournal;
  std::unique_ptr<TVlqWebService> FService;
};

TEST_F(WebServiceTest, ServesWsdlAndAnswersCalls) {
  Demarrer();
  std::string wsdl, appel, faute, get;
  AvecClient([&] {
    wsdl = Curl("", "/wsdl");
    appel = Poster("");
    faute = Curl("--data-binary '<pas du xml'");
    get = Curl("", "/autre");
  });
  EXPECT_EQ(wsdl, "<definitions name=\"Svc\"/> [200]");
  EXPECT_NE(appel.find("<EchoResponse xmlns=\"urn:quorvel\"><resultat>bonjour &amp; adieu</resultat></EchoResponse>"),
            std::string::npos)
      << appel;
  EXPECT_NE(appel.find("[200]"), std::string::npos);
  EXPECT_NE(faute.find("<faultcode>soap:Client</faultcode>"), std::string::npos) << faute;
  EXPECT_NE(faute.find("[400]"), std::string::npos);
  EXPECT_NE(get.find("[405]"), std::string::npos);
}

TEST_F(WebServiceTest, DigestWithWrongResponseIsRefusedAndRightOneAccepted) {
  Authentifier(TypeAuthentification::AuthDigest, u"s3cret");
  Demarrer();
  std::string faux, juste, sans, basic;
  AvecClient([&] {
    faux = Poster("--digest -u admin:mauvais");
    juste = Poster("--digest -u admin:s3cret");
    sans = Poster("");
    basic = Poster("--basic -u admin:s3cret");
  });
  EXPECT_NE(faux.find("[401]"), std::string::npos) << faux;
  EXPECT_NE(juste.find("[200]"), std::string::npos) << juste;
  EXPECT_NE(juste.find("<resultat>"), std::string::npos);
  EXPECT_NE(sans.find("[401]"), std::string::npos);
  EXPECT_NE(basic.find("[401]"), std::string::npos);  // Digest configured: Basic does not pass
}

TEST_F(WebServiceTest, BasicLoginAndEmptyConfiguredPasswordRefused) {
  Authentifier(TypeAuthentification::AuthBasic, u"s3cret");
  Demarrer();
  std::string bon, mauvais, vide;
  AvecClient([&] {
    bon = Poster("--basic -u admin:s3cret");
    mauvais = Poster("--basic -u admin:autre");
  });
  Authentifier(TypeAuthentification::AuthBasic, u"");
  AvecClient([&] { vide = Poster("--basic -u admin:"); });
  EXPECT_NE(bon.find("[200]"), std::string::npos) << bon;
  EXPECT_NE(mauvais.find("[401]"), std::string::npos);
  EXPECT_NE(vide.find("[401]"), std::string::npos);
}

TEST_F(WebServiceTest, DigestNonceCountCannotBeReplayed) {
  const platform::GardeSortie retablir([] { platform::InstallerHorloge(nullptr); });
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(46000.0, 1000));
  TWebServiceAuthentification a(u"u", TypeAuthentification::AuthDigest, u"R",
                                TWebServiceAuthentification::EncoderMotDePasse(u"u", u"R", u"p"));
  TKxServeurHttp serveur(&FBoucle);
  platform::HttpRequete r;
  r.Methode = "POST";
  r.Cible = "/svc";
  std::string defi;
  {
    TKxConnexionHttp c(serveur, r);
    ASSERT_FALSE(a.Verifier(c, defi));
  }
  const std::string nonce = defi.substr(defi.find("nonce=\"") + 7, 32);
  auto md5 = [](const std::string& s) {
    const auto b = platform::Md5(s);
    std::ostringstream o;
    for (auto x : b) o << std::hex << (x >> 4) << (x & 15);
    return o.str();
  };
  const std::string ha1 = md5("u:R:p"), ha2 = md5("POST:/svc");
  auto entete = [&](const std::string& nc) {
    const std::string rep = md5(ha1 + ":" + nonce + ":" + nc + ":abc:auth:" + ha2);
    return "Digest username=\"u\", realm=\"R\", nonce=\"" + nonce + "\", uri=\"/svc\", qop=auth, nc=" + nc +
           ", cnonce=\"abc\", response=\"" + rep + "\"";
  };
  auto essayer = [&](const std::string& valeur) {
    r.Entetes = {{"Authorization", valeur}};
    TKxConnexionHttp c(serveur, r);
    return a.Verifier(c, defi);
  };
  EXPECT_TRUE(essayer(entete("00000001")));
  EXPECT_FALSE(essayer(entete("00000001")));  // replay
  EXPECT_TRUE(essayer(entete("00000002")));
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(46000.0, 1000 + 6 * 60 * 1000));
  EXPECT_FALSE(essayer(entete("00000003")));  // nonce expired
}

// A flood of unauthenticated calls once filled the nonce table: for five
// minutes every new challenge carried a nonce the server did not keep.
TEST_F(WebServiceTest, NonceFloodDoesNotLockOutTheNextDigestLogin) {
  Authentifier(TypeAuthentification::AuthDigest, u"s3cret");
  Demarrer();
  const std::string appel = std::string(KAppel);
  const std::string requete = "POST /svc HTTP/1.1\r\nHost: t\r\nContent-Type: text/xml\r\nContent-Length: " +
                              std::to_string(appel.size()) + "\r\n\r\n" + appel;
  int refuses = 0;
  std::string juste;
  AvecClient([&] {
    ConnexionGardee c(FService->Port());
    // A call left unanswered ends the flood: past the serving bound each
    // would wait for its read time-out.
    for (int i = 0; i < 10001; ++i) {
      const std::string r = c.Echanger(requete);
      if (r.empty()) break;
      refuses += r.rfind("HTTP/1.1 401", 0) == 0;
    }
    juste = Poster("--digest -u admin:s3cret");
  });
  EXPECT_EQ(refuses, 10001);
  EXPECT_NE(juste.find("[200]"), std::string::npos) << juste;
}

// Four wrong SOAP logins from the local machine once quarantined it on every
// port, the administration pages included, even with the right password.
TEST_F(WebServiceTest, WrongLoginsFromTheLocalMachineNeverLockTheOperatorOut) {
  Authentifier(TypeAuthentification::AuthDigest, u"s3cret");
  TBlackListServeurHttp liste(&FService->Serveur());
  TKxServeurHttp admin(&FBoucle);
  admin.FBlackList = &liste;
  admin.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/journaux", std::make_shared<TTraitementRequeteJournaux>());
  admin.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/blacklist", std::make_shared<TTraitementRequeteBlackList>(liste));
  Demarrer();
  ASSERT_NO_THROW(admin.Demarrer(u"127.0.0.1", 0));
  const std::string base = "curl -s --max-time 5 -o /dev/null -w '%{http_code}' 'http://127.0.0.1:" + std::to_string(admin.Port());
  std::string juste, journaux, blacklist, verrouille;
  AvecClient([&] {
    for (int i = 0; i < 4; ++i) Poster("--digest -u admin:mauvais");
    juste = Poster("--digest -u admin:s3cret");
    journaux = Executer(base + "/journaux'");
    blacklist = Executer(base + "/blacklist'");
  });
  EXPECT_NE(juste.find("[200]"), std::string::npos) << juste;
  EXPECT_EQ(journaux, "200");
  EXPECT_EQ(blacklist, "200");
  // Nor once the operator names the privileged addresses: the machine that
  // administers the list is never locked out by it.
  liste.FAdressesPrivilegiees.Ajouter(u"10.9.9.9");
  AvecClient([&] {
    for (int i = 0; i < 10; ++i) Poster("--digest -u admin:mauvais");
    verrouille = Poster("--digest -u admin:s3cret");
    blacklist = Executer(base + "/blacklist'");
  });
  EXPECT_NE(verrouille.find("[200]"), std::string::npos) << verrouille;
  EXPECT_EQ(blacklist, "200");
  EXPECT_EQ(liste.Score(u"127.0.0.1"), 0);
}

TEST_F(WebServiceTest, EachExchangeIsJournalledUnderItsHeadings) {
  Demarrer();
  AvecClient([&] { Poster(""); });
  std::ifstream f(FJournal->GetFichierCourant());
  std::stringstream contenu;
  contenu << f.rdbuf();
  const std::string texte = contenu.str();
  const size_t entree = texte.find("--> Entree Heure : ");
  const size_t sortie = texte.find("<-- Sortie Heure : ");
  ASSERT_NE(entree, std::string::npos) << texte;
  ASSERT_NE(sortie, std::string::npos);
  EXPECT_LT(entree, sortie);
  EXPECT_NE(texte.find(" IP : 127.0.0.1 Identifiant :127.0.0.1:"), std::string::npos) << texte;
  EXPECT_NE(texte.find(" Release : 2026.1"), std::string::npos);
  EXPECT_NE(texte.find("<resultat>bonjour &amp; adieu</resultat>"), std::string::npos);
}

TEST_F(WebServiceTest, NothingIsJournalledWhenTheConnectionDoesNotAsk) {
  Creer(nullptr);  // the plain connection class does not ask
  Demarrer();
  std::string reponse;
  AvecClient([&] { reponse = Poster(""); });
  EXPECT_NE(reponse.find("<resultat>bonjour &amp; adieu</resultat>"), std::string::npos) << reponse;
  EXPECT_NE(reponse.find("[200]"), std::string::npos) << reponse;
  EXPECT_FALSE(std::filesystem::exists(FJournal->GetFichierCourant()));
}

// A structured parameter keeps its members, by local name, in order; a plain
// one has none.
TEST(EnveloppeSoap, AStructuredParameterKeepsItsMembers) {
  const TMessageSoap m = LireEnveloppeSoap(
      "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<m:Op xmlns:m=\"urn:quorvel\"><A>texte</A><B><ns:X xmlns:ns=\"urn:x\">1</ns:X><Y>deux</Y></B></m:Op>"
      "</soap:Body></soap:Envelope>");
  EXPECT_EQ(m.Parametre(u"A"), u"texte");
  EXPECT_EQ(m.MembresDe(u"A"), nullptr);
  EXPECT_EQ(m.MembresDe(u"C"), nullptr);
  const auto* b = m.MembresDe(u"B");
  ASSERT_NE(b, nullptr);
  const TMessageSoap::TMembres attendu = {{u"X", u"1"}, {u"Y", u"deux"}};
  EXPECT_EQ(*b, attendu);
}

// An envelope of millions of parameters once cost hundreds of megabytes to
// parse: it is refused by its count first, over the socket as in the reader.
TEST_F(WebServiceTest, AnEnvelopeWithTooManyParametersIsRefusedBeforeParsing) {
  Demarrer();
  auto enveloppe = [](size_t n) {
    std::string e = "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                    "<soap:Body><m:Echo xmlns:m=\"urn:quorvel\">";
    for (size_t i = 0; i < n; ++i) e += "<p>1</p>";
    return e + "</m:Echo></soap:Body></soap:Envelope>";
  };
  EXPECT_EQ(LireEnveloppeSoap(enveloppe(100), 100).Parametres.size(), 100u);
  try {
    LireEnveloppeSoap(enveloppe(200), 100);
    ADD_FAILURE() << "200 parameters read with 100 at most";
  } catch (const EFauteSoap& e) {
    EXPECT_EQ(e.FCode, u"soap:Client");
    EXPECT_NE(std::string(e.what()).find("100 au plus"), std::string::npos) << e.what();
  }
  EXPECT_THROW(LireEnveloppeSoap(enveloppe(2000000)), EFauteSoap);
  const std::string corps = enveloppe(kNombreMaxParametresSoap * 2);
  std::string reponse;
  AvecClient([&] {
    reponse = EnvoyerBrut(FService->Port(), "POST /svc HTTP/1.1\r\nHost: t\r\nContent-Type: text/xml\r\nConnection: close\r\n"
                                            "Content-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps);
  });
  EXPECT_EQ(reponse.rfind("HTTP/1.1 400", 0), 0u) << reponse.substr(0, 200);
  EXPECT_NE(reponse.find("soap:Client"), std::string::npos);
}

TEST(EnveloppeSoap, ReadsOperationNamespaceAndParameters) {
  const TMessageSoap m = LireEnveloppeSoap(KAppel);
  EXPECT_EQ(m.Operation, u"Echo");
  EXPECT_EQ(m.EspaceNoms, u"urn:quorvel");
  EXPECT_EQ(m.Parametre(u"texte"), u"bonjour & adieu");
  for (const char* mauvais : {"", "<a/>", "<soap:Envelope xmlns:soap=\"x\"><soap:Body/></soap:Envelope>", "<x"})
    EXPECT_THROW(LireEnveloppeSoap(mauvais), EFauteSoap) << mauvais;
}

}  // namespace
}  // namespace webserver::test
