// Kinds of move: one name per table whatever its case, the display order
// with ties by name, the built-in set.
#include "model/schoollife/TableVlq_Nature.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiOrientations_test.h"

namespace model::schoollife::table_vlq_nature_test {
namespace {

class Natures : public ::testing::Test {
 protected:
  Cardinal Nature(const String& ALibelle, Cardinal AOrdre = 0) {
    return essai::Creer(*B.Natures, TypeNature{0, ALibelle, AOrdre});
  }
  essai::TBaseOrientations B;
};

TEST_F(Natures, ANameIsUsedOnceWhateverItsCase) {
  const Cardinal passage = Nature(u"Passage");
  ASSERT_NE(passage, 0u);
  EXPECT_EQ(Nature(u"PASSAGE"), 0u);
  EXPECT_EQ(B.Natures->NombreArticles(), 1u);
  EXPECT_EQ(B.Natures->NumeroArticleDeLibelle(u"passage"), passage);
  EXPECT_EQ(B.Natures->NumeroArticleDeLibelle(u"Redoublement"), 0u);
}

TEST_F(Natures, TheDisplayOrderIsByOrderThenName) {
  const Cardinal vie = Nature(u"Vie active", 2);
  const Cardinal appr = Nature(u"Apprentissage", 2);
  const Cardinal passage = Nature(u"Passage", 1);
  TCardinalDynArray ordre;
  for (Cardinal rang = 1; rang <= B.Natures->NombreArticles(); ++rang)
    ordre.push_back(B.Natures->IndexParOrdreEtLibelle()->NumeroDuRang(rang));
  EXPECT_EQ(ordre, (TCardinalDynArray{passage, appr, vie}));
}

TEST_F(Natures, TheBuiltInKindsAreProtectedUntilTheTableIsEmptied) {
  const Cardinal passage = Nature(u"Passage");
  const Cardinal redoublement = Nature(u"Redoublement");
  const Cardinal utilisateur = Nature(u"Autre");
  B.Natures->AjouterPreExistants(passage);
  B.Natures->AjouterPreExistants(redoublement);
  for (const Cardinal n : {passage, redoublement}) {
    EXPECT_FALSE(B.Natures->EstModifiable(n)) << n;
    EXPECT_FALSE(B.Natures->EstSupprimable(n)) << n;
  }
  EXPECT_TRUE(B.Natures->EstModifiable(utilisateur));
  EXPECT_TRUE(B.Natures->EstSupprimable(utilisateur));
  B.Natures->Vider();
  EXPECT_EQ(B.Natures->NombreArticles(), 0u);
  EXPECT_TRUE(B.Natures->EstModifiable(passage));
  EXPECT_TRUE(B.Natures->EstSupprimable(passage));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_nature_test
