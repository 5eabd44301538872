#include "print/graphs/GrapheHistogramme.h"

#include <gtest/gtest.h>

#include "core/CouleursTLS.h"
#include "platform/ContexteProcessus.h"

namespace print::graphs::graphe_histogramme_test {

// A graph with one series per count, each bar valued by its position.
std::unique_ptr<TGrapheHistoMetaMatiere> GrapheDeSeries(std::initializer_list<Integer> ABarres) {
  auto g = std::make_unique<TGrapheHistoMetaMatiere>(TListeInfosImpression{}, false, 0, u"", 0, u"Sciences");
  for (Integer n : ABarres) {
    const Integer s = g->AjouterSerie(u"Série");
    for (Integer i = 0; i < n; ++i) g->Serie(s)->AjouterClasse({u"b", i, double(i), 0x0000FF});
  }
  return g;
}

TEST(SerieMatiere, TheDistributionIsCreatedOnFirstGradeAndASecondCountReplacesTheFirst) {
  TSerieMatiere s(u"Maths");
  EXPECT_FALSE(s.AvecRepartitionNotes());
  EXPECT_EQ(s.GetValeurMaxRepartitionNotes(), 0u);
  EXPECT_EQ(s.FCouleurMatiere, 0xFFFFFFu);
  s.AjouterUneRepartitionDeNotes(12, 3);
  s.AjouterUneRepartitionDeNotes(8, 5);
  s.AjouterUneRepartitionDeNotes(12, 1);
  EXPECT_TRUE(s.AvecRepartitionNotes());
  EXPECT_EQ(s.GetValeurMaxRepartitionNotes(), 5u);
  EXPECT_EQ(s.FRepartitionNotes.notes->at(12), 1u);
}

TEST(GrapheHistoMetaMatiere, SeriesOfBarsAreFoundByBarNumberOverAllSeries) {
  auto g = GrapheDeSeries({2, 0, 3});
  EXPECT_NE(dynamic_cast<TSerieMatiere*>(g->Serie(1)), nullptr);
  const struct { Integer barre, serie; } cas[] = {{-1, -1}, {0, 0}, {1, 0}, {2, 2}, {4, 2}, {5, 2}, {6, -1}};
  for (const auto& c : cas) EXPECT_EQ(g->GetSerieDeClasseNumero(c.barre), c.serie) << c.barre;
  EXPECT_EQ(GrapheDeSeries({})->GetSerieDeClasseNumero(0), -1);
  EXPECT_EQ(GrapheDeSeries({0, 0})->GetSerieDeClasseNumero(0), -1);
}

TEST(PaginationHisto, ThirtyBarsOnAPageOfTwentyFiveTakeTwoBlocksBeforeTheGraphIsExhausted) {
  auto g = GrapheDeSeries({30});
  TOptionsGrapheHistogramme o;
  EXPECT_TRUE(g->EstEpuise());
  EXPECT_EQ(NombreBarresPage(*g, o, 25), 25);
  EXPECT_EQ(NombreColonnesGraphe(g.get(), o, 25), 25);
  g->Avancer(25);
  EXPECT_FALSE(g->EstEpuise());
  EXPECT_EQ(g->FClasseCourante, 25);
  EXPECT_EQ(NombreBarresPage(*g, o, 25), 5);
  EXPECT_EQ(NombreColonnesGraphe(g.get(), o, 25), 5);
  g->Avancer(5);
  EXPECT_TRUE(g->EstEpuise());
  EXPECT_EQ(g->FClasseCourante, 0);
}

TEST(PaginationHisto, DistributionsCostTwoColumnsAndTakeBarsBackFromTheSeriesBefore) {
  TOptionsGrapheHistogramme o;
  o.FAvecRepartitionNotes = true;
  const struct {
    std::initializer_list<Integer> series;
    Integer colonnes, barres, colonnesGraphe;
  } cas[] = {
      {{10, 10}, 30, 20, 24},  // both fit with their distributions
      {{10, 10}, 13, 9, 11},   // one column left for the second series' two: the first gives one bar back
      {{10, 10}, 12, 10, 12},  // the first series exactly
      {{3}, 1, 0, 1},          // not even the distribution fits: no bar, the page's one column
  };
  for (const auto& c : cas) {
    auto g = GrapheDeSeries(c.series);
    EXPECT_EQ(NombreBarresPage(*g, o, c.colonnes), c.barres) << c.colonnes;
    EXPECT_EQ(NombreColonnesGraphe(g.get(), o, c.colonnes), c.colonnesGraphe) << c.colonnes;
  }
  o.FAvecMoyNivEquivalence = true;
  EXPECT_EQ(NombreColonnesSupplementaires(o, true), 3);
  EXPECT_EQ(NombreColonnesSupplementaires(o, false), 2);
  auto g = GrapheDeSeries({10, 10});
  EXPECT_EQ(NombreBarresPage(*g, o, 30), 20);
  EXPECT_EQ(NombreColonnesGraphe(g.get(), o, 30), 25);
}

TEST(PaginationHisto, ABlockWhoseCountComesOutAtZeroStillTakesTheNextBar) {
  TOptionsGrapheHistogramme o;
  o.FAvecRepartitionNotes = true;
  auto g = GrapheDeSeries({3, 4});
  g->Avancer(2);  // one bar left in the first series
  EXPECT_EQ(NombreBarresPage(*g, o, 4), 1);
  g->Avancer(NombreBarresPage(*g, o, 4));
  EXPECT_EQ(g->FClasseCourante, 3);
  for (int bloc = 0; bloc < 10 && !g->EstEpuise(); ++bloc) g->Avancer(NombreBarresPage(*g, o, 4));
  EXPECT_TRUE(g->EstEpuise());
}

TEST(BarreHisto, PositiveBarsRunFromTheZeroLineUpToTheirValue) {
  const TGrilleHisto grille{100, 10, 20, 20};  // scale 0..20, rows of 10 px from y = 100
  const struct { double v; Integer haut, bas; } cas[] = {
      {12.5, 100 + 7 * 10 + 5, 100 + 20 * 10},  // rows 8..19 and half of row 7
      {12, 100 + 8 * 10, 100 + 20 * 10},         // rows 8..19 exactly
      {0, 100 + 20 * 10, 100 + 20 * 10},         // no height
      {20, 100, 100 + 20 * 10},
  };
  for (const auto& c : cas) {
    const TRect r = RectBarre(grille, 40, 70, c.v, false);
    EXPECT_EQ(r.Top, c.haut) << c.v;
    EXPECT_EQ(r.Bottom, c.bas) << c.v;
    EXPECT_EQ(r.Left, 42);
    EXPECT_EQ(r.Right, 68);
  }
  EXPECT_EQ(RectBarre(grille, 0, 80, 5, true).Left, 6);  // 80 / 13.33
}

TEST(BarreHisto, ADeviationGraphIsSymmetricAndNegativeBarsRunDownFromZero) {
  const TypeBareme b = BaremeEcart(3);
  EXPECT_EQ(b.Max, 5);
  EXPECT_EQ(b.Min, -5);
  const TGrilleHisto grille{0, 10, 5, 10};
  const TRect r = RectBarre(grille, 0, 30, -2.5, false);
  EXPECT_TRUE(BarreNegative(-2.5));
  EXPECT_FALSE(BarreNegative(-0.0005));
  EXPECT_EQ(r.Top, 50);  // the zero line, top of row 5
  EXPECT_EQ(r.Height(), 25);
  EXPECT_EQ(RectBarre(grille, 0, 30, -3, false).Height(), 30);
  EXPECT_EQ(RectBarre(grille, 0, 30, 1.5, false).Bottom, 50);
  EXPECT_EQ(RectBarre(grille, 0, 30, 1.5, false).Height(), 15);
}

TEST(BarreHisto, WhiteBarsAreSilverAndTheLightColourIsLighter) {
  EXPECT_EQ(CouleurBarre(0xFFFFFF), 0xC0C0C0u);
  EXPECT_EQ(CouleurBarre(0x0000FF), 0x0000FFu);
  const TColor clair = CouleurClaire(0x800000);
  EXPECT_GT(core::CouleurVersTLS(clair).Luminance, core::CouleurVersTLS(0x800000).Luminance);
  EXPECT_EQ(core::CouleurVersTLS(CouleurClaire(0)).Luminance, 160);  // 0 + Trunc(240 / 1.5)
}

TEST(BarreHisto, AValueTooTallForItsBarIsWrittenJustAboveItInTheTextColourOfWhite) {
  const TGrilleHisto grille{0, 10, 20, 20};
  const TRect courte = RectBarre(grille, 0, 30, 0.5, false);
  const TPlacementValeur p = PlacementValeurBarre(courte, 12, false, 0x000080);
  EXPECT_TRUE(p.HorsBarre);
  EXPECT_EQ(p.Boite.Bottom, courte.Top);
  EXPECT_EQ(p.Boite.Height(), 12);
  EXPECT_EQ(p.CouleurTexte, CouleurTexteContrastee(0xFFFFFF));
  EXPECT_EQ(p.CouleurTexte, 0x000000u);
  const TRect haute = RectBarre(grille, 0, 30, 15, false);
  const TPlacementValeur q = PlacementValeurBarre(haute, 12, false, 0x000080);
  EXPECT_FALSE(q.HorsBarre);
  EXPECT_EQ(q.Boite.Top, haute.Top);
  EXPECT_EQ(q.CouleurTexte, 0xFFFFFFu);  // dark red bar
  const TRect negative = RectBarre(TGrilleHisto{0, 10, 5, 10}, 0, 30, -0.5, false);
  const TPlacementValeur n = PlacementValeurBarre(negative, 12, true, 0xFFFF00);
  EXPECT_EQ(n.Boite.Top, negative.Bottom);
}

// Each channel of A within two units of B's (the lightness scale's rounding).
bool Voisine(uint32_t A, uint32_t B) {
  for (int d = 0; d < 24; d += 8)
    if (std::abs(int((A >> d) & 0xFF) - int((B >> d) & 0xFF)) > 2) return false;
  return true;
}

TEST(BarreHisto, AWhiteBarIsFilledSilverAtItsValueAndLighterTowardsZero) {
  platform::ContexteProcessusRestaure contexte;
  platform::TImageCanvas image{40, 120};
  platform::TTraceCanvas trace;
  image.SetTrace(&trace);
  const TRect positive{0, 0, 20, 100};
  RemplirBarre(image, positive, 10, 0xFFFFFF);
  ASSERT_FALSE(trace.Elements.empty());
  EXPECT_TRUE(Voisine(trace.Elements.front().Couleur, 0xC0C0C0)) << std::hex << trace.Elements.front().Couleur;
  EXPECT_EQ(trace.Elements.front().Rect.Top, 0);
  EXPECT_TRUE(Voisine(image.Pixel(10, 0), 0xC0C0C0)) << std::hex << image.Pixel(10, 0);
  EXPECT_GT(image.Pixel(10, 99) & 0xFF, image.Pixel(10, 0) & 0xFF);  // lighter at the zero line
  trace.Elements.clear();
  // A negative bar has its full colour at its bottom.
  RemplirBarre(image, TRect{20, 0, 40, 100}, -10, 0x0000FF);
  ASSERT_FALSE(trace.Elements.empty());
  // The shared gradient stops one row short once it reaches the colour.
  const uint32_t haut = image.Pixel(30, 0), bas = image.Pixel(30, 98);  // 0x00RRGGBB
  EXPECT_GT((haut >> 8) & 0xFF, ((bas >> 8) & 0xFF) + 64) << std::hex << haut << " " << bas;
  EXPECT_GT((bas >> 16) & 0xFF, 0xE0u) << std::hex << bas;
  EXPECT_LT((bas >> 8) & 0xFF, 0x40u) << std::hex << bas;
}

}  // namespace print::graphs::graphe_histogramme_test
