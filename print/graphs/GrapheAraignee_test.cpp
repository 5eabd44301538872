#include "print/graphs/GrapheAraignee.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/FormatNombres.h"
#include "core/Traduction.h"
#include "platform/ContexteProcessus.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/graphs/EssaiGraphes_test.h"

namespace print::graphs::graphe_araignee_test {

using platform::TElementTrace;
using platform::TGenreTrace;
using platform::TPenStyle;

constexpr double kPi = std::numbers::pi;
constexpr TPoint kCentre{500, 500};

std::vector<TElementTrace> DuGenre(const platform::TTraceCanvas& T, TGenreTrace AGenre) {
  std::vector<TElementTrace> r;
  for (const auto& e : T.Elements)
    if (e.Genre == AGenre) r.push_back(e);
  return r;
}

// A web of radius R on a traced 1000 x 1000 image, the base's scale taken
// as 20 (no base: the test sets it).
class ToileAraignee : public ::testing::Test {
 protected:
  void SetUp() override {
    ContexteImpression().ImpressionSimulee = true;
    Image.SetTrace(&Trace);
  }
  TToileAraignee Toile(double ARayon) {
    TToileAraignee t(Image, ARayon, kCentre, Options);
    t.SetBareme(20, 0);
    return t;
  }
  // n nodes of one series at radius ARayon, the first straight up, clockwise.
  static void Noeuds(TToileAraignee& T, size_t n, double ARayon, const std::vector<String>& ALibelles = {}) {
    for (size_t i = 0; i < n; ++i)
      T.AjouterNoeud(i < ALibelles.size() ? ALibelles[i] : String(u"M"), 0x123456, ARayon,
                     kPi / 2 - static_cast<double>(i) * 2 * kPi / static_cast<double>(n), 0x654321, i == 0);
  }
  platform::ContexteProcessusRestaure FContexte;
  TOptionsGrapheAraignee Options;
  platform::TImageCanvas Image{1000, 1000};
  platform::TTraceCanvas Trace;
};

TEST_F(ToileAraignee, ThePolygonJoinsTheNodesInOrderAndClosesFromTheLastToTheFirst) {
  auto t = Toile(400);
  Noeuds(t, 5, 200);
  t.RelierPointsSerieNumero(1, 255);
  const auto traits = DuGenre(Trace, TGenreTrace::Trait);
  ASSERT_EQ(traits.size(), 5u);
  std::vector<TPoint> points;
  for (size_t i = 0; i < 5; ++i) {
    const double a = kPi / 2 - static_cast<double>(i) * 2 * kPi / 5;
    points.push_back({kCentre.X + static_cast<int32_t>(std::trunc(std::cos(a) * 200)),
                      kCentre.Y - static_cast<int32_t>(std::trunc(std::sin(a) * 200))});
  }
  // The first straight up, the second 72 degrees clockwise: right and up.
  EXPECT_EQ(points[0], (TPoint{500, 300}));
  EXPECT_GT(points[1].X, 500);
  EXPECT_LT(points[1].Y, 500);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((TPoint{traits[i].Rect.Left, traits[i].Rect.Top}), points[i]);
    EXPECT_EQ((TPoint{traits[i].Rect.Right, traits[i].Rect.Bottom}), points[(i + 1) % 5]);
    EXPECT_EQ(traits[i].Couleur, 255u);
    EXPECT_EQ(traits[i].Stylo.Style, TPenStyle::psSolid);
  }
}

TEST_F(ToileAraignee, RaysGoToTheRimOrToTheNodeAndPointsAreFilledCirclesOfTheNodesColours) {
  auto t = Toile(400);
  Noeuds(t, 4, 100);
  t.TracerRayonsEtPointsSerieNumero(1, true, 5.9);
  const auto traits = DuGenre(Trace, TGenreTrace::Trait);
  ASSERT_EQ(traits.size(), 4u);
  EXPECT_EQ(traits[0].Rect, (TRect{500, 500, 500, 100}));  // to the rim
  EXPECT_EQ(traits[0].Couleur, 0x123456u);
  const auto points = DuGenre(Trace, TGenreTrace::Ellipse);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].Rect, (TRect{495, 395, 505, 405}));  // radius 5 on the node
  EXPECT_EQ(points[0].Couleur, 0x123456u);
  EXPECT_EQ(points[0].Stylo.Color, 0x654321u);
  Trace.Elements.clear();
  t.TracerRayonsSerieNumero(1, false);
  EXPECT_EQ(DuGenre(Trace, TGenreTrace::Trait)[0].Rect, (TRect{500, 500, 500, 400}));  // to the node
}

