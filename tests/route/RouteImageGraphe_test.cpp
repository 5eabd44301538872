// The result-graph image end to end: the demo parent logs in to the program
// run against the simulated database server and the demo school, and asks
// over loopback for his child's radar and histogram at the address a page
// links to (the image's path secured with his session).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "web/pages/LecturePublication.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "platform/Png.h"
#include "platform/Texte.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/graphs/EssaiPdf_test.h"
#include "print/image/TraitementRequeteFichierImage.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::route::route_image_graphe_test {

using core::Cardinal;
using core::String;
using O = model::shared::TypeGenreOngletInternet;

constexpr int kEspaceParent = 2;
// The reference answer, regenerated with QUORVEL_REGENERER_IMAGE_GRAPHE=1.
constexpr const char* kReference = "/tests/route/fixtures/RadarEnfantDemo.png";

class RouteImageGraphe : public TRouteEnProcessus {
 protected:
  RouteImageGraphe() : TRouteEnProcessus("/tmp/route-image-XXXXXX") {}
  // The demo school of a fixed day, so that its grades and the reference stay.
  void PreparerDossierServeur(const std::filesystem::path& ADossier) override {
    std::filesystem::create_directories(ADossier);
    demobase::TOptionsDemo o;
    o.Graine = tools::serveurbd::kGraineDemo;
    o.NombreEleves = tools::serveurbd::TParametresServeurSimule{}.ElevesDemo;
    o.Date = demobase::DateDepuisTexte("2027-01-15");
    o.Sortie = (ADossier / tools::serveurbd::kFichierBaseDemo).string();
    o.SecretsDeTest = true;
    demobase::EnregistrerBaseDemo(*demobase::GenererBaseDemo(o), o);
  }
  // A parent session of the demo parent; its number.
  uint64_t Connecter(const TCompteDemo& ACompte) {
    uint64_t session = 0;
    EXPECT_TRUE(Client([&] {
      String challenge;
      TNavigateur n(FBanc->PortHttp(), kEspaceParent);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
      n.Identifier(ACompte.Login, challenge);
      n.Authentifier(challenge, ACompte.MotDePasse);
      session = n.Session();
    }));
    return session;
  }
  // GET of each path, on the client's thread.
  std::vector<TReponseBrute> Obtenir(const std::vector<std::string>& AChemins) {
    std::vector<TReponseBrute> r;
    EXPECT_TRUE(Client([&] {
      for (const auto& c : AChemins) r.push_back(Get(FBanc->PortHttp(), c));
    }));
    return r;
  }
  // The image address of the session with these arguments.
  static std::string Adresse(uint64_t ASession, const std::string& AArguments) {
    return "/" + platform::U8(print::image::CheminSecuriseImage(static_cast<Cardinal>(ASession))) + "&" + AArguments;
  }
  void ChangerPublicationOnglet(bool APublie) {
    using namespace std::chrono_literals;
    auto* table = XiWeb()->XiPublicationSurInternet();
    const Cardinal numero =
        table->IdentEnNumero(table->GetOnglet(webserver::TypeGenreEspace::Espace_Parent, O::Onglet_GraphiqueResultat));
    const auto service =
        model::contracts::Acceder<model::contracts::IServicePublicationSurInternet>(*XiWeb()->ListeProxies());
    ASSERT_TRUE(service);
    ASSERT_NO_THROW(Reussi(service->ModifierPublie(numero, APublie, false)));
    ASSERT_TRUE(FBanc->Pomper(
        [&] {
          return table->GetOngletPublie(webserver::TypeGenreEspace::Espace_Parent, O::Onglet_GraphiqueResultat) ==
                 APublie;
        },
        30s));
  }
  void ChangerGraphe(Cardinal AIndice, bool AValeur) {
    using namespace std::chrono_literals;
    auto* table = XiWeb()->XiPublicationSurInternet();
    const Cardinal onglet = web::pages::IdentOngletPublication(O::Onglet_GraphiqueResultat);
    const Cardinal numero = table->GetNumero(onglet, core::TypeChaineCourte30(u"Graphe"), AIndice);
    ASSERT_NE(numero, 0u);
    const auto service =
        model::contracts::Acceder<model::contracts::IServicePublicationSurInternet>(*XiWeb()->ListeProxies());
    ASSERT_TRUE(service);
    ASSERT_NO_THROW(Reussi(service->ModifierValeur(numero, AValeur ? u"true" : u"false", false)));
    ASSERT_TRUE(FBanc->Pomper(
        [&] { return web::pages::ValeurBooleennePublication(onglet, u"Graphe", AIndice) == AValeur; }, 30s));
  }
  static bool EstPng(const TReponseBrute& R) {
    return R.Statut == 200 && R.Entetes.find("Content-Type: image/png") != std::string::npos;
  }
};

