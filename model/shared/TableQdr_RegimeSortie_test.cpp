#include "model/shared/TableQdr_RegimeSortie.h"
#include "objectdb/EssaiCreation_test.h"

#include <gtest/gtest.h>

namespace model::shared::table_qdr_regime_sortie_test {
namespace {

class RegimesSortie : public ::testing::Test {
 protected:
  Cardinal Creer(const String& code, const String& description = u"") {
    TypeRegimeSortie r;
    r.Ident = t.GetIdentValide();
    r.Code = code;
    r.Description = description;
    return objectdb::essai::CreeOuRefusee(t, r);
  }
  TXiRegimeSortie t;
};

TEST_F(RegimesSortie, OneRegimePerCodeWhateverTheCase) {
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParCode());
  const Cardinal libre = Creer(u"LIB", u"Sortie libre");
  ASSERT_NE(libre, 0u);
  EXPECT_EQ(Creer(u"lib"), 0u);
  EXPECT_EQ(t.NumeroArticleDeCode(TypeChaineCourte3(u"Lib")), libre);
  EXPECT_EQ(t.NumeroArticleDeCode(TypeChaineCourte3(u"LIBRE")), libre) << "cut to three units, as stored";
  EXPECT_EQ(t.NumeroArticleDeCode(TypeChaineCourte3(u"AUT")), 0u);
}

TEST_F(RegimesSortie, TheEmptyRegimeIsNeitherModifiableNorDeletable) {
  const Cardinal vide = Creer(u"");
  const Cardinal libre = Creer(u"LIB");
  EXPECT_EQ(t.NumeroArticleDeCode(TypeChaineCourte3(u"")), vide) << "how the loader finds it";
  EXPECT_EQ(t.NumeroArticleVide(), 0u) << "none before the loader sets it";
  t.SetNumeroArticleVide(vide);
  EXPECT_FALSE(t.EstModifiable(vide));
  EXPECT_FALSE(t.EstSupprimable(vide));
  for (Cardinal n : {libre, Cardinal{999}}) {
    EXPECT_TRUE(t.EstModifiable(n));
    EXPECT_TRUE(t.EstSupprimable(n));
  }
  TypeRegimeSortie m = t.Get(vide);
  m.Description = u"Aucun";
  EXPECT_NO_THROW(t.ModifierCS(vide, m)) << "the table's own writes do not ask";
}

TEST_F(RegimesSortie, ViderForgetsTheEmptyRegimeAndARollbackGivesItBack) {
  const Cardinal vide = Creer(u"");
  const Cardinal libre = Creer(u"LIB");
  t.SetNumeroArticleVide(vide);
  t.InitTransaction();
  t.SetNumeroArticleVide(libre);
  EXPECT_FALSE(t.EstSupprimable(libre));
  t.Rollback();
  EXPECT_EQ(t.NumeroArticleVide(), vide);
  EXPECT_TRUE(t.EstSupprimable(libre));
  t.Vider();
  EXPECT_EQ(t.NumeroArticleVide(), 0u);
  EXPECT_TRUE(t.EstModifiable(vide));
}

}  // namespace
}  // namespace model::shared::table_qdr_regime_sortie_test