TEST_F(ToileAraignee, SeriesNumbersOutsideTheSeriesAndCirclesOutsideTheWebDrawNothing) {
  auto t = Toile(400);
  Noeuds(t, 3, 100);
  for (Integer s : {0, 2, -1}) {
    t.RelierPointsSerieNumero(s, 0);
    t.TracerRayonsEtPointsSerieNumero(s, true, 4);
    t.EcrireLibellesSerieNumero(s, {200, 50}, TypeNatureLibelle::tnlTxt, TypePositionLibelle::tplRayon, 0,
                                TypeAlignementPolaire::tapOut, TypeAlignementPolaire::tapOut);
  }
  for (double r : {0.0, 0.99, 400.5}) {
    t.TracerCercleConcentriqueDeRayon(255, TPenStyle::psDash, r);
    t.DessinerDisqueDeRayon(0xE2E2E2, r);
  }
  EXPECT_TRUE(Trace.Elements.empty());
  t.TracerCercleConcentriqueDeRayon(255, TPenStyle::psDash, 1);
  t.DessinerDisqueDeRayon(0xE2E2E2, 400);
  EXPECT_EQ(DuGenre(Trace, TGenreTrace::Ellipse).size(), 2u);
}

TEST_F(ToileAraignee, AScaleOf20OnARadiusOf401StepsBy21AndHoldsTheTopTickAtTheRim) {
  auto t = Toile(401);
  t.DessinerGraduationsBareme();
  EXPECT_TRUE(t.AvecGraduationBareme());
  const auto traits = DuGenre(Trace, TGenreTrace::Trait);
  ASSERT_EQ(traits.size(), 22u);  // the axis, then 21 ticks
  EXPECT_EQ(traits[0].Rect, (TRect{500, 500, 500, 99}));
  for (int k = 0; k <= 20; ++k) {
    const int32_t y = std::max(500 - k * 21, 500 - 401);
    EXPECT_EQ(traits[1 + k].Rect, (TRect{500, y, 510, y})) << k;
  }
  std::vector<String> nombres;
  for (const auto& e : DuGenre(Trace, TGenreTrace::Texte)) nombres.push_back(e.Texte);
  ASSERT_EQ(nombres.size(), 21u);
  for (int k = 0; k <= 20; ++k) EXPECT_EQ(nombres[k], core::FormaterReel(u"0", k));
}

TEST_F(ToileAraignee, NoScaleIsDrawnBelowOneOrWithoutRange) {
  for (const auto& [max, min] : {std::pair{0, 0}, {5, 5}, {3, 4}}) {
    auto t = Toile(400);
    t.SetBareme(max, min);
    t.DessinerGraduationsBareme();
    EXPECT_FALSE(t.AvecGraduationBareme());
  }
  EXPECT_TRUE(Trace.Elements.empty());
}

TEST_F(ToileAraignee, TheTopAxisNameIsCentredAboveTheRimAndHalfAStepHigherWithTheScale) {
  Options.FPolice.FTailleSouhaitee = 10;
  Options.FPolice.FTailleMin = 5;
  const TSize boite{600, 120};
  auto centreDuLibelle = [&](bool AAvecBareme) {
    Trace.Elements.clear();
    auto t = Toile(400);
    Noeuds(t, 4, 100, {u"Maths", u"Physique", u"Dessin", u"Anglais"});
    if (AAvecBareme) t.DessinerGraduationsBareme();
    Trace.Elements.clear();
    t.EcrireLibellesSerieNumero(1, boite, TypeNatureLibelle::tnlTxt, TypePositionLibelle::tplRayon, 0,
                                TypeAlignementPolaire::tapOut, TypeAlignementPolaire::tapOut);
    const auto textes = DuGenre(Trace, TGenreTrace::Texte);
    EXPECT_EQ(textes.size(), 4u);
    return textes.at(0);
  };
  const TElementTrace sans = centreDuLibelle(false);
  EXPECT_EQ(sans.Texte, u"Maths");
  // Centred on the vertical axis, its cell ending above the rim (y 100).
  EXPECT_NEAR((sans.Rect.Left + sans.Rect.Right) / 2.0, 500, 2);
  EXPECT_LE(sans.Rect.Bottom, 100);
  const TElementTrace avec = centreDuLibelle(true);
  // Half a step of 20 (400 / 20) higher.
  EXPECT_EQ(sans.Rect.Top - avec.Rect.Top, 10);
  EXPECT_EQ(sans.Rect.Left, avec.Rect.Left);
}

TEST_F(ToileAraignee, ANameKeepsTheGraphFontWithRoomAndIsCutWithADotWithout) {
  Options.FPolice.FTailleSouhaitee = 10;
  Options.FPolice.FTailleMin = 9;
  const Integer dix = ConvertisseurCourant().PicasEnPixelsY(10);
  const String nom = u"Education physique et sportive";
  auto ecrire = [&](Integer ALargeur) {
    Trace.Elements.clear();
    Image.Font.Height = -dix;  // the graph font, as the printable sets it
    auto t = Toile(400);
    Noeuds(t, 1, 100, {nom});
    t.EcrireLibellesSerieNumero(1, {ALargeur, 200}, TypeNatureLibelle::tnlTxt, TypePositionLibelle::tplRayon, 0,
                                TypeAlignementPolaire::tapOut, TypeAlignementPolaire::tapOut);
    const auto textes = DuGenre(Trace, TGenreTrace::Texte);
    EXPECT_EQ(textes.size(), 1u);
    return textes.at(0);
  };
  // With room: from two points above, lowered while wider than the plain
  // graph font's width; bold runs wider, so it stops at the minimum, 9.
  const TElementTrace large = ecrire(5000);
  EXPECT_EQ(large.Texte, nom);
  EXPECT_EQ(-large.Police.Height, ConvertisseurCourant().PicasEnPixelsY(9));
  EXPECT_TRUE(large.Police.Style & platform::fsBold);
  // A box narrower than the text even at the fitting writer's floor.
  const TElementTrace etroit = ecrire(30);
  ASSERT_FALSE(etroit.Texte.empty());
  EXPECT_NE(etroit.Texte, nom);
  EXPECT_EQ(etroit.Texte.back(), u'.');
  EXPECT_EQ(nom.rfind(etroit.Texte.substr(0, etroit.Texte.size() - 1), 0), 0u);
}

