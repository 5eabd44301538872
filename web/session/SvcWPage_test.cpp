#include "web/session/SvcWPage.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "core/CryptageInternet.h"
#include "core/Type_MotDePasseCrypte.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "web/session/EssaiParametresENT_test.h"
#include "web/protocol/CryptageParametres.h"

namespace web::session::svcwpage_test {
namespace {

using core::Cardinal;
using core::String;
using core::TCryptageInternet;
using G = web::protocol::TypeGenreRessourceENTSvcW;
namespace b = business::people::essai;

// Stored passwords are upper case, 12 characters at most: this one reads back as it is.
constexpr char16_t kMotDePasseENT[] = u"SECRET-ENT42";
constexpr char16_t kAleaENT[] = u"q1W2e3R4t5Y6u7I8";

// The page builders as the link gives them, reduced to what they receive.
String PageProfesseur(const String& AValeur, const String& AAdresse, const String& APort) {
  return u"[prof|" + AValeur + u"|" + AAdresse + u":" + APort + u"]";
}
String PageParent(const String& AValeur, const String&, const String&) { return u"[parent|" + AValeur + u"]"; }
String PageEleve(const String& AValeur, const String&, const String&) { return u"[eleve|" + AValeur + u"]"; }

struct TReponseDechiffree {
  String Page, Alea;
};
TReponseDechiffree Dechiffrer(const String& AReponse, const String& ACle = kMotDePasseENT) {
  const String clair = TCryptageInternet::FluxDecrypteStringWebService(AReponse, ACle);
  TReponseDechiffree r;
  for (size_t i = 0; i < clair.size(); ++i) (i % 2 == 0 ? r.Page : r.Alea) += clair[i];
  return r;
}

class SvcWPage : public b::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    FParametres.emplace();
    TableJetonsConnexionENT().Clear();
    (*FParametres)->SetMotDePasseENT(core::ChaineVersMotDePasseCrypte(kMotDePasseENT));
    (*FParametres)->SetIPProduit(u"ecole.example");
    (*FParametres)->SetPortProduit(u"8081");
    FEleve = b::Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) {
      e.Nom = u"DURAND";
      e.NumeroNational = u"0123456789ABC";
    });
  }
  void TearDown() override {
    TableJetonsConnexionENT().Clear();
    FParametres.reset();
    TFixtureBase::TearDown();
  }
  // One call through the endpoint's invoker: the "return" part.
  String Appeler(const String& AOperation, const String& AIdentifiant) {
    webserver::TMessageSoap appel, reponse;
    appel.Operation = AOperation;
    appel.Ajouter(u"AIdentifiant", AIdentifiant);
    TVlqSvcWConnexion connexion;
    InvocateurSvcWPage({PageProfesseur, PageParent, PageEleve})(connexion, appel, reponse);
    EXPECT_EQ(reponse.Parametres.size(), 1u);
    return reponse.Parametre(u"return");
  }
  static String Chiffrer(const String& AClair, const String& ACle = kMotDePasseENT) {
    return TCryptageInternet::FluxCrypteStringWebService(AClair, ACle);
  }

  // Registered after the base's set-up, which clears the process's registrations.
  std::optional<essai::TParametresENTEssai> FParametres;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
  Cardinal FEleve = 0;
};

TEST_F(SvcWPage, AStudentGetsHisFramesetWithAFreshTokenUnderTheSameRandomText) {
  const auto r = Dechiffrer(
      Appeler(u"GetPremierePageEleve", Chiffrer(web::protocol::EntrelacerCaracteres(u"0123456789ABCXYZ", kAleaENT))));
  const String prefixe = u"[eleve|ConnexionENT&&";
  ASSERT_EQ(r.Page.rfind(prefixe, 0), 0u) << platform::U8(r.Page);
  const size_t diese = r.Page.find(u"##");
  ASSERT_NE(diese, String::npos);
  const Cardinal jeton =
      static_cast<Cardinal>(std::stoul(platform::U8(r.Page.substr(prefixe.size(), diese - prefixe.size()))));
  EXPECT_EQ(NumeroUtilisateurDuJeton(jeton), FEleve);
  EXPECT_TRUE(JetonDEleve(jeton));
  EXPECT_EQ(r.Page.substr(diese + 2), TexteDuJeton(jeton) + u"]");
  EXPECT_EQ(MarquageXitiDuJeton(jeton), ViderMarquageXiti());
  // The random text comes back, repeated over the whole page (the identifier,
  // cut to 13 characters for the search, carried all 16 of it).
  ASSERT_EQ(r.Alea.size(), r.Page.size());
  for (size_t i = 0; i < r.Alea.size(); ++i) ASSERT_EQ(r.Alea[i], kAleaENT[i % 16]) << i;
}

