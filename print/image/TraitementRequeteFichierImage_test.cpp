#include "print/image/TraitementRequeteFichierImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/schoollife/EssaiPublication_test.h"
#include "platform/BoucleEvenements.h"
#include "platform/ContexteProcessus.h"
#include "platform/HttpServeur.h"
#include "platform/Png.h"
#include "platform/Texte.h"
#include "print/engine/RapportEssai_test.h"
#include "print/graphs/EssaiResultats_test.h"
#include "print/image/CibleRapportImage.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"

namespace print::image::traitement_requete_fichier_image_test {

TEST(FiltreRequeteFichierImage, OnlyTheImagePathRightAfterTheLeadingSlash) {
  const TFiltreRequeteFichierImage f;
  const struct {
    const char16_t* url;
    bool concerne;
  } cas[] = {
      {u"/telechargements/images/image.png", true},
      {u"/telechargements/images/image.png?x", true},
      {u"telechargements/images/image.png", false},  // no leading slash: one character short
      {u"/xxxxxxxxxximages/image.png", false},        // a plain address, as the GET hook leaves it
      {u"/a/telechargements/images/image.png", false},
      {u"/cheminexpire.htm", false},
      {u"/", false},
      {u"", false},
  };
  for (const auto& c : cas) EXPECT_EQ(f.EstConcernePar(c.url), c.concerne) << platform::U8(c.url);
}

TEST(ReponseIntrouvable, IsA404WithAnEmptyBody) {
  webserver::TReponseHttp r;
  r.Corps = u"texte";
  r.CorpsOctets = std::string("octets");
  RepondreIntrouvable(r);
  EXPECT_EQ(r.Statut, 404);
  EXPECT_EQ(r.CorpsUtf8(), "");
  EXPECT_FALSE(r.CorpsOctets.has_value());
}

TEST(CibleRapportImage, LancerWritesPageOneAsAPngBodyOfTypeImagePngAndFreesThePages) {
  platform::ContexteProcessusRestaure contexte;
  ContexteImpression().ImpressionSimulee = true;
  webserver::TReponseHttp reponse;
  TRapport rapport;
  TCibleRapportImage cible(rapport, reponse);
  cible.OptionsImage().FRenduImage.FTailleDocumentPersonnalise = {320, 400};
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
  auto& p = rapport.Creer<essai::TImprimableBlocsEssai>(1, TSize{200, 200});
  p.FCouleurs = {platform::clRed};
  ASSERT_TRUE(rapport.Lancer());
  EXPECT_EQ(rapport.NumeroDernierePage(), 0);
  EXPECT_EQ(reponse.TypeMime, u"image/png");
  ASSERT_NE(reponse.CorpsStream, nullptr);
  platform::TImagePixels image;
  ASSERT_EQ(platform::DecoderPng(reponse.CorpsUtf8(), image), "");
  EXPECT_EQ(image.Largeur, 320);
  EXPECT_EQ(image.Hauteur, 400);
  EXPECT_NE(std::find(image.Pixels.begin(), image.Pixels.end(), 0xFFFF0000u), image.Pixels.end()) << "the red block";
}

TEST(CibleRapportImage, AFailingLayoutLeavesNoPagesAndNoBody) {
  platform::ContexteProcessusRestaure contexte;
  ContexteImpression().ImpressionSimulee = true;
  webserver::TReponseHttp reponse;
  TRapport rapport;
  TCibleRapportImage cible(rapport, reponse);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
  rapport.Creer<essai::TImprimableBlocsEssai>(0, TSize{200, 200});  // nothing to print
  EXPECT_THROW(rapport.Lancer(), EExceptionImpressionAucuneDonnee);
  EXPECT_EQ(rapport.NumeroDernierePage(), 0);
  EXPECT_EQ(reponse.CorpsStream, nullptr);
}

// ---- the handler on the fixture school, through the server's road

using core::Cardinal;
using model::schoollife::TypeHttpVariable;
using O = model::shared::TypeGenreOngletInternet;
using webserver::TypeGenreEspace;

constexpr Cardinal kParent = 7;

// The session data: the guardian kParent sees one student; the tab's
// publication as set.
class TDonneesEssai : public web::protocol::IDonneesSessionUtilisateur {
 public:
  Cardinal NumeroDeNoeud(web::protocol::TypeGenreIndividu, web::protocol::TNoeudXml) override { return 0; }
  Cardinal IdentDeNumero(web::protocol::TypeGenreIndividu, Cardinal) override { return 0; }
  bool EstEleveDuResponsable(Cardinal AResponsable, Cardinal AEleve) override {
    return AResponsable == kParent && AEleve == Enfant;
  }
  bool EstStagiaireDuMaitreDeStage(Cardinal, Cardinal) override { return false; }
  bool EstProfesseurInspecte(Cardinal, Cardinal) override { return false; }
  bool OngletPublie(TypeGenreEspace, O AOnglet) override {
    return Publie && AOnglet == O::Onglet_GraphiqueResultat;
  }
  core::String NomUtilisateur(TypeGenreEspace, Cardinal) override { return {}; }
  Cardinal Enfant = 0;
  bool Publie = true;
};

// Two Sciences services graded for the three students of 3A; the graph tab
// allows the radar only.
class TraitementImage : public graphs::essai::TEssaiResultats {
 protected:
  void SetUp() override {
    graphs::essai::TEssaiResultats::SetUp();
    // The handler reads the publication settings of the served base.
    Servie.emplace(*Base);
    for (Cardinal m : {Maths, Physique}) {
      const Cardinal s = Service(m, ClasseA, 0, Prof);
      Notes(s, graphs::essai::Jour(2010, 10, 5), {{Eleves[0], graphs::essai::N(9)}, {Eleves[1], graphs::essai::N(13)}});
    }
    auto& t = *Base->XiPublicationSurInternet();
    const Cardinal onglets = model::schoollife::essai::NoeudPublication(t, 0, u"Onglets", 0);
    const Cardinal onglet = model::schoollife::essai::NoeudPublication(
        t, onglets, u"Onglet", static_cast<Cardinal>(O::Onglet_GraphiqueResultat));
    model::schoollife::essai::NoeudPublication(t, onglet, u"Graphe", 0, TypeHttpVariable::TypeHttpBoolean, u"true");
    Donnees.Enfant = Eleves[0];
    TContexteImage c;
    c.NumeroAccesUtilisateur = [this](uint64_t) { return Utilisateur; };
    c.GenreEspace = [this](uint64_t) { return Espace; };
    c.Donnees = &Donnees;
    c.Debug = [this] { return Debug; };
    c.TracerDebug = [this](core::StringView ATexte) { Traces.emplace_back(ATexte); };
    Serveur.Aiguilleur().Filtrer(std::make_unique<TFiltreRequeteFichierImage>(),
                                 std::make_shared<TTraitementRequeteFichierImage>(std::move(c)));
  }
  platform::HttpReponse Demander(Cardinal AEleve, const std::string& AArguments, const std::string& ATaille = "L=400&H=300") {
    platform::HttpRequete r;
    r.Methode = "GET";
    r.Cible = "/Telechargements/images/image.png?Session=3&" + ATaille + "&N=2&P=" +
              std::to_string(Base->XiPeriodeNotation()->NumeroEnIdent(Std[0])) + "&R=" +
              std::to_string(Base->XiEleve()->NumeroEnIdent(AEleve)) + AArguments;
    r.AdressePair = "127.0.0.1";
    r.PortPair = 40000;
    r.Entetes = {{"Host", "127.0.0.1"}, {"Accept-Encoding", "identity"}};
    platform::HttpReponse reponse;
    Serveur.Traiter(r, reponse);
    return reponse;
  }
  static bool EstPng(const platform::HttpReponse& R) {
    for (const auto& e : R.Entetes)
      if (e.Nom == "Content-Type") return R.Statut == 200 && e.Valeur == "image/png";
    return false;
  }

