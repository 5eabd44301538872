#include "web/protocol/TTraitementRequeteEspace.h"

#include <gtest/gtest.h>

#include "core/DictionnaireExtensions.h"
#include "web/protocol/PublicationReglable_test.h"
#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "web/protocol/GenreEspace.h"
#include "web/protocol/ParametresENT.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/FichiersPublies.h"
#include "webserver/HttpNavigateur.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"

namespace web::protocol {
namespace {

using core::String;
using E = TypeGenreEspace;

constexpr const char* kIE55 = "Mozilla/4.0 (compatible; MSIE 5.5; Windows NT 5.0)";
constexpr const char* kFirefox = "Mozilla/5.0 (Windows NT 6.1; rv:10.0) Gecko/20100101 Firefox/10.0";

using web::protocol::test::TPublicationReglable;

// Records which message page was given: the dictionary is empty in tests.
std::vector<String>* GMessages = nullptr;

template <class T>
class TEspion : public T {
 public:
  using T::T;

 protected:
  void PageMessage(webserver::TReponseHttp& AReponse, const char16_t* ACle) override {
    if (GMessages) GMessages->emplace_back(ACle);
    T::PageMessage(AReponse, ACle);
  }
};

struct TReponse {
  int Statut;
  std::string Corps;
  String LigneSuivi;
};

class PagesEspace : public ::testing::Test {
 protected:
  void SetUp() override {
    GMessages = &FMessages;
    THttpNavigateur::InitialisationNavigateurCompatibilite();
    FPublication = TPublicationReglable::Enregistrer();
    for (E e : {E::Espace_Commun, E::Espace_Professeur, E::Espace_Parent, E::Espace_Eleve, E::Mobile_Parent,
                E::Mobile_Professeur})
      FPublication->Publies.Inclure(e);
    FContexte.Client.ModeExclusif = [this] { return FModeExclusif; };
    FContexte.ArretUrgence = [this] { return FArretUrgence; };
    FContexte.ControleNavigateur = [this] { return FControleNavigateur; };
    FContexte.AvecDoctypeMobile = [this] { return FDoctype; };
    FContexte.NomEtablissement = [] { return String(u"Lycée <Hugo> & Fils"); };
    FContexte.TexteDuJeton = [](core::Cardinal n) { return n == 5 ? String(u"ab'\");alert(1)//<x>") : String(); };
    FServeur.FBlackList = &FBlackList;
    Lier();
  }
  void TearDown() override {
    TPublicationReglable::Retirer();
    core::TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
    webserver::_THttpNavigateur::ViderNavigateursCompatibilite();
    GMessages = nullptr;
  }
  // The routes, with the space handlers spied on.
  void Lier() {
    LierPagesEspace(FServeur.Aiguilleur(), FContexte);
    const auto get = webserver::TypeGenreRequeteHttp::GRH_Get;
    FServeur.Aiguilleur().Lier(get, u"/", std::make_shared<TEspion<TTraitementRequetePageCommune>>(FContexte));
    FServeur.Aiguilleur().Lier(get, u"/professeur.html", std::make_shared<TEspion<TTraitementRequeteEspace>>(
                                                             FContexte, E::Espace_Professeur, 1, u"PublierProfesseur"));
  }
  TReponse Get(const std::string& ACible, const char* AUserAgent = kFirefox, const char* ASource = "127.0.0.1") {
    platform::HttpRequete q;
    q.Methode = "GET";
    q.Cible = ACible;
    q.AdressePair = ASource;
    q.PortPair = 40000;
    q.Entetes.push_back({"Host", "127.0.0.1"});
    q.Entetes.push_back({"User-Agent", AUserAgent});
    String suivi;
    FServeur.FSurRequeteTerminee = [&suivi](const webserver::TKxConnexionHttp& c, const webserver::TReponseHttp&) {
      suivi = c.LigneSuivi();
    };
    platform::HttpReponse r;
    FServeur.Traiter(q, r);
    return {r.Statut, r.Corps, suivi};
  }
  core::TRef<TParametresENT> ActiverCAS(bool AAccesDirect) {
    auto p = core::CreerRef<TParametresENT>(core::TRef<core::IPersistanceParametresApplicatif>());
    p->SetActivationCAS(true);
    p->SetAutorisesAccesDirectAuxEspaces(AAccesDirect);
    core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                            static_cast<IGestionParametresENT*>(p.Get()));
    return p;
  }