TEST_F(SvcWPage, EveryErrorIsAnEncipheredPageNeverAFault) {
  String changeant = web::protocol::EntrelacerCaracteres(u"0123456789ABCXYZW", kAleaENT);
  ASSERT_GT(changeant.size(), 2u * 16 + 1);
  changeant[2 * 16 + 1] = u'#';  // the random text changes after its 16th character
  const struct {
    const char16_t* Operation;
    String Identifiant;
    const char16_t* Page;
  } cas[] = {
      {u"GetPremierePageEleve", Chiffrer(changeant), u"[eleve|Erreur Alea]"},
      {u"GetPremierePageEleve", Chiffrer(web::protocol::EntrelacerCaracteres(u"0123456789ABC", kAleaENT), u"autre"),
       u"[eleve|Erreur Identification Eleve]"},
      {u"GetPremierePageEleve", u"pas chiffr\u00E9", u"[eleve|Erreur Identification Eleve]"},
      {u"GetPremierePageEleve", u"", u"[eleve|Erreur Identification Eleve]"},
      {u"GetPremierePageProfesseur", Chiffrer(web::protocol::EntrelacerCaracteres(u"INCONNU", kAleaENT)),
       u"[prof|Erreur Identifiant Professeur|ecole.example:8081]"},
      {u"GetPremierePageParent", Chiffrer(web::protocol::EntrelacerCaracteres(u"MARTIN%Anne%X", kAleaENT)),
       u"[parent|Erreur Identification Responsable]"},
  };
  for (const auto& c : cas) {
    String reponse;
    ASSERT_NO_THROW(reponse = Appeler(c.Operation, c.Identifiant));
    const auto r = Dechiffrer(reponse);
    EXPECT_EQ(r.Page, c.Page) << platform::U8(c.Page);
    EXPECT_EQ(r.Alea.size(), r.Page.size());
  }
  // Without any random text read, the answer's is 16 letters and digits of its own.
  const auto propre = Dechiffrer(Appeler(u"GetPremierePageEleve", u""));
  ASSERT_GT(propre.Alea.size(), 16u);
  EXPECT_EQ(
      propre.Alea.substr(0, 16).find_first_not_of(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
      String::npos);
  for (size_t i = 16; i < propre.Alea.size(); ++i) ASSERT_EQ(propre.Alea[i], propre.Alea[i % 16]) << i;
  EXPECT_EQ(TableJetonsConnexionENT().NombreArticles(), 0u);
  // Another operation is not this service's.
  EXPECT_THROW(Appeler(u"GetPremierePageAutre", u""), webserver::EFauteSoap);
}

TEST_F(SvcWPage, AnUnpublishedResourceAnswersThePublicationErrorWhateverTheIdentifier) {
  (*FParametres)->SetPublicationRessourceENT(G::GRE_Eleve, false);
  for (const String& identifiant : {Chiffrer(web::protocol::EntrelacerCaracteres(u"0123456789ABC", kAleaENT)), String(u"")})
    EXPECT_EQ(Dechiffrer(Appeler(u"GetPremierePageEleve", identifiant)).Page, u"[eleve|Erreur Publication]");
  EXPECT_EQ(TableJetonsConnexionENT().NombreArticles(), 0u);
}

TEST_F(SvcWPage, TheConnectionGivesTheReleaseAndJournalsOnlyWhenTheSettingAsks) {
  TVlqSvcWConnexion connexion;
  EXPECT_EQ(connexion.GetVersion(), u"12.0.0.17");
  const String entete = connexion.EnteteJournal(true, 0);
  EXPECT_TRUE(entete.ends_with(u" Release : 12.0.0.17")) << platform::U8(entete);
  EXPECT_FALSE(connexion.DoitEtreLogger());
  (*FParametres)->SetLogTotalWS(true);
  EXPECT_TRUE(connexion.DoitEtreLogger());
}

TEST_F(SvcWPage, TheContractNamesTheServiceItsMessagesAndItsActions) {
  platform::DocumentXml d;
  ASSERT_TRUE(d.Charger(DocumentWSDLSvcWPage(u"http://hote:8080")).Ok);
  const auto racine = d.Racine();
  EXPECT_EQ(racine.AttributOu(u"name", u""), u"IJqSvcWPageservice");
  EXPECT_EQ(racine.AttributOu(u"targetNamespace", u""), kEspaceNomsSvcWPage);
  std::vector<String> messages;
  for (const auto& m : racine.Enfants(u"message")) messages.push_back(m.AttributOu(u"name", u""));
  EXPECT_EQ(messages, (std::vector<String>{u"GetPremierePageProfesseur0Request", u"GetPremierePageProfesseur0Response",
                                           u"GetPremierePageParent1Request", u"GetPremierePageParent1Response",
                                           u"GetPremierePageEleve2Request", u"GetPremierePageEleve2Response"}));
  const auto liaison = racine.Enfant(u"binding");
  EXPECT_EQ(liaison.AttributOu(u"name", u""), u"IJqSvcWPagebinding");
  std::vector<String> actions;
  for (const auto& o : liaison.Enfants(u"operation"))
    actions.push_back(o.Enfant(u"soap:operation").AttributOu(u"soapAction", u""));
  EXPECT_EQ(actions, (std::vector<String>{u"urn:JqSvcWDonnees-PortPage#GetPremierePageProfesseur",
                                          u"urn:JqSvcWDonnees-PortPage#GetPremierePageParent",
                                          u"urn:JqSvcWDonnees-PortPage#GetPremierePageEleve"}));
  const auto schema = racine.Enfant(u"types").Enfant(u"xs:schema");
  EXPECT_EQ(schema.AttributOu(u"targetNamespace", u""), kEspaceNomsSvcWPage);
  std::vector<String> champs;
  for (const auto& e : schema.Enfant(u"xs:complexType").Enfant(u"xs:all").Enfants())
    champs.push_back(e.AttributOu(u"name", u"") + u":" + e.AttributOu(u"type", u""));
  EXPECT_EQ(champs, (std::vector<String>{u"ID_COLLECTIVITE:xs:int", u"ID_PROJET:xs:int", u"ID_ETAB:xs:int",
                                         u"ID_PLATEFORME:xs:int", u"ID_PERSO:xs:string", u"ID_PROFIL:xs:int"}));
  EXPECT_EQ(racine.Enfant(u"service").Enfant(u"port").Enfant(u"soap:address").AttributOu(u"location", u""),
            u"http://hote:8080/IJqSvcWPage");
}

TEST_F(SvcWPage, TheMarkingMapsFieldByField) {
  TParametresMarquageXITI p;
  p.ID_COLLECTIVITE = 1;
  p.ID_PROJET = 2;
  p.ID_ETAB = 3;
  p.ID_PLATEFORME = 4;
  p.ID_PERSO = u"cinq";
  p.ID_PROFIL = 6;
  EXPECT_EQ(p.VersMarquage(), (TypeMarquageXiti{1, 2, 3, 4, 6, u"cinq"}));
  const auto service = core::CreerRef<IJqSvcWPageImpl>(TypePagesENT{PageProfesseur, PageParent, PageEleve});
  const String page = Dechiffrer(service->GetPremierePageEleve(
                                     Chiffrer(web::protocol::EntrelacerCaracteres(u"0123456789ABC", kAleaENT)), &p))
                          .Page;
  const size_t diese = page.find(u"##");
  ASSERT_NE(diese, String::npos) << platform::U8(page);
  const String prefixe = u"[eleve|ConnexionENT&&";
  const Cardinal jeton =
      static_cast<Cardinal>(std::stoul(platform::U8(page.substr(prefixe.size(), diese - prefixe.size()))));
  EXPECT_EQ(MarquageXitiDuJeton(jeton), p.VersMarquage());
}

}  // namespace
}  // namespace web::session::svcwpage_test
