// Single sign-on through the program as README's run command starts it, set
// up by its settings file alone: CAS on, direct access to the spaces off,
// one relay address, the ENT web service on. Everyone is on loopback, each
// from an address of its own: the CAS relay from 127.0.0.2 (the settings'
// only relay), a browser from 127.0.0.3 (neither relay nor privileged), and
// 127.0.0.1, the data folder's one privileged address. The relay asks a
// token for a demo user and fetches the relayed space page; the browser logs
// in with what that page gave it, straight to the program or through the
// relay; an ENT portal, from the address the settings give it (127.0.0.1),
// asks the ENT web service for a first page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/CryptageInternet.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/lien/BancLien.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"
#include "web/protocol/CryptageParametres.h"
#include "web/session/RelaisCASEssai_test.h"

namespace tests::route::route_authentification_unique_test {
namespace {

namespace fs = std::filesystem;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

constexpr char kRelais[] = "127.0.0.2";
constexpr char kNavigateur[] = "127.0.0.3";
constexpr char kPrivilegiee[] = "127.0.0.1";
constexpr char kAutre[] = "127.0.0.4";
// Stored keys read back upper case, 12 characters at most: these as they are.
constexpr char16_t kCleCAS[] = u"CLE-CAS-ROUT";
constexpr char16_t kCleENT[] = u"CLE-ENT-ROUT";
constexpr char16_t kAleaENT[] = u"A1b2C3d4E5f6G7h8";
constexpr int kEspaceProfesseur = 1;
constexpr int kEspaceParent = 2;

// A key as the settings store it.
std::string Hexa(const char16_t* ACle) {
  return platform::U8(core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(ACle)));
}

String Parametres(int AEspace) {
  return u"<FonctionParametres><Espace G=\"" + Texte(static_cast<uint64_t>(AEspace)) + u"\"/></FonctionParametres>";
}

std::string PageDEspace(int AEspace) { return AEspace == kEspaceParent ? "/parent.html" : "/professeur.html"; }

// The number and the text the relayed space page hands its script:
// "Start (genre,false, true,0,number,'text')".
struct TPageRelayee {
  int Statut = 0;
  String Corps;
  Cardinal Jeton = 0;
  String Texte;
};
TPageRelayee LirePage(const TReponseBrute& AReponse) {
  TPageRelayee r;
  r.Statut = AReponse.Statut;
  r.Corps = platform::U16(AReponse.Corps);
  const String debut = u"controlerErreur (); Start (";
  const size_t p = r.Corps.find(debut);
  if (p == String::npos) return r;
  const size_t fin = r.Corps.find(u"')\"", p);
  const String arguments = r.Corps.substr(p + debut.size(), fin - p - debut.size());
  const size_t quote = arguments.find(u",'");
  if (quote == String::npos || quote == 0) return r;
  const size_t virgule = arguments.rfind(u',', quote - 1);
  if (virgule == String::npos) return r;
  r.Jeton = static_cast<Cardinal>(std::stoul(platform::U8(arguments.substr(virgule + 1, quote - virgule - 1))));
  r.Texte = arguments.substr(quote + 2);
  return r;
}

class RouteAuthentificationUnique : public TRouteProgramme {
 protected:
  void PreparerDonnees(const fs::path& ADonnees) override {
    std::ofstream(ADonnees / "AdressesPrivilegiees.txt") << kPrivilegiee << "\n";
  }
  std::string SectionsParametres() const override {
    return "<PARAMETRESENT><AVECCAS><ACTIVATION>1</ACTIVATION><ACCESDIRECTAUXESPACES>0</ACCESDIRECTAUXESPACES>"
           "<MOTDEPASSE>" +
           Hexa(kCleCAS) + "</MOTDEPASSE><IPSAUTORISEES><IP>" + kRelais +
           "</IP></IPSAUTORISEES></AVECCAS><SANSCAS><ACTIVATION>1</ACTIVATION><WEBSERVICE><ADRESSEPRIVE><PORT>" +
           std::to_string(FPortENT) + "</PORT></ADRESSEPRIVE></WEBSERVICE><MOTDEPASSE>" + Hexa(kCleENT) +
           "</MOTDEPASSE><PUBLIERELEVEWS>0</PUBLIERELEVEWS><IPSAUTORISEES>" + kPrivilegiee +
           "</IPSAUTORISEES></SANSCAS></PARAMETRESENT>";
  }
  void SetUp() override {
    TRouteProgramme::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    FRelais.MotDePasse = kCleCAS;
  }
  model::queries::TBaseXiVlq& BaseServeur() const { return FBanc->Serveur().Base(); }