  platform::BoucleEvenements FBoucle;
  webserver::TKxServeurHttp FServeur{&FBoucle};
  webserver::TBlackListServeurHttp FBlackList;
  core::TRef<TPublicationReglable> FPublication;
  TypeContextePagesEspace FContexte;
  std::vector<String> FMessages;
  bool FModeExclusif = false, FArretUrgence = false, FControleNavigateur = false, FDoctype = false;
};

bool Contient(const std::string& ATexte, const std::string& AMotif) { return ATexte.find(AMotif) != std::string::npos; }

TEST(GenresEspace, HelpersMapKindsAndRanks) {
  EXPECT_EQ(EspaceNonMobile(E::Mobile_Eleve), E::Espace_Eleve);
  EXPECT_EQ(EspaceNonMobile(E::Mobile_Commun), E::Espace_Commun);
  EXPECT_EQ(EspaceNonMobile(E::Espace_Etablissement), E::Espace_Etablissement);
  EXPECT_EQ(EspaceMobileCorrespondant(E::Espace_Parent), E::Mobile_Parent);
  EXPECT_EQ(EspaceMobileCorrespondant(E::Espace_Commun), E::Mobile_Commun);
  EXPECT_EQ(EspaceMobileCorrespondant(E::Espace_Academie), E::Espace_Academie);
  EXPECT_EQ(EspaceDeRang(1), E::Espace_Professeur);
  EXPECT_EQ(EspaceDeRang(2), E::Espace_Etablissement);
  EXPECT_EQ(EspaceDeRang(6), E::Espace_Academie);
  EXPECT_EQ(EspaceDeRang(7), E::Espace_Commun);
  EXPECT_EQ(EspaceDeRang(0), E::Espace_Commun);
  EXPECT_EQ(NombreEspaces(), 6);
  for (int k = 0; k <= 13; ++k)
    EXPECT_EQ(EstEspaceMobile(static_cast<E>(k)), k >= 6 && k <= 9) << k;
  EXPECT_EQ(LibelleEspace(E::Mobile_Parent, true), u"") << "no caption outside the desktop spaces";
  EXPECT_EQ(LibelleEspace(E::Espace_Parent, false), u" ");
}

// A space page is read with GET or HEAD; any other method is refused with
// the methods it takes, never served the page.
TEST_F(PagesEspace, OtherMethodsThanGetAndHeadAre405WithAllow) {
  for (const char* methode : {"GET", "HEAD", "DELETE", "PUT", "OPTIONS", "PATCH"}) {
    for (const char* cible : {"/parent.html", "/professeur.html", "/"}) {
      platform::HttpRequete q;
      q.Methode = methode;
      q.Cible = cible;
      q.AdressePair = "127.0.0.1";
      q.Entetes.push_back({"Host", "127.0.0.1"});
      q.Entetes.push_back({"User-Agent", kFirefox});
      platform::HttpReponse r;
      FServeur.Traiter(q, r);
      const bool lu = std::string_view(methode) == "GET" || std::string_view(methode) == "HEAD";
      EXPECT_EQ(r.Statut, lu ? 200 : 405) << methode << " " << cible;
      const std::string* allow = ChercherEntete(r.Entetes, "Allow");
      EXPECT_EQ(allow ? *allow : std::string(), lu ? "" : "GET, HEAD") << methode << " " << cible;
      if (!lu) EXPECT_FALSE(Contient(r.Corps, "<html")) << methode << " " << cible;
    }
  }
}

TEST_F(PagesEspace, AnIncompatibleBrowserGetsTheListOfItsSystemUnlessFD) {
  FControleNavigateur = true;
  const TReponse parent = Get("/parent.html", kIE55);
  EXPECT_TRUE(Contient(parent.Corps, "Votre navigateur est incompatible avec ce site."));
  EXPECT_FALSE(Contient(parent.Corps, "utilisez un des navigateurs")) << "no rows for the parent space";
  EXPECT_TRUE(Contient(parent.Corps, "parent.html?FD=1"));
  EXPECT_FALSE(Contient(parent.Corps, "le site mobile")) << "IE 5.5 fails the mobile pages too";
  EXPECT_NE(platform::U8(parent.LigneSuivi).find("Navigateur incompatible"), std::string::npos);

  // Opera is listed for the mobile pages only: the desktop page points there.
  const TReponse opera = Get("/parent.html", "Opera/9.80 (Windows NT 6.1; U; fr) Presto/2.2.15 Version/10.00");
  EXPECT_TRUE(Contient(opera.Corps, "Votre navigateur est compatible avec <a href=\"/mobile.parent.html\">le site mobile</a>."));
  FPublication->Publies.Exclure(E::Mobile_Parent);
  EXPECT_FALSE(Contient(Get("/parent.html", "Opera/9.80 (Windows NT 6.1) Version/10.00").Corps, "le site mobile"));

  const TReponse racine = Get("/", kIE55);
  EXPECT_TRUE(Contient(racine.Corps, "utilisez un des navigateurs de la liste ci-dessous :"));
  EXPECT_TRUE(Contient(racine.Corps, "Explorer version 6 et suivantes"));
  EXPECT_FALSE(Contient(racine.Corps, "Camino")) << "only the rows of the browser's own system";
  EXPECT_TRUE(Contient(racine.Corps, "la page d'accueil"));

  EXPECT_TRUE(Contient(Get("/parent.html?FD=1", kIE55).Corps, "Start (2,"));
  EXPECT_TRUE(Contient(Get("/parent.html", kFirefox).Corps, "Start (2,"));
  FControleNavigateur = false;
  EXPECT_TRUE(Contient(Get("/parent.html", kIE55).Corps, "Start (2,"));
}

TEST_F(PagesEspace, TheIncompatiblePageEscapesTheSchoolName) {
  const TReponse r = Get("/navigateurnoncompatible.html", kIE55);
  EXPECT_TRUE(Contient(r.Corps, "Lycée &lt;Hugo&gt; &amp; Fils"));
  EXPECT_FALSE(Contient(r.Corps, "<Hugo>"));
}

TEST_F(PagesEspace, DocumentTypeFollowsTheSpaceAndTheOption) {
  const std::string xhtml = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"";
  const std::string ns = "xmlns=\"http://www.w3.org/1999/xhtml\"";
  const std::string mobile = Get("/mobile.parent.html").Corps;
  EXPECT_EQ(mobile.rfind(xhtml, 0), 0u);
  EXPECT_TRUE(Contient(mobile, "<html lang=\"fr\"\r\n " + ns + ">\r\n"));
  EXPECT_TRUE(Contient(mobile, "width=device-width\" />"));
  const std::string html4 = Get("/professeur.html").Corps;
  EXPECT_EQ(html4.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html lang=\"fr\">\r\n", 0), 0u);
  EXPECT_FALSE(Contient(html4, " />"));
  EXPECT_TRUE(Contient(html4, "var GAvecDoctype=0;"));
  FDoctype = true;
  const std::string bureau = Get("/professeur.html").Corps;
  EXPECT_EQ(bureau.rfind(xhtml, 0), 0u);
  EXPECT_FALSE(Contient(bureau, ns));
  EXPECT_TRUE(Contient(bureau, "content=\"no-cache\" />"));
  EXPECT_TRUE(Contient(bureau, "var GAvecDoctype=1;"));
  EXPECT_TRUE(Contient(bureau, "</html>\r\n"));
}

