// Connection tokens end to end, through the program and the simulated
// server on the demo school: a parent token logs the demo parent in to the
// parents' space once, the second authentication with it is refused, and a
// token older than 300 s is refused. The workspaces' page service answers a
// SOAP client over loopback on the program's own endpoint: its contract, a
// first page interleaved with the workspace's random text, the "Erreur
// Alea" page, and the journal headings with the release.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Application.h"
#include "core/CryptageInternet.h"
#include "core/DictionnaireExtensions.h"
#include "core/Type_MotDePasseCrypte.h"
#include "linkmanager/PrincipalServeurHttp.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "web/session/EssaiParametresENT_test.h"
#include "web/session/JetonsConnexionENT.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "web/protocol/CryptageParametres.h"
#include "webserver/JournauxHttp.h"
#include "webserver/WebService.h"

namespace tests::route::jetonsent_test {
namespace {

using core::Cardinal;
using core::String;

constexpr int kEspaceParent = 2;
// Stored passwords are upper case, 12 characters at most: this one reads back as it is.
constexpr char16_t kMotDePasseENT[] = u"CLE-ENT-ROUT";
constexpr char16_t kAleaENT[] = u"A1b2C3d4E5f6G7h8";

String Identifiant(Cardinal AJeton) { return u"ConnexionENT&&" + platform::U16(std::to_string(AJeton)); }

class RouteJetonsENT : public TRouteEnProcessus {
 protected:
  RouteJetonsENT() : TRouteEnProcessus("/tmp/route-jetonsent-XXXXXX") {}
  void TearDown() override {
    web::session::TableJetonsConnexionENT().Clear();
    TRouteEnProcessus::TearDown();
  }
  // A token of the demo parent: its number, its text in AClair.
  Cardinal JetonParent(Cardinal AParent, String& AClair) {
    String texte;
    Cardinal n = 0;
    EXPECT_TRUE(
        web::session::CreerJetonUtilisateur(AParent, web::session::TypeUtilisateurInternet::UResponsable, {}, texte, n));
    AClair = web::session::TexteDuJeton(n);
    return n;
  }
};

TEST_F(RouteJetonsENT, AParentTokenLogsInOnceAndAnOldOneNever) {
  const auto demo = ParentDemo();
  ASSERT_NE(demo.Parent, 0u);
  ASSERT_NE(demo.Enfant, 0u);
  String clair;
  const Cardinal jeton = JetonParent(demo.Parent, clair);
  const TAppel premier = Connecter(kEspaceParent, Identifiant(jeton), clair);
  EXPECT_EQ(Acces(premier), u"aucun") << platform::U8(premier.Xml);
  EXPECT_NE(premier.Xml.find(u"Ressource"), String::npos);
  const TAppel second = Connecter(kEspaceParent, Identifiant(jeton), clair);
  EXPECT_EQ(Acces(second), u"1") << platform::U8(second.Xml);
  // A token created 301 s ago.
  const Cardinal vieux = JetonParent(demo.Parent, clair);
  auto& table = web::session::TableJetonsConnexionENT();
  auto contenu = table.Article(vieux)->FContenu;
  contenu.DateDeCreationDuJeton -= 301.0 / 86400;
  ASSERT_TRUE(table.Modifier(table.Article(vieux), contenu));
  const TAppel perime = Connecter(kEspaceParent, Identifiant(vieux), clair);
  EXPECT_EQ(Acces(perime), u"1") << platform::U8(perime.Xml);
  // The password still logs him in.
  EXPECT_EQ(Acces(Connecter(kEspaceParent, demo.Compte.Login, demo.Compte.MotDePasse)), u"aucun");
}

// The program's own ENT endpoint, on a free port of the loopback.
class RouteServicePageENT : public RouteJetonsENT {
 protected:
  void SetUp() override {
    RouteJetonsENT::SetUp();
    if (HasFatalFailure()) return;
    const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IGestionServeurHttp>(
        linkmanager::IGestionServeurHttp::IID);
    ASSERT_TRUE(gestion);
    FService = gestion->GetVlqWebService();
    ASSERT_NE(FService, nullptr);
    if (!web::protocol::ObtenirGestionParametresENT())
      FParametres = std::make_unique<web::session::essai::TParametresENTEssai>();
    auto parametres = web::protocol::ObtenirGestionParametresENT();
    parametres->SetMotDePasseENT(core::ChaineVersMotDePasseCrypte(kMotDePasseENT));
    parametres->SetIPProduit(u"127.0.0.1");
    parametres->SetPortProduit(platform::U16(std::to_string(FBanc->PortHttp())));
    // The program's own journal of the service's exchanges.
    FJournal = FService->FJournal;
    ASSERT_NE(FJournal, nullptr);
    FService->SetPort(0);
    FService->FAdresseIpEntrante = u"127.0.0.1";
    ASSERT_NO_THROW(FService->DemarrerServeur());
  }
  void TearDown() override {
    if (FService) {
      FService->ArreterServeur();
    }
    FParametres.reset();
    RouteJetonsENT::TearDown();
  }
  static std::string Enveloppe(const std::string& AOperation, const String& AIdentifiant,
                               const std::string& AMarquage) {
    return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body><m:" +
           AOperation + " xmlns:m=\"urn:JqSvcWDonnees-PortPage\"><AIdentifiant>" + platform::U8(AIdentifiant) +
           "</AIdentifiant>" + AMarquage + "</m:" + AOperation + "></soap:Body></soap:Envelope>";
  }
  TReponseBrute Soap(const std::string& AOperation, const String& AIdentifiant, const std::string& AMarquage = "") {
    const std::string corps = Enveloppe(AOperation, AIdentifiant, AMarquage);
    TReponseBrute r;
    EXPECT_TRUE(Client([&] {
      r = EnvoyerHttp(FService->Port(),
                      "POST /IJqSvcWPage HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\n"
                      "SOAPAction: \"urn:JqSvcWDonnees-PortPage#" +
                          AOperation + "\"\r\nContent-Length: " + std::to_string(corps.size()) +
                          "\r\nConnection: close\r\n\r\n" + corps);
    }));
    return r;
  }
  // The page and the random text of an answer.
  static std::pair<String, String> Dechiffrer(const TReponseBrute& AReponse) {
    platform::DocumentXml d;
    d.Charger(platform::U16(AReponse.Corps));
    const auto retour = d.Racine().Enfant(u"soap:Body").Enfants().at(0).Enfant(u"return");
    const String clair = core::TCryptageInternet::FluxDecrypteStringWebService(retour.Texte(), kMotDePasseENT);
    std::pair<String, String> r;
    for (size_t i = 0; i < clair.size(); ++i) (i % 2 == 0 ? r.first : r.second) += clair[i];
    return r;
  }
  std::string Journal() const {
    std::ifstream f(FJournal->GetFichierCourant());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  webserver::TVlqWebService* FService = nullptr;
  std::unique_ptr<web::session::essai::TParametresENTEssai> FParametres;
  webserver::TJournalHttpPeriodiqueSimple* FJournal = nullptr;
};

TEST_F(RouteServicePageENT, ASoapClientGetsTheContractAndAParentsFirstPage) {
  TReponseBrute wsdl;
  ASSERT_TRUE(Client([&] {
    wsdl = EnvoyerHttp(FService->Port(), "GET /wsdl HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(FService->Port()) +
                                             "\r\nConnection: close\r\n\r\n");
  }));
  EXPECT_EQ(wsdl.Statut, 200);
  for (const char* attendu : {"IJqSvcWPageservice", "GetPremierePageProfesseur0Request",
                              "soapAction=\"urn:JqSvcWDonnees-PortPage#GetPremierePageParent\""})
    EXPECT_NE(wsdl.Corps.find(attendu), std::string::npos) << attendu;
  EXPECT_NE(wsdl.Corps.find("location=\"http://127.0.0.1:" + std::to_string(FService->Port()) + "/IJqSvcWPage\""),
            std::string::npos);
  // A host that is not a plain name is not written into the contract.
  TReponseBrute injecte;
  ASSERT_TRUE(Client([&] {
    injecte = EnvoyerHttp(FService->Port(), "GET /wsdl HTTP/1.1\r\nHost: h\"/><x y=\"\r\nConnection: close\r\n\r\n");
  }));
  EXPECT_NE(injecte.Corps.find("location=\"http://localhost/IJqSvcWPage\""), std::string::npos) << injecte.Corps;
  EXPECT_EQ(injecte.Corps.find("<x "), std::string::npos);

  // The demo parent, known by his name, first name and a child's national number.
  const auto demo = ParentDemo();
  auto& b = *XiWeb();
  const auto& parent = b.XiResponsable()->Get(demo.Parent);
  // The demo school gives no national numbers: the child gets one in the web server's copy.
  if (b.XiEleve()->Get(demo.Enfant).NumeroNational.empty()) {
    auto eleve = b.XiEleve()->Get(demo.Enfant);
    eleve.NumeroNational = u"070ROUTE00001";
    b.XiEleve()->ModifierArticle(demo.Enfant, eleve);
  }
  const String numeroNational = b.XiEleve()->Get(demo.Enfant).NumeroNational;
  ASSERT_FALSE(numeroNational.empty());
  const String identifiant = String(parent.Nom) + u"%" + String(parent.Prenoms) + u"%" + numeroNational;
  const auto chiffrer = [](const String& ATexte) {
    return core::TCryptageInternet::FluxCrypteStringWebService(ATexte, kMotDePasseENT);
  };
  // The workspace's audience marking, as a structure of the call.
  const std::string marquage =
      "<AMarquageXITI><ID_COLLECTIVITE>11</ID_COLLECTIVITE><ID_PROJET>22</ID_PROJET><ID_ETAB>33</ID_ETAB>"
      "<ID_PLATEFORME>44</ID_PLATEFORME><ID_PERSO>perso</ID_PERSO><ID_PROFIL>55</ID_PROFIL></AMarquageXITI>";
  const TReponseBrute page =
      Soap("GetPremierePageParent", chiffrer(web::protocol::EntrelacerCaracteres(identifiant, kAleaENT)), marquage);
  EXPECT_EQ(page.Statut, 200) << page.Corps;
  const auto [html, alea] = Dechiffrer(page);
  const size_t debut = html.find(u"name = \"ConnexionENT&&");
  ASSERT_NE(debut, String::npos) << platform::U8(html);
  EXPECT_NE(html.find(u"connexionent?espace=parent"), String::npos);
  for (size_t i = 0; i < alea.size(); ++i) ASSERT_EQ(alea[i], kAleaENT[i % 16]) << i;
  // The page's connection text logs the parent in.
  const String texte = html.substr(debut + 8, html.find(u'"', debut + 8) - debut - 8);
  const size_t diese = texte.find(u"##");
  ASSERT_NE(diese, String::npos);
  // The token carries the marking the call gave.
  const core::Cardinal jeton =
      static_cast<core::Cardinal>(std::stoul(platform::U8(texte.substr(texte.find(u"&&") + 2, diese - texte.find(u"&&") - 2))));
  const web::session::TypeMarquageXiti attendu{11, 22, 33, 44, 55, u"perso"};
  EXPECT_EQ(web::session::MarquageXitiDuJeton(jeton), attendu);
  const TAppel connexion = Connecter(kEspaceParent, texte.substr(0, diese), texte.substr(diese + 2));
  EXPECT_EQ(Acces(connexion), u"aucun") << platform::U8(connexion.Xml);

  // A random text that changes after its 16th character.
  String change = web::protocol::EntrelacerCaracteres(identifiant, kAleaENT);
  ASSERT_GT(change.size(), 2u * 16 + 1);
  change[2 * 16 + 1] = change[2 * 16 + 1] == u'x' ? u'y' : u'x';
  const TReponseBrute alea2 = Soap("GetPremierePageParent", chiffrer(change));
  EXPECT_EQ(alea2.Statut, 200);
  EXPECT_EQ(Dechiffrer(alea2).first, u"<HTML><BODY>Erreur dans les aleas. <BR>Connexion impossible.</BODY></HTML>");
  // The full journal is off: nothing was written.
  EXPECT_EQ(Journal().find("Release"), std::string::npos);
}

TEST_F(RouteServicePageENT, WithTheFullJournalEachHeadingEndsWithTheRelease) {
  web::protocol::ObtenirGestionParametresENT()->SetLogTotalWS(true);
  const TReponseBrute r = Soap("GetPremierePageEleve", u"");
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(Dechiffrer(r).first, u"<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>");
  std::istringstream lignes(Journal());
  int entetes = 0;
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.find("--> Entree") == std::string::npos && ligne.find("<-- Sortie") == std::string::npos) continue;
    ++entetes;
    EXPECT_TRUE(ligne.ends_with(" Release : 12.0.0.17")) << ligne;
  }
  EXPECT_EQ(entetes, 2);
}

}  // namespace
}  // namespace tests::route::jetonsent_test