  // The demo user of a space: his row's Ident, the same in both bases.
  Cardinal IdentDemo(int AEspace) const {
    auto& b = BaseServeur();
    if (AEspace == kEspaceParent) {
      const Cardinal n = b.RequetesAuthentifiant()->NumeroResponsableDeLogin(
          core::ChaineVersLoginCrypte(FBanc->Compte("parent").Login));
      return n ? b.XiResponsable()->NumeroEnIdent(n) : 0;
    }
    core::TypeMotDePasseCrypte m;
    const Cardinal n = b.RequetesAuthentifiant()->NumeroProfesseurDeLogin(
        core::ChaineVersLoginCrypte(FBanc->Compte("professeur").Login), false, m);
    return n ? b.XiProfesseur()->NumeroEnIdent(n) : 0;
  }

  // The relay's token request from ASource: the token's number, 0 when
  // refused; ACode: the refusal's error code, -1 for none.
  Cardinal DemanderJeton(const char* ASource, int AEspace, Cardinal AIdent, int* ACode = nullptr) {
    const TReponseBrute r =
        Post(Port(), "/appelProxyCAS", {{"ParametresProxyCAS", FRelais.Frame(AEspace, AIdent)}}, "", ASource);
    platform::DocumentXml refus;
    if (ACode)
      *ACode = refus.Charger(platform::U16(r.Corps)).Ok && !refus.Racine().Enfant(u"CodeErreur").EstNul()
                   ? std::stoi(platform::U8(refus.Racine().Enfant(u"CodeErreur").AttributOu(u"G", u"-1")))
                   : -1;
    platform::DocumentXml d;
    if (!d.Charger(FRelais.LireJeton(platform::U16(r.Corps))).Ok || d.Racine().Nom() != u"CAS_FrameReponse") return 0;
    return static_cast<Cardinal>(std::stoul(platform::U8(d.Racine().Enfant(u"NumeroJeton").Texte())));
  }

  // A login with the number and text of a token, straight from the browser
  // or through the relay; the refusal of the authentication ("" for none)
  // and the holidays page read after it.
  struct TConnexion {
    String Acces;
    TAppel Page;
  };
  TConnexion ConnexionJeton(int AEspace, bool ARelayee, Cardinal AJeton, const String& ATexte) {
    TNavigateur n(Port(), AEspace);
    n.SetSource(ARelayee ? kRelais : kNavigateur);
    if (ARelayee) n.SetRelaisCAS(u"ticket-cas", kCleCAS);
    n.Appeler(u"FonctionParametres", Parametres(AEspace));
    String challenge;
    // Through the relay the number alone names the token.
    n.Identifier(ARelayee ? Texte(AJeton) : u"ConnexionENT&&" + Texte(AJeton), challenge);
    TConnexion r;
    r.Acces = Attribut(n.Authentifier(challenge, ATexte).Xml, u"Acces", u"G");
    if (!n.Cle().empty()) r.Page = n.Appeler(u"PageVacances", u"<PageVacances/>");
    return r;
  }
  String ConnexionMotDePasse(const char* ASource, int AEspace, const TCompteDemo& ACompte) {
    TNavigateur n(Port(), AEspace);
    n.SetSource(ASource);
    n.Appeler(u"FonctionParametres", Parametres(AEspace));
    String challenge;
    n.Identifier(ACompte.Login, challenge);
    const TAppel a = n.Authentifier(challenge, ACompte.MotDePasse);
    return n.Cle().empty() ? Attribut(a.Xml, u"Acces", u"G") : String();
  }

