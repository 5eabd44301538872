#include "model/shared/TableQdr_Sequence.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_SequenceGrille.h"

namespace model::shared::table_qdr_sequence_test {
namespace {

using essai::Creer;

TEST(Sequences, CodesAreLookedUpOnTheirFirstTwoCharacters) {
  TXiSequence t;
  TypeSequence s;
  s.PlaceDebut = 9;
  t.InitialiserArticle(s);
  EXPECT_EQ(s.PlaceDebut, 0u);
  EXPECT_EQ(s.DureeSequence, 0u);
  s.CodeSequence = u"M1";
  s.DureeSequence = 2;
  const Cardinal m1 = Creer(t, s);
  s.CodeSequence = u"M2";
  s.PlaceDebut = 2;
  const Cardinal m2 = Creer(t, s);
  EXPECT_EQ(t.NumeroArticleDeCodeSequence(u"M1"), m1);
  EXPECT_EQ(t.NumeroArticleDeCodeSequence(u"m2"), m2);
  EXPECT_EQ(t.NumeroArticleDeCodeSequence(u"M2X"), m2) << "cut to 2 before the search";
  EXPECT_EQ(t.NumeroArticleDeCodeSequence(u"S1"), 0u);
  EXPECT_EQ(t.NumeroArticleDeCodeSequence(u""), 0u);
  s.CodeSequence = u"M1";
  EXPECT_EQ(Creer(t, s), 0u) << "codes are unique";
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParCodeSequence());
}

TEST(Sequences, AGridEntryKeepsItsTwoDisplayChoices) {
  TXiSequenceGrille t;
  TypeSequenceGrille g;
  g.AffichageSequence[TypeDestinationLibelle::PourEcran] = true;
  t.InitialiserArticle(g);
  EXPECT_FALSE(g.AffichageSequence[TypeDestinationLibelle::PourEcran]);
  EXPECT_FALSE(g.AffichageSequence[TypeDestinationLibelle::PourImpression]);
  g.Nom = u"P1AB";
  g.AffichageSequence[TypeDestinationLibelle::PourImpression] = true;
  const Cardinal n = Creer(t, g);
  const TypeSequenceGrille lu = t.Get(n);
  EXPECT_EQ(lu.Nom.VersChaine(), u"P1A");
  EXPECT_FALSE(lu.AffichageSequence[TypeDestinationLibelle::PourEcran]);
  EXPECT_TRUE(lu.AffichageSequence[TypeDestinationLibelle::PourImpression]);
}

}  // namespace
}  // namespace model::shared::table_qdr_sequence_test