TEST_F(PagesEspace, WithoutTokenTheStartCallEndsWithZeroAndAnEmptyText) {
  EXPECT_TRUE(Contient(Get("/parent.html").Corps, "onload=\"controlerErreur (); Start (2,false, false,0,0,'')\""));
  EXPECT_TRUE(Contient(Get("/parent.html?jeton=abc").Corps, "Start (2,false, false,0,0,'')"));
}

TEST_F(PagesEspace, ATokenTextReachesOnlyAnAllowedCASRelayEscaped) {
  // Another address: the number, never the text.
  EXPECT_TRUE(Contient(Get("/parent.html?jeton=5").Corps, "Start (2,false, false,0,5,'')"));
  FBlackList.FAdressesProxyCAS.Ajouter(u"127.0.0.1");
  const std::string relais = Get("/parent.html?jeton=5").Corps;
  EXPECT_TRUE(Contient(relais, "Start (2,false, false,0,5,'ab\\u0027\\u0022\\u0029\\u003Balert\\u00281\\u0029//\\u003Cx\\u003E')"))
      << relais;
  EXPECT_TRUE(Contient(Get("/parent.html?jeton=6").Corps, "0,6,'')")) << "an expired token gives nothing";
  EXPECT_TRUE(Contient(Get("/parent.html?jeton=5&mode_CAS=true").Corps, "Start (2,false, false,")) << "CAS is off";
  ActiverCAS(true);
  EXPECT_TRUE(Contient(Get("/parent.html?jeton=5&mode_CAS=true").Corps, "Start (2,false, true,0,5,"));
}

