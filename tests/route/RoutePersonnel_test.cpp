// The demo school's staff member on the whole road: the web server program,
// fed by the simulated database server with the demo school it generated,
// lets the `personnel` account of the credentials file into the school-life
// space, and that login reaches the database server as the staff member's
// connection.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <chrono>
#include <optional>
#include <string_view>

#include "core/Type_LoginCrypte.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_Personnel.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "services/product/ServicesServeurWeb.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteProgramme.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route::route_personnel_test {
namespace {

namespace fs = std::filesystem;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

constexpr int kEspaceVieScolaire = 13;
constexpr char16_t kParametres[] = u"<FonctionParametres><Espace G=\"13\"/></FonctionParametres>";

class RoutePersonnel : public TRouteProgramme {
 protected:
  RoutePersonnel() : TRouteProgramme("/tmp/route-pers-XXXXXX") {}
  void SetUp() override {
    TRouteProgramme::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Personnel = FBanc->Compte("personnel");
    ASSERT_FALSE(Personnel.Login.empty()) << "the credentials file has no personnel line";
  }
  // A failure shows what the program journalled of its inputs and its link,
  // written once it has stopped.
  void TearDown() override {
    if (FBanc && HasFailure() && FBanc->ArreterServeurWeb())
      std::fprintf(stderr, "--- Saisie\n%s\n--- TraceApplication\n%s\n--- sortie\n%s\n", FBanc->Journal("Saisie").c_str(),
                   FBanc->Journal("TraceApplication").c_str(), FBanc->SortieProgramme().c_str());
    TRouteProgramme::TearDown();
  }

  static platform::DocumentXml Document(const String& AXml) {
    platform::DocumentXml d;
    d.Charger(AXml);
    return d;
  }
  // The refusal of an answer, "aucun" when it lets the user in.
  static String Acces(const TAppel& A) {
    // The document outlives the node read from it.
    const platform::DocumentXml d = Document(A.Xml);
    const auto a = d.Racine().Enfant(u"Acces");
    return a.EstNul() ? String(u"aucun") : a.AttributOu(u"G", u"");
  }
  model::queries::TBaseXiVlq& BaseServeur() const { return FBanc->Serveur().Base(); }
  // The inputs waiting in the program's ring, as its test page counts them;
  // none when the page does not read.
  std::optional<unsigned> SaisiesEnAttente() {
    TReponseBrute page;
    if (!FBanc->Client([&] { page = Get(FBanc->PortHttp(), "/Test.html"); })) return std::nullopt;
    constexpr std::string_view kDate = "<u>Date du ServeurHTTP</u> :<br><br>", kFin = "<br><br>";
    const size_t date = page.Corps.find(kDate);
    if (page.Statut != 200 || date == std::string::npos) return std::nullopt;
    const size_t debut = page.Corps.find(kFin, date + kDate.size());
    if (debut == std::string::npos) return std::nullopt;
    const char* premier = page.Corps.data() + debut + kFin.size();
    const char* dernier = page.Corps.data() + page.Corps.size();
    unsigned n = 0;
    const auto [fin, erreur] = std::from_chars(premier, dernier, n);
    if (erreur != std::errc() || !std::string_view(fin, dernier).starts_with(kFin)) return std::nullopt;
    return n;
  }

  TCompteDemo Personnel;
};

TEST_F(RoutePersonnel, TheDemoStaffMemberLogsInToTheSchoolLifeSpace) {
  // What the server's base holds for him: a profile that allows web entry.
  auto* personnels = BaseServeur().XiPersonnel();
  const Cardinal numero = personnels->NumeroArticleParLogin(core::ChaineVersLoginCrypte(Personnel.Login));
  ASSERT_NE(numero, 0u) << "the personnel line names no staff member of the base";
  const Cardinal profil = personnels->Get(numero).NumeroAutorisation;
  auto* profils = BaseServeur().XiAutorisationPersonnel();
  if (profils->Existe(profil))
    EXPECT_TRUE(profils->Get(profil).Autorisations[model::shared::TypeModeConnectionPersonnel::MCP_Net].SaisieAutorisee);
  else
    ADD_FAILURE() << "the staff member has no rights profile";

  TReponseBrute page;
  TAppel parametres, faux, bon;
  String cle;
  ASSERT_TRUE(FBanc->Client([&] {
    page = Get(FBanc->PortHttp(), "/viescolaire.html");
    String challenge;
    TNavigateur autre(FBanc->PortHttp(), kEspaceVieScolaire);
    autre.Appeler(u"FonctionParametres", kParametres);
    autre.Identifier(Personnel.Login, challenge);
    faux = autre.Authentifier(challenge, Personnel.MotDePasse + u"x");
    TNavigateur n(FBanc->PortHttp(), kEspaceVieScolaire);
    parametres = n.Appeler(u"FonctionParametres", kParametres);
    n.Identifier(Personnel.Login, challenge);
    bon = n.Authentifier(challenge, Personnel.MotDePasse);
    cle = n.Cle();
  }));

  EXPECT_EQ(page.Statut, 200);
  EXPECT_NE(page.Corps.find("Start (13,"), std::string::npos);
  EXPECT_EQ(Document(parametres.Xml).Racine().Nom(), u"FonctionParametresReponse") << platform::U8(parametres.Xml);
  // A wrong password is refused as such, not as entry forbidden.
  EXPECT_EQ(Acces(faux), u"1") << platform::U8(faux.Xml);
  // The right one lets him in, with his session key and his own resource.
  ASSERT_EQ(Acces(bon), u"aucun") << platform::U8(bon.Xml);
  EXPECT_EQ(cle.size(), 16u);
  const auto d = Document(bon.Xml);
  const auto ressource = d.Racine().Enfant(u"Ressource");
  ASSERT_FALSE(ressource.EstNul()) << platform::U8(bon.Xml);
  EXPECT_FALSE(ressource.Enfant(u"Ressource").Enfant(u"Autorisations").EstNul()) << platform::U8(bon.Xml);

  // The login reaches the database server as one input of the school-life space.
  const auto& saisies = FBanc->Serveur().Saisies().Saisies();
  ASSERT_TRUE(FBanc->Attendre([&] { return !saisies.empty(); }, 30s));
  // An input leaves the ring once the server has taken it: with the ring
  // empty, every input the login wrote has reached the server.
  std::optional<unsigned> enAttente;
  for (const auto fin = std::chrono::steady_clock::now() + 30s;
       enAttente != 0u && std::chrono::steady_clock::now() < fin;)
    enAttente = SaisiesEnAttente();
  ASSERT_EQ(enAttente, 0u) << "the program's ring never emptied";
  ASSERT_EQ(saisies.size(), 1u);
  const auto entree = Document(saisies[0].XML);
  const auto espaces = entree.Racine().Enfants(u"Espace");
  ASSERT_EQ(espaces.size(), 1u) << platform::U8(saisies[0].XML);
  EXPECT_EQ(espaces[0].AttributOu(u"G", u""), u"13");
  EXPECT_EQ(saisies[0].XML.find(Personnel.MotDePasse), String::npos);
}

}  // namespace
}  // namespace tests::route::route_personnel_test
