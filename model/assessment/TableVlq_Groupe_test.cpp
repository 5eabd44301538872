#include "model/assessment/TableVlq_Groupe.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"

namespace model::assessment::table_vlq_groupe_test {
namespace {

using essai::CreerAvecDefauts;

class Groupes : public ::testing::Test {
 protected:
  Groupes() { notation.Initialiser(); }
  Cardinal Groupe(const String& ANom, const String& ANomSCONET, bool AVisible = true) {
    return CreerAvecDefauts(groupes, [&](TypeGroupe& g) {
      g.Nom = ANom;
      g.NomSCONET = ANomSCONET;
      g.Visible = AVisible;
    });
  }
  model::params::TParametresNotation notation;
  TXiGroupe groupes{&notation};
};

TEST_F(Groupes, NewGroupsAreExtractedVisibleWithTheDefaultNotation) {
  notation.SetNotationParDefaut(TypeGenreNotation::Annuelle);
  TypeGroupe g;
  g.Nom = u"X";
  groupes.InitialiserArticle(g);
  EXPECT_TRUE(g.EstExtrait && g.Visible);
  EXPECT_TRUE(g.Nom.VersChaine().empty());
  EXPECT_EQ(g.GenreNotation, TypeGenreNotation::Annuelle);
}

TEST_F(Groupes, ANonEmptyCodeBelongsToOneGroupAndTheEmptyCodeFindsNone) {
  Groupe(u"A", u"");
  Groupe(u"B", u"");
  const Cardinal g1 = Groupe(u"C", u"G1");
  ASSERT_NE(g1, 0u);
  EXPECT_EQ(Groupe(u"D", u"G1"), 0u);
  EXPECT_EQ(Groupe(u"D", u"g1"), 0u) << "case ignored";
  EXPECT_EQ(Groupe(u"c", u"G2"), 0u) << "names are unique";
  EXPECT_EQ(groupes.NombreArticles(), 3u);
  EXPECT_EQ(groupes.NumeroArticleDeNomSCONET(u""), 0u);
  EXPECT_EQ(groupes.NumeroArticleDeNomSCONET(u"G1"), g1);
  EXPECT_EQ(groupes.NumeroArticleDeNomSCONET(u"G9"), 0u);
  EXPECT_EQ(groupes.NumeroArticleDeNom(u"c"), g1);
}

TEST_F(Groupes, TheEmptyGroupIsNeverListedNorCounted) {
  const Cardinal vide = Groupe(u"", u"");
  const Cardinal b = Groupe(u"B", u"");
  const Cardinal a = Groupe(u"a", u"");
  Groupe(u"C", u"", false);
  const Cardinal d = CreerAvecDefauts(groupes, [](TypeGroupe& g) {
    g.Nom = u"D";
    g.EstExtrait = false;
  });
  EXPECT_EQ(groupes.NumerosArticlesExtraitsEtVisibleTriesParNom(), (TCardinalDynArray{a, b}));
  EXPECT_NE(d, 0u);
  EXPECT_EQ(groupes.NombreDeGroupesNonArticlesInitiaux(), 5);
  groupes.SetNumeroArticleVide(vide);
  EXPECT_EQ(groupes.NombreDeGroupesNonArticlesInitiaux(), 4);
  EXPECT_FALSE(groupes.EstModifiable(vide) || groupes.EstSupprimable(vide));
  EXPECT_TRUE(groupes.EstModifiable(a) && groupes.EstSupprimable(a) && groupes.EstModifiable(0));
  groupes.Vider();
  EXPECT_EQ(groupes.NumeroArticleVide(), 0u);
  EXPECT_EQ(groupes.NombreDeGroupesNonArticlesInitiaux(), 0);
}

}  // namespace
}  // namespace model::assessment::table_vlq_groupe_test