TEST_F(PagesEspace, CASWithoutDirectAccessServesOnlyAnAllowedRelayWithAToken) {
  ActiverCAS(false);
  const TReponse autre = Get("/professeur.html?jeton=5");
  EXPECT_FALSE(Contient(autre.Corps, "Start ("));
  FBlackList.FAdressesProxyCAS.Ajouter(u"127.0.0.1");
  EXPECT_FALSE(Contient(Get("/professeur.html").Corps, "Start (")) << "a relay must send a token";
  EXPECT_TRUE(Contient(Get("/professeur.html?jeton=5").Corps, "Start (1,"));
  EXPECT_EQ(FMessages, (std::vector<String>{u"VlqHttp.Erreur.NonPublie", u"VlqHttp.Erreur.NonPublie"}));
}

TEST_F(PagesEspace, ChecksRefuseInTheirOrder) {
  FArretUrgence = FModeExclusif = true;
  FPublication->Publies.Exclure(E::Espace_Professeur);
  ActiverCAS(false);
  FControleNavigateur = true;
  const std::vector<String> attendus = {u"VlqHttp.Erreur.FichiersModifies", u"VlqHttp.Erreur.ModeExclusif",
                                        u"VlqHttp.Erreur.NonPublie"};
  for (int etape = 0; etape < 3; ++etape) {
    const TReponse r = Get("/professeur.html", kIE55);
    ASSERT_EQ(FMessages.size(), size_t(etape + 1));
    EXPECT_EQ(FMessages.back(), attendus[etape]);
    EXPECT_TRUE(Contient(r.Corps, "<td class=\"titre\">")) << "a message page";
    if (etape == 0) FArretUrgence = false;
    if (etape == 1) FModeExclusif = false;
  }
  FPublication->Publies.Inclure(E::Espace_Professeur);
  EXPECT_TRUE(Contient(Get("/professeur.html", kIE55).Corps, "Votre navigateur est incompatible")) << "before ENT access";
  EXPECT_EQ(FMessages.size(), 3u);
  EXPECT_FALSE(Contient(Get("/professeur.html", kFirefox).Corps, "Start ("));
  EXPECT_EQ(FMessages.back(), u"VlqHttp.Erreur.NonPublie");
}