  platform::ContexteProcessusRestaure FContexte;
  platform::BoucleEvenements Boucle;
  webserver::TKxServeurHttp Serveur{&Boucle};
  TDonneesEssai Donnees;
  Cardinal Utilisateur = kParent;
  TypeGenreEspace Espace = TypeGenreEspace::Espace_Parent;
  bool Debug = false;
  std::vector<core::String> Traces;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

TEST_F(TraitementImage, TheDebugArgumentCountsOnlyWithTheServersOptionAndTheStopwatchGoesToTheDebugJournal) {
  const auto simple = Demander(Eleves[0], "");
  ASSERT_TRUE(EstPng(simple)) << simple.Statut;
  EXPECT_EQ(Demander(Eleves[0], "&Debug=1").Corps, simple.Corps);
  EXPECT_TRUE(Traces.empty());
  Debug = true;
  const auto cadres = Demander(Eleves[0], "&Debug=1");
  ASSERT_TRUE(EstPng(cadres));
  EXPECT_NE(cadres.Corps, simple.Corps) << "the engine's debug frames are drawn";
  EXPECT_EQ(Demander(Eleves[0], "&Debug=0").Corps, simple.Corps);
  ASSERT_EQ(Traces.size(), 2u);
  EXPECT_EQ(Traces[0].rfind(u"*** generation image graphe ", 0), 0u) << platform::U8(Traces[0]);
  EXPECT_GT(Traces[0].size(), std::u16string_view(u"*** generation image graphe ").size());
}

TEST_F(TraitementImage, EveryRefusalIsAnEmpty404AndTheStudentsCursorStaysWhereItWas) {
  ASSERT_TRUE(Base->XiEleve()->AccederParNumero(Eleves[2]));
  const struct {
    const char* cas;
    std::function<void()> preparer;
    Cardinal eleve;
    std::string arguments;
    std::string taille = "L=400&H=300";
  } cas[] = {
      {"another family's student", [] {}, 1, ""},
      {"the common space", [this] { Espace = TypeGenreEspace::Espace_Commun; }, 0, ""},
      {"a student asking for another", [this] {
         Espace = TypeGenreEspace::Espace_Eleve;
         Utilisateur = Eleves[1];
       }, 0, ""},
      {"the tab unpublished", [this] { Donnees.Publie = false; }, 0, ""},
      {"a graph kind the tab does not allow", [] {}, 0, "&G=3"},
      {"no width", [] {}, 0, "", "L=0&H=300"},
      {"an unknown student", [] {}, 99, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    Espace = TypeGenreEspace::Espace_Parent;
    Utilisateur = kParent;
    Donnees.Publie = true;
    c.preparer();
    const Cardinal eleve = c.eleve == 99 ? 0 : Eleves[c.eleve];
    const auto r = eleve == 0 ? [&] {
      platform::HttpRequete q;
      q.Methode = "GET";
      q.Cible = "/Telechargements/images/image.png?Session=3&L=400&H=300&R=123456";
      platform::HttpReponse p;
      Serveur.Traiter(q, p);
      return p;
    }()
                              : Demander(eleve, c.arguments, c.taille);
    EXPECT_EQ(r.Statut, 404);
    EXPECT_EQ(r.Corps, "");
    EXPECT_EQ(Base->XiEleve()->NumArticleCourant, Eleves[2]);
  }
  // The student himself in his space gets his radar; the cursor is back.
  Espace = TypeGenreEspace::Espace_Eleve;
  Utilisateur = Eleves[0];
  EXPECT_TRUE(EstPng(Demander(Eleves[0], "")));
  EXPECT_EQ(Base->XiEleve()->NumArticleCourant, Eleves[2]);
}

}  // namespace print::image::traitement_requete_fichier_image_test
