#include "print/graphs/GrapheRepartition.h"

#include <gtest/gtest.h>

#include "core/Listes.h"

namespace print::graphs::graphe_repartition_test {

std::unique_ptr<TSourcesGraphes::TListeGraphes> Graphes(std::initializer_list<const char16_t*> ATitres) {
  auto liste = std::make_unique<TSourcesGraphes::TListeGraphes>();
  for (const char16_t* t : ATitres) {
    auto g = std::make_unique<TGrapheRepartition>();
    g->FTitre = t;
    liste->push_back(std::move(g));
  }
  return liste;
}

String TitreCourant(const TSourcesGraphes& ASources) {
  const auto* g = dynamic_cast<const TGrapheRepartition*>(ASources.GetObjetGrapheCourant());
  return g ? g->FTitre : String(u"<aucun>");
}

TEST(SourcesGraphes, AFreshIteratorIsExhaustedAndAnEmptyListLeavesItExhausted) {
  TSourcesGraphes s;
  EXPECT_TRUE(s.EstEpuise());
  EXPECT_EQ(s.GetObjetGrapheCourant(), nullptr);
  s.SetGraphes(Graphes({}));
  s.InitialiserParcours();
  EXPECT_EQ(s.RemplirSourcesGraphes(nullptr), 0);
  EXPECT_TRUE(s.EstEpuise());
  EXPECT_EQ(s.NumeroCourant(), 0);
  EXPECT_EQ(s.GetObjetGrapheCourant(), nullptr);
}

TEST(SourcesGraphes, WithoutAnyListThePassFindsTheIteratorExhausted) {
  TSourcesGraphes s;
  s.InitialiserParcours();
  EXPECT_FALSE(s.EstEpuise());  // the start of a pass, before the list is read
  EXPECT_EQ(s.RemplirSourcesGraphes(nullptr), 0);
  EXPECT_TRUE(s.EstEpuise());
  EXPECT_EQ(s.GetObjetGrapheCourant(), nullptr);
}

TEST(SourcesGraphes, ThreeGraphsAreWalkedOneToThreeThenTheIndexGoesBackToZero) {
  TSourcesGraphes s;
  s.SetGraphes(Graphes({u"A", u"B", u"C"}));
  s.InitialiserParcours();
  ASSERT_EQ(s.RemplirSourcesGraphes(nullptr), 3);
  for (const auto& [numero, titre] : {std::pair{1, u"A"}, std::pair{2, u"B"}, std::pair{3, u"C"}}) {
    ASSERT_FALSE(s.EstEpuise());
    EXPECT_EQ(s.NumeroCourant(), numero);
    EXPECT_EQ(TitreCourant(s), titre);
    EXPECT_EQ(s.AjouterPageDeGrapheCourant(10 + numero), numero);
    s.Avancer();
  }
  EXPECT_TRUE(s.EstEpuise());
  EXPECT_EQ(s.NumeroCourant(), 0);
  EXPECT_EQ(s.GetObjetGrapheCourant(), nullptr);
  Integer graphe = 0;
  ASSERT_TRUE(s.AssociationNumeroGraphePage().ValeurEstPresente(12, graphe));
  EXPECT_EQ(graphe, 2);
  // A second pass over the same list starts again at 1.
  s.InitialiserParcours();
  ASSERT_EQ(s.RemplirSourcesGraphes(nullptr), 3);
  EXPECT_EQ(TitreCourant(s), u"A");
  s.Vider();
  EXPECT_EQ(s.ListeGraphes(), nullptr);
  EXPECT_EQ(s.NombreGraphes(), 0);
  EXPECT_FALSE(s.AssociationNumeroGraphePage().ValeurEstPresente(12, graphe));
}

TEST(SourcesGraphes, ANewListReplacesTheOldOneAndFreesItsGraphs) {
  struct TTemoin : core::TObject {
    explicit TTemoin(int& ALiberes) : Liberes(ALiberes) {}
    ~TTemoin() override { ++Liberes; }
    int& Liberes;
  };
  int liberes = 0;
  TSourcesGraphes s;
  auto liste = std::make_unique<TSourcesGraphes::TListeGraphes>();
  liste->push_back(std::make_unique<TTemoin>(liberes));
  liste->push_back(std::make_unique<TTemoin>(liberes));
  s.SetGraphes(std::move(liste));
  s.SetGraphes(Graphes({u"Z"}));
  EXPECT_EQ(liberes, 2);
  s.InitialiserParcours();
  EXPECT_EQ(s.RemplirSourcesGraphes(nullptr), 1);
  EXPECT_EQ(TitreCourant(s), u"Z");
}

TEST(SerieRepartition, TheBoundsOfTheFrequenciesAlwaysHoldZero) {
  const struct {
    std::vector<double> Frequences;
    double Max, Min, Somme;
  } cas[] = {
      {{2, 5, 3}, 5, 0, 10},
      {{-1.5, 4}, 4, -1.5, 2.5},
      {{-2, -3}, 0, -3, -5},
      {{}, 0, 0, 0},
  };
  for (const auto& c : cas) {
    TSerieRepartition s(u"s");
    TGrapheRepartition g;
    g.AjouterSerie(u"s");
    for (double f : c.Frequences) {
      TypeClasseRepartition classe;
      RemplirClasseRepartition(classe, u"x", 1, f, 0xFF);
      s.AjouterClasse(classe);
      g.AjouterClasseDansSerieNumero(0, classe);
    }
    EXPECT_EQ(s.MaxEffectif(), c.Max);
    EXPECT_EQ(s.MinEffectif(), c.Min);
    EXPECT_EQ(s.SommeEffectifs(), c.Somme);
    EXPECT_EQ(g.MaxEffectif(), c.Max);
    EXPECT_EQ(g.MinEffectif(), c.Min);
  }
}

TEST(GrapheRepartition, SeriesAreAddedOnFirstUseAndClassesCopiedIntoThem) {
  TGrapheRepartition g;
  EXPECT_EQ(g.NombreSeries(), 0);
  EXPECT_EQ(g.ListeSeries(), nullptr);
  EXPECT_EQ(g.MaxEffectif(), 0);
  EXPECT_EQ(g.AjouterSerie(u"S1"), 0);
  EXPECT_EQ(g.AjouterSerie(u"S2"), 1);
  TypeClasseRepartition c;
  RemplirClasseRepartition(c, u"8", 8, 2, 0xFF0000);
  EXPECT_TRUE(g.AjouterClasseDansSerieNumero(1, c));
  c.libelle = u"changed";
  const TSerieRepartition& s2 = *(*g.ListeSeries())[1];
  ASSERT_EQ(s2.NombreClasses(), 1);
  EXPECT_EQ(s2.FTitre, u"S2");
  EXPECT_EQ(s2.FTabClasses[0].libelle, u"8");
  EXPECT_EQ(s2.FTabClasses[0].etendue, 8);
  EXPECT_EQ(s2.FTabClasses[0].couleur, 0xFF0000u);
  EXPECT_EQ(g.NombreClasses(), 1);
  EXPECT_THROW(g.AjouterClasseDansSerieNumero(2, c), core::ERangeError);
  EXPECT_THROW(g.AjouterClasseDansSerieNumero(-1, c), core::ERangeError);
  (*g.ListeSeries())[0].reset();
  EXPECT_FALSE(g.AjouterClasseDansSerieNumero(0, c));
}

TEST(GrapheRepartition, TheClassesBeforeASeriesAreCountedWithOrWithoutIt) {
  TGrapheRepartition vide;
  EXPECT_EQ(vide.SommeClassesJusqueSerieNumero(0, true), 0);
  TGrapheRepartition g;
  for (int n : {2, 3, 4}) {
    const Integer s = g.AjouterSerie(u"s");
    for (int i = 0; i < n; ++i) g.AjouterClasseDansSerieNumero(s, {});
  }
  const struct {
    Integer Serie;
    bool Incluse;
    Integer Attendu;
  } cas[] = {{0, false, 0}, {0, true, 2}, {1, false, 2}, {2, false, 5}, {2, true, 9}, {3, true, 0}, {-1, true, 0}};
  for (const auto& c : cas)
    EXPECT_EQ(g.SommeClassesJusqueSerieNumero(c.Serie, c.Incluse), c.Attendu) << c.Serie << " " << c.Incluse;
}

}  // namespace print::graphs::graphe_repartition_test