  // The ENT web service's first page, deciphered, for an identifier
  // interleaved with the portal's random text (AAlterer: that text changes
  // after its 16th character), asked from ASource; AStatut: the HTTP status.
  String PremierePage(const std::string& AOperation, const String& AIdentifiant, bool AAlterer = false,
                      const std::string& ASource = "", int* AStatut = nullptr) {
    String entrelace = web::protocol::EntrelacerCaracteres(AIdentifiant, kAleaENT);
    if (AAlterer) entrelace[2 * 16 + 1] = entrelace[2 * 16 + 1] == u'x' ? u'y' : u'x';
    const std::string corps =
        "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<m:" +
        AOperation + " xmlns:m=\"urn:JqSvcWDonnees-PortPage\"><AIdentifiant>" +
        platform::U8(core::TCryptageInternet::FluxCrypteStringWebService(entrelace, kCleENT)) +
        "</AIdentifiant></m:" + AOperation + "></soap:Body></soap:Envelope>";
    const TReponseBrute r =
        EnvoyerHttp(FPortENT,
                    "POST /IJqSvcWPage HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\nSOAPAction: "
                    "\"urn:JqSvcWDonnees-PortPage#" +
                        AOperation + "\"\r\nContent-Length: " + std::to_string(corps.size()) +
                        "\r\nConnection: close\r\n\r\n" + corps,
                    ASource);
    if (AStatut) *AStatut = r.Statut;
    platform::DocumentXml d;
    if (r.Statut != 200 || !d.Charger(platform::U16(r.Corps)).Ok) return {};
    const auto corpsSoap = d.Racine().Enfant(u"soap:Body").Enfants();
    if (corpsSoap.empty()) return {};
    const String clair =
        core::TCryptageInternet::FluxDecrypteStringWebService(corpsSoap.front().Enfant(u"return").Texte(), kCleENT);
    String page;
    for (size_t i = 0; i < clair.size(); i += 2) page += clair[i];
    return page;
  }