TEST_F(PagesEspace, TheRootFollowsThePublishedSpaces) {
  const std::string plusieurs = Get("/").Corps;
  EXPECT_TRUE(Contient(plusieurs, "<body class=\"Scroll PageAccueil\" onload=\"ControlerDelimiteurFinUrl (0, false, false)\">"));
  EXPECT_TRUE(Contient(plusieurs, "function ControlerDelimiteurFinUrl(AGenreEspace, AENT)"));
  FPublication->Publies = {};
  FPublication->Publies.Inclure(E::Espace_Commun);
  FPublication->Publies.Inclure(E::Espace_Eleve);
  FPublication->Publies.Inclure(E::Mobile_Eleve);
  EXPECT_EQ(Get("/").Corps, "<html>\r\n<body onload=\"window.location += 'eleve.html'\">\r\n </body>\r\n</html>\r\n");
  FPublication->Publies.Exclure(E::Espace_Eleve);
  Get("/");
  EXPECT_EQ(FMessages, std::vector<String>{u"VlqHttp.Erreur.NonPublie"});
}

TEST_F(PagesEspace, SmallPages) {
  const std::string mobile = Get("/testmobileparent.html").Corps;
  EXPECT_TRUE(Contient(mobile, "<iframe src=\"mobile.parent.html\""));
  EXPECT_TRUE(Contient(mobile, "name=\"EcranPortable\""));
  EXPECT_FALSE(Contient(mobile, "\n"));
  EXPECT_TRUE(Contient(Get("/testmobileprofesseur.html").Corps, "href=\"mobile.professeur.html\""));
  const std::string upload = Get("/PageMicrosoft").Corps;
  EXPECT_TRUE(Contient(upload, "action=\"uploadfichier\" method=\"post\" enctype=\"multipart/form-data\""));
  EXPECT_TRUE(Contient(upload, "name=\"NumeroOrdreCommunication\""));
  for (const char* url : {"/eleve.html", "/entreprise.html", "/academie.html", "/viescolaire.html",
                          "/mobile.eleve.html", "/mobile.professeur.html"})
    EXPECT_NE(Get(url).Statut, 404) << url;
}

TEST_F(PagesEspace, TheHeadListsTheSpacesFilesInRankOrderBeforeTheScriptBlock) {
  auto publier = [this](const char16_t* ANom, int ARang, E AEspace) {
    FServeur.Aiguilleur().AjouterFichierPublie(std::make_unique<webserver::TInfosPublicationFichierEspaces>(
        ANom, u"", 10, u"", ARang, u"", u"true", webserver::TypeGenresEspace({AEspace})));
  };
  publier(u"deux.js", 2, E::Espace_Professeur);
  publier(u"un.js", 1, E::Espace_Professeur);
  publier(u"parent.js", 3, E::Espace_Parent);
  const std::string p = Get("/professeur.html").Corps;
  const size_t un = p.find("src=\"un.js\""), deux = p.find("src=\"deux.js\""), bloc = p.find("var GAvecDoctype=");
  ASSERT_NE(un, std::string::npos) << p;
  EXPECT_LT(un, deux);
  EXPECT_LT(deux, bloc);
  EXPECT_LT(p.find("images/favicon.ico"), un);
  EXPECT_EQ(p.find("parent.js"), std::string::npos);
}

TEST_F(PagesEspace, TheDebugOptionsAddTheirDivisions) {
  EXPECT_FALSE(Contient(Get("/parent.html").Corps, "fenetre_Debug"));
  FContexte.FenetreDebug = [] { return core::Cardinal(1); };
  FContexte.Debug = [] { return true; };
  Lier();
  const std::string p = Get("/parent.html").Corps;
  EXPECT_TRUE(Contient(p, "id=\"fenetre_Debug\""));
  EXPECT_TRUE(Contient(p, "id=\"debug\" class=\"Debug\""));
}

}  // namespace
}  // namespace web::protocol