TEST_F(ToileAraignee, ValuesAreWrittenWithTwoDecimalsOrAsQuestionMarksWithoutRadius) {
  core::ReinitialiserFormatNombres();
  {
    auto t = Toile(400);
    Noeuds(t, 2, 250);  // 250 / 400 of 20
    t.EcrireLibellesSerieNumero(1, {300, 60}, TypeNatureLibelle::tnlNum, TypePositionLibelle::tplNoeud, 4,
                                TypeAlignementPolaire::tapOut, TypeAlignementPolaire::tapOn);
    const auto textes = DuGenre(Trace, TGenreTrace::Texte);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].Texte, u"12,50");
  }
  Trace.Elements.clear();
  auto t = Toile(0);
  Noeuds(t, 1, 0);
  t.EcrireLibellesSerieNumero(1, {300, 60}, TypeNatureLibelle::tnlNum, TypePositionLibelle::tplNoeud, 4,
                              TypeAlignementPolaire::tapOut, TypeAlignementPolaire::tapOn);
  ASSERT_EQ(DuGenre(Trace, TGenreTrace::Texte).size(), 1u);
  EXPECT_EQ(DuGenre(Trace, TGenreTrace::Texte)[0].Texte, u"???");
  EXPECT_EQ(FormaterValeurToile(5), u"5,00");
}

TEST_F(ToileAraignee, ALegendRightUnderTheWebRisesOneBandALineAndAWebTooSmallForItKeepsItLeftOfTheCentre) {
  essai::TModuleFrancais francais;
  if (!francais.Charge) GTEST_SKIP() << "QUORVEL_SOURCE is not set";
  Options.FAvecMoyClasse = true;
  const TRect page{20, 20, 980, 980};
  const TSize boite{100, 40};
  auto legende = [&](double ARayon) {
    Trace.Elements.clear();
    auto t = Toile(ARayon);
    t.EcrireLegende(page, boite, {});
    return DuGenre(Trace, TGenreTrace::Texte);
  };
  // Three lines: the class average, the student, the heading, each band 40
  // higher than the one before, the first right under the web.
  const auto grande = legende(150);
  ASSERT_EQ(grande.size(), 3u);
  EXPECT_GE(grande[0].Rect.Top, 500 + 150);
  EXPECT_LE(grande[0].Rect.Bottom, 500 + 150 + 40);
  auto milieu = [](const TElementTrace& e) { return (e.Rect.Top + e.Rect.Bottom) / 2.0; };
  for (size_t k = 1; k < 3; ++k) EXPECT_NEAR(milieu(grande[k - 1]) - milieu(grande[k]), 40, 1) << k;
  EXPECT_EQ(grande[2].Texte, u"L\u00E9gende :");
  // Below 1.75 label heights the ellipse's root has nothing real to give:
  // held at 0, each band ends at the centre's abscissa.
  const auto petite = legende(5);
  ASSERT_EQ(petite.size(), 3u);
  for (const auto& e : petite) {
    EXPECT_GE(e.Rect.Left, page.Left);
    EXPECT_LE(e.Rect.Right, kCentre.X);
  }
}

TEST_F(ToileAraignee, AGeneralAverageOutsideTheScaleIsNotRecordedAndCirclesAreFoundByKind) {
  TListeInfosImpression cibles;
  cibles.Ajouter({});
  TGrapheAraignee g(cibles, TypeGenreToile::tgtEleve);
  g.SetBareme(20, 0);
  g.AjouterMoyenneGenerale(255, 21, TypeGenreCercle::Classe);
  g.AjouterMoyenneGenerale(255, 0, TypeGenreCercle::Eleve);
  ASSERT_EQ(g.MoyennesGenerales().size(), 1u);
  EXPECT_EQ(ChercherCercle(g.MoyennesGenerales(), TypeGenreCercle::Classe), nullptr);
  ASSERT_NE(ChercherCercle(g.MoyennesGenerales(), TypeGenreCercle::Eleve), nullptr);
  EXPECT_EQ(g.GetCercle(0).rayon, 0);
  EXPECT_EQ(g.FListeRessources.Count(), 1);
}

}  // namespace print::graphs::graphe_araignee_test