TEST_F(RouteImageGraphe, TheDemoParentSeesHisChildsRadarAndHistogramAndEveryRefusalIsA404) {
  PublierOngletParent(O::Onglet_GraphiqueResultat);
  if (HasFatalFailure()) return;
  const TParentDemo demo = ParentDemo();
  ASSERT_NE(demo.Enfant, 0u);
  auto& b = *XiWeb();
  const std::string enfant = std::to_string(b.XiEleve()->NumeroEnIdent(demo.Enfant));
  // A student of another family.
  std::set<Cardinal> siens;
  for (const Cardinal n : b.XiRelationEleveResponsable()->NumerosArticles())
    if (b.XiRelationEleveResponsable()->Get(n).NumeroResponsable == demo.Parent)
      siens.insert(b.XiRelationEleveResponsable()->Get(n).NumeroEleve);
  Cardinal autre = 0;
  for (const Cardinal e : b.XiEleve()->NumerosArticles())
    if (!siens.count(e)) {
      autre = e;
      break;
    }
  ASSERT_NE(autre, 0u);
  const Cardinal t1 = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  const std::string periode = std::to_string(b.XiPeriodeNotation()->NumeroEnIdent(t1));
  // The students' cursor is left on a row of its own.
  const Cardinal curseur = b.XiEleve()->NumerosArticles().back();
  ASSERT_TRUE(b.XiEleve()->AccederParNumero(curseur));

  const uint64_t session = Connecter(demo.Compte);
  const uint64_t seconde = Connecter(demo.Compte);
  ASSERT_NE(session, 0u);
  ASSERT_NE(seconde, session);
  const std::string radar = "L=800&H=600&G=0&R=" + enfant;
  auto autreCle = Adresse(seconde, radar);
  autreCle.replace(autreCle.find("Session=") + 8, std::to_string(seconde).size(), std::to_string(session));
  const std::vector<std::string> chemins = {
      Adresse(session, radar),                                             // 0
      Adresse(session, "L=4000&H=100&G=0&R=" + enfant),                    // 1
      Adresse(session, "L=800&H=600&G=1&R=" + enfant),                     // 2
      Adresse(session, "L=800&H=600&G=2&R=" + enfant),                     // 3
      Adresse(session, "L=800&H=600&G=256&R=" + enfant),                   // 4
      Adresse(session, "L=800&H=600&G=259&R=" + enfant),                   // 5
      Adresse(session, "L=800&H=600&G=3&R=" + enfant),                     // 6
      Adresse(session, "L=800&H=600&G=3&N=4&P=" + periode + "&R=" + enfant),  // 7
      Adresse(session, "L=800&H=600&G=0&N=7&R=" + enfant),                 // 8
      Adresse(session, "L=800&H=600&G=0&N=2&R=" + enfant),                 // 9
      Adresse(session, radar + "&Debug=1"),                                // 10
      Adresse(session, "L=800&H=600&G=0&R=" + std::to_string(b.XiEleve()->NumeroEnIdent(autre))),  // 11
      Adresse(session, "L=0&H=600&G=0&R=" + enfant),                       // 12
      Adresse(0, radar),                                                   // 13: no session
      "/Telechargements/images/image.png?Session=" + std::to_string(session) + "&" + radar,  // 14
      autreCle,                                                            // 15
      Adresse(session, "L=400&H=300&G=0&R=" + enfant),                     // 16
  };
  const auto r = Obtenir(chemins);
  ASSERT_EQ(r.size(), chemins.size());
  EXPECT_EQ(b.XiEleve()->NumArticleCourant, curseur);
  EXPECT_TRUE(print::ContexteImpression().ImpressionSimulee);

  // The radar: true colour, 8 bits, not interlaced, with the web's outer disc.
  ASSERT_TRUE(EstPng(r[0])) << r[0].Statut << r[0].Entetes;
  platform::TImagePixels image;
  platform::TEntetePng entete;
  ASSERT_EQ(platform::DecoderPng(r[0].Corps, image, &entete), "");
  EXPECT_EQ(entete.Largeur, 800u);
  EXPECT_EQ(entete.Hauteur, 600u);
  EXPECT_EQ(entete.TypeCouleur, 2);
  EXPECT_EQ(entete.Profondeur, 8);
  EXPECT_EQ(entete.Entrelacement, 0);
  EXPECT_NE(std::find(image.Pixels.begin(), image.Pixels.end(), 0xFFE2E2E2u), image.Pixels.end());
  // The size's limits.
  ASSERT_TRUE(EstPng(r[1]));
  ASSERT_EQ(platform::DecoderPng(r[1].Corps, image, &entete), "");
  EXPECT_EQ(entete.Largeur, 1920u);
  EXPECT_EQ(entete.Hauteur, 300u);
  // Only the kind's low byte counts, and any kind but 3 is the radar.
  for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(r[i].Corps, r[0].Corps) << i;
  ASSERT_TRUE(EstPng(r[5]));
  EXPECT_NE(r[5].Corps, r[0].Corps);
  EXPECT_EQ(r[5].Corps, r[6].Corps);
  // The histogram has no period and its own notation choice.
  EXPECT_EQ(r[7].Corps, r[6].Corps);
  EXPECT_EQ(r[8].Corps, r[9].Corps);
  EXPECT_TRUE(EstPng(r[8]));
  // The server's debug option is off: "Debug" changes nothing.
  EXPECT_EQ(r[10].Corps, r[0].Corps);
  // Refused by the handler: 404 and nothing in the body.
  for (size_t i : {11u, 12u, 13u}) {
    EXPECT_EQ(r[i].Statut, 404) << i;
    EXPECT_EQ(r[i].Corps, "") << i;
  }
  // Never reaching it: the plain address and a path secured with another
  // session's key are not found.
  for (size_t i : {14u, 15u}) {
    EXPECT_EQ(r[i].Statut, 404) << i;
    EXPECT_FALSE(EstPng(r[i])) << i;
  }

  // The small answer against its committed reference.
  const char* source = std::getenv("QUORVEL_SOURCE");
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(EstPng(r[16]));
  const std::string reference = std::string(source) + kReference;
  if (std::getenv("QUORVEL_REGENERER_IMAGE_GRAPHE")) std::ofstream(reference, std::ios::binary) << r[16].Corps;
  std::ifstream f(reference, std::ios::binary);
  std::ostringstream attendu;
  attendu << f.rdbuf();
  platform::TImagePixels a, obtenu;
  ASSERT_EQ(platform::DecoderPng(attendu.str(), a), "") << reference << " (QUORVEL_REGENERER_IMAGE_GRAPHE=1 writes it)";
  ASSERT_EQ(platform::DecoderPng(r[16].Corps, obtenu), "");
  ASSERT_EQ(obtenu.Largeur, a.Largeur);
  ASSERT_EQ(obtenu.Hauteur, a.Hauteur);
  EXPECT_LT(print::graphs::essai::EcartMoyen(obtenu, a), 3);

  // The graph kind refused by the settings, then the whole tab unpublished.
  ChangerGraphe(0, false);
  if (HasFatalFailure()) return;
  const auto sansRadar = Obtenir({Adresse(session, radar), Adresse(session, "L=800&H=600&G=3&R=" + enfant)});
  ASSERT_EQ(sansRadar.size(), 2u);
  EXPECT_EQ(sansRadar[0].Statut, 404);
  EXPECT_EQ(sansRadar[0].Corps, "");
  EXPECT_TRUE(EstPng(sansRadar[1])) << "the histogram is still allowed";
  ChangerGraphe(0, true);
  ChangerPublicationOnglet(false);
  if (HasFatalFailure()) return;
  const auto sansOnglet = Obtenir({Adresse(session, radar)});
  ASSERT_EQ(sansOnglet.size(), 1u);
  EXPECT_EQ(sansOnglet[0].Statut, 404);
  EXPECT_EQ(sansOnglet[0].Corps, "");
  EXPECT_EQ(b.XiEleve()->NumArticleCourant, curseur);
}

}  // namespace tests::route::route_image_graphe_test
