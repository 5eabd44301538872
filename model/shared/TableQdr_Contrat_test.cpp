#include "model/shared/TableQdr_Contrat.h"
#include "objectdb/EssaiCreation_test.h"

#include <gtest/gtest.h>

namespace model::shared::table_qdr_contrat_test {
namespace {

Cardinal Contrat(TXiContrat& t, const String& code, const String& libelle) {
  TypeContrat c;
  t.InitialiserArticle(c);
  c.Ident = t.GetIdentValide();
  c.Code = code;
  c.LabelLong = libelle;
  return objectdb::essai::CreeOuRefusee(t, c);
}

TEST(Contrat, TheEmptyContractIsModifiableButNotDeletable) {
  TXiContrat t;
  EXPECT_FALSE(t.EstSupprimable(0)) << "no empty contract yet";
  const Cardinal vide = Contrat(t, u"", u"");
  const Cardinal prive = Contrat(t, u"Privé sous contrat", u"Privé sous contrat");  // cut to "P"
  EXPECT_EQ(t.NumeroArticleDeCode(u"P"), prive);
  EXPECT_EQ(t.NumeroParCode(u"p"), prive);
  EXPECT_EQ(t.NumeroArticleDeCode(u"Pxx"), prive) << "the code is cut as stored";
  EXPECT_EQ(t.NumeroParCode(u""), vide);
  EXPECT_EQ(t.NumeroParCode(u"Z"), 0u);
  EXPECT_EQ(Contrat(t, u"p", u"Autre"), 0u) << "codes are unique";

  t.SetNumeroArticleVide(vide);
  EXPECT_TRUE(t.EstSupprimable(0));
  EXPECT_FALSE(t.EstSupprimable(vide));
  EXPECT_TRUE(t.EstModifiable(vide));
  EXPECT_TRUE(t.EstSupprimable(prive));

  t.InitTransaction();
  t.SetNumeroArticleVide(prive);
  t.Rollback();
  EXPECT_EQ(t.NumeroArticleVide(), vide) << "a rollback gives the empty contract back";

  t.Vider();
  EXPECT_EQ(t.NumeroArticleVide(), 0u);
  EXPECT_FALSE(t.EstSupprimable(0));
}

}  // namespace
}  // namespace model::shared::table_qdr_contrat_test