  uint16_t FPortENT = tests::lien::PortLibre();
  web::session::essai::TRelaisCASEssai FRelais;
};

TEST_F(RouteAuthentificationUnique, ABrowserLogsInWithWhatTheRelayedPageGaveItByBothRoads) {
  const struct {
    int Espace;
    bool Relayee;
  } kCas[] = {{kEspaceProfesseur, false}, {kEspaceProfesseur, true}, {kEspaceParent, false}, {kEspaceParent, true}};
  for (const auto& c : kCas) {
    SCOPED_TRACE(testing::Message() << "space " << c.Espace << (c.Relayee ? " through the relay" : " straight"));
    const Cardinal ident = IdentDemo(c.Espace);
    ASSERT_NE(ident, 0u);
    Cardinal jeton = 0;
    TPageRelayee page, pageAuNavigateur;
    TConnexion connexion;
    ASSERT_TRUE(FBanc->Client([&] {
      jeton = DemanderJeton(kRelais, c.Espace, ident);
      if (jeton == 0) return;
      const std::string chemin = PageDEspace(c.Espace) + "?jeton=" + std::to_string(jeton) + "&mode_CAS=1";
      // The same page asked by the browser itself: direct access is off.
      pageAuNavigateur = LirePage(Get(Port(), chemin, kNavigateur));
      page = LirePage(Get(Port(), chemin, kRelais));
      connexion = ConnexionJeton(c.Espace, c.Relayee, page.Jeton, page.Texte);
    }));
    ASSERT_NE(jeton, 0u);
    EXPECT_EQ(page.Statut, 200);
    EXPECT_EQ(page.Jeton, jeton) << platform::U8(page.Corps);
    EXPECT_EQ(page.Texte.size(), 16u) << platform::U8(page.Corps);
    EXPECT_EQ(pageAuNavigateur.Jeton, 0u);
    EXPECT_NE(pageAuNavigateur.Corps.find(u"Espace non accessible"), String::npos)
        << platform::U8(pageAuNavigateur.Corps);
    EXPECT_EQ(connexion.Acces, u"");
    EXPECT_EQ(connexion.Page.Erreur, -1);
    EXPECT_NE(connexion.Page.Xml.find(u"<PageVacances"), String::npos) << platform::U8(connexion.Page.Brut);
  }
  // The journal of the relay's calls names the space of each token.
  ASSERT_TRUE(FBanc->ArreterServeurWeb());
  const std::string journal = FBanc->Journal("SSO");
  for (const char* ligne : {"Demande Jeton Professeurs - ", "Demande Jeton Parents - "})
    EXPECT_NE(journal.find(ligne), std::string::npos) << ligne << "\n" << journal;
}

TEST_F(RouteAuthentificationUnique, APasswordOpensASpaceWhoseDirectAccessIsOffFromAPrivilegedAddressOnly) {
  const struct {
    const char* Source;
    int Espace;
    const char* Compte;
    const char16_t* Acces;
  } kCas[] = {{kNavigateur, kEspaceParent, "parent", u"1"},
              {kNavigateur, kEspaceProfesseur, "professeur", u"1"},
              {kPrivilegiee, kEspaceParent, "parent", u""}};
  for (const auto& c : kCas) {
    SCOPED_TRACE(testing::Message() << c.Source << " " << c.Compte);
    const TCompteDemo compte = FBanc->Compte(c.Compte);
    ASSERT_FALSE(compte.Login.empty());
    String acces = u"?";
    ASSERT_TRUE(FBanc->Client([&] { acces = ConnexionMotDePasse(c.Source, c.Espace, compte); }));
    EXPECT_EQ(acces, c.Acces);
  }
}

TEST_F(RouteAuthentificationUnique, TheSettingsAloneLetTheRelayIn) {
  ASSERT_FALSE(fs::exists(FDossier / "donnees" / "AdressesProxyCASAutorisees.txt"));
  const Cardinal ident = IdentDemo(kEspaceParent);
  ASSERT_NE(ident, 0u);
  Cardinal autre = 0, relais = 0;
  int code = -1;
  ASSERT_TRUE(FBanc->Client([&] {
    autre = DemanderJeton(kAutre, kEspaceParent, ident, &code);
    relais = DemanderJeton(kRelais, kEspaceParent, ident);
  }));
  EXPECT_EQ(autre, 0u);
  EXPECT_EQ(code, 1) << "an address that is no relay";
  EXPECT_NE(relais, 0u);
}

TEST_F(RouteAuthentificationUnique, AnEntPortalGetsATokenFromTheWebServiceAndTheBrowserLogsInWithIt) {
  EXPECT_NE(FBanc->Journal("TraceApplication")
                .find("D\xC3\xA9marrage du ServiceWeb pour L'ENT sur le port \"" + std::to_string(FPortENT) + "\""),
            std::string::npos);
  // The demo parent, known by his name and a child's national number, which
  // another client gives the child.
  auto& b = BaseServeur();
  const Cardinal parent =
      b.RequetesAuthentifiant()->NumeroResponsableDeLogin(core::ChaineVersLoginCrypte(FBanc->Compte("parent").Login));
  ASSERT_NE(parent, 0u);
  Cardinal enfant = 0;
  for (const Cardinal n : b.XiRelationEleveResponsable()->NumerosArticles()) {
    const auto& l = b.XiRelationEleveResponsable()->Get(n);
    if (l.NumeroResponsable == parent && l.AccesEspaceParents) enfant = l.NumeroEleve;
  }
  ASSERT_NE(enfant, 0u);
  std::string erreur;
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] {
        auto eleve = b.XiEleve()->Get(enfant);
        eleve.NumeroNational = u"070ROUTE00001";
        b.XiEleve()->ModifierCS(enfant, eleve);
      },
      erreur))
      << erreur;
  const auto& responsable = b.XiResponsable()->Get(parent);
  const String identifiant = String(responsable.Nom) + u"%" + String(responsable.Prenoms) + u"%070ROUTE00001";

  String page, alea, publication;
  int statutAutre = 0;
  TConnexion connexion;
  ASSERT_TRUE(FBanc->Client([&] {
    // Until the web server has the number.
    for (int essai = 0; essai < 100 && page.find(u"ConnexionENT&&") == String::npos; ++essai) {
      if (essai) std::this_thread::sleep_for(200ms);
      page = PremierePage("GetPremierePageParent", identifiant);
    }
    alea = PremierePage("GetPremierePageParent", identifiant, true);
    publication = PremierePage("GetPremierePageEleve", u"070ROUTE00001");
    // The settings name the portal's address: another one is not answered.
    PremierePage("GetPremierePageParent", identifiant, false, kAutre, &statutAutre);
    const size_t debut = page.find(u"name = \"ConnexionENT&&");
    if (debut == String::npos) return;
    const String texte = page.substr(debut + 8, page.find(u'"', debut + 8) - debut - 8);
    const size_t diese = texte.find(u"##");
    if (diese == String::npos) return;
    connexion = ConnexionJeton(kEspaceParent, false,
                               static_cast<Cardinal>(std::stoul(platform::U8(texte.substr(14, diese - 14)))),
                               texte.substr(diese + 2));
  }));
  ASSERT_NE(page.find(u"name = \"ConnexionENT&&"), String::npos) << platform::U8(page);
  EXPECT_NE(page.find(u"connexionent?espace=parent"), String::npos);
  EXPECT_EQ(connexion.Acces, u"");
  EXPECT_NE(connexion.Page.Xml.find(u"<PageVacances"), String::npos) << platform::U8(connexion.Page.Brut);
  EXPECT_EQ(alea, u"<HTML><BODY>Erreur dans les aleas. <BR>Connexion impossible.</BODY></HTML>");
  EXPECT_EQ(publication, u"<HTML><BODY>Erreur pas de publication. <BR>Connexion impossible.</BODY></HTML>");
  EXPECT_EQ(statutAutre, 403);
}

}  // namespace
}  // namespace tests::route::route_authentification_unique_test
