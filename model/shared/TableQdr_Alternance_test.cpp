#include "model/shared/TableQdr_Alternance.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"

namespace model::shared::table_qdr_alternance_test {
namespace {

using O = TypeOrigineCreationAlternance;

class Alternances : public ::testing::Test {
 protected:
  Cardinal Alternance(const String& code, O origine, Cardinal numerateur = 0) {
    TypeAlternance a;
    t.InitialiserArticle(a);
    a.Code = code;
    a.OrigineCreation = origine;
    a.Numerateur = numerateur;
    return essai::Creer(t, a);
  }
  TXiAlternance t;
};

TEST_F(Alternances, ANewAlternationIsAUsersEveryWeekPatternWithoutWeeks) {
  TypeAlternance a;
  a.OrigineCreation = O::OCA_Pre_Q;
  a.DomaineAlternance.InclurePlage(1, 52);
  t.InitialiserArticle(a);
  EXPECT_EQ(a.OrigineCreation, O::OCA_Utilisateur);
  EXPECT_EQ(a.ChoixFrequence, TypeChoixFrequencePlace{TypeFrequencePlace::H});
  EXPECT_TRUE(a.DomaineAlternance.EstVide());
  EXPECT_EQ(a.Numerateur, 0u);
}

TEST_F(Alternances, TheRegistryFixesItsRowsUntilClearedOrEmptied) {
  const Cardinal n = Alternance(u"Q1", O::OCA_Pre_Q1, 18);
  EXPECT_TRUE(t.EstModifiable(n));
  t._AffecterAlternanceStd(O::OCA_Pre_Q1, n);
  EXPECT_EQ(t.NumeroAlternanceQ1(), n);
  EXPECT_FALSE(t.EstModifiable(n));
  EXPECT_FALSE(t.EstSupprimable(n));
  EXPECT_TRUE(t.EstAlternanceStdAnnuelle(n));
  t._AffecterAlternanceStd(O::OCA_Pre_Q1, 0);
  EXPECT_TRUE(t.EstModifiable(n));
  EXPECT_TRUE(t.EstSupprimable(n));
  EXPECT_FALSE(t.EstAlternanceStdAnnuelle(0));

  // Every entry, each to its own property.
  const struct {
    O origine;
    Cardinal (TXiAlternance::*propriete)() const;
  } entrees[] = {{O::OCA_Vide, &TXiAlternance::NumeroArticleVide},
                 {O::OCA_Pre_H, &TXiAlternance::NumeroAlternanceH},
                 {O::OCA_Pre_Q, &TXiAlternance::NumeroAlternanceQ},
                 {O::OCA_Pre_Q1, &TXiAlternance::NumeroAlternanceQ1},
                 {O::OCA_Pre_Q2, &TXiAlternance::NumeroAlternanceQ2},
                 {O::OCA_PreSiTrim_T1, &TXiAlternance::NumeroAlternanceT1},
                 {O::OCA_PreSiTrim_T2, &TXiAlternance::NumeroAlternanceT2},
                 {O::OCA_PreSiTrim_T3, &TXiAlternance::NumeroAlternanceT3},
                 {O::OCA_PreSiTrim_T12, &TXiAlternance::NumeroAlternanceT12},
                 {O::OCA_PreSiTrim_T13, &TXiAlternance::NumeroAlternanceT13},
                 {O::OCA_PreSiTrim_T23, &TXiAlternance::NumeroAlternanceT23},
                 {O::OCA_PreSiSem_S1, &TXiAlternance::NumeroAlternanceS1},
                 {O::OCA_PreSiSem_S2, &TXiAlternance::NumeroAlternanceS2}};
  Cardinal valeur = 100;
  for (const auto& e : entrees) t._AffecterAlternanceStd(e.origine, valeur++);
  valeur = 100;
  for (const auto& e : entrees) EXPECT_EQ((t.*e.propriete)(), valeur++) << static_cast<int>(e.origine);
  t.Vider();
  for (const auto& e : entrees) EXPECT_EQ((t.*e.propriete)(), 0u) << static_cast<int>(e.origine);
}

TEST_F(Alternances, ARegisteredNumberNamingNoRowIsNotBuiltIn) {
  t._AffecterAlternanceStd(O::OCA_Pre_H, 7);
  EXPECT_FALSE(t.EstAlternanceStdAnnuelle(7));
  EXPECT_TRUE(t.EstSupprimable(7));
}

TEST_F(Alternances, ARollbackGivesTheRegistryBack) {
  const Cardinal h = Alternance(u"H", O::OCA_Pre_H, 36);
  t._AffecterAlternanceStd(O::OCA_Pre_H, h);
  t.InitTransaction();
  t._AffecterAlternanceStd(O::OCA_Pre_H, 0);
  t.Rollback();
  EXPECT_EQ(t.NumeroAlternanceH(), h);
}

TEST_F(Alternances, OriginsAndCodes) {
  const Cardinal vide = Alternance(u"", O::OCA_Vide);
  const Cardinal e1 = Alternance(u"S1", O::OCA_Expl_Hebdo), e2 = Alternance(u"S2", O::OCA_Expl_Hebdo);
  Alternance(u"X", O::OCA_Utilisateur);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCA_Vide), vide);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCA_Expl_Hebdo), 0u);
  const Cardinal premier = t.NumeroParOrigineCreation(O::OCA_Expl_Hebdo);
  EXPECT_TRUE(premier == e1 || premier == e2);
  EXPECT_EQ(t.NumeroParOrigineCreation(O::OCA_Utilisateur), 0u);
  Cardinal n = 99;
  EXPECT_FALSE(t.ExisteParOrigineCreation(O::OCA_Pre_H, n));
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(t.ExisteParCode(TypeChaineCourte3(u"S2"), n));
  EXPECT_EQ(n, e2);
  EXPECT_EQ(t.NumeroArticleDeCode(TypeChaineCourte3(u"Z")), 0u);
  // Codes are unique, and so are the built-in origins but the weekly one.
  EXPECT_EQ(Alternance(u"S1", O::OCA_Utilisateur), 0u);
  EXPECT_EQ(Alternance(u"V2", O::OCA_Vide), 0u);
  EXPECT_NE(Alternance(u"S3", O::OCA_Expl_Hebdo), 0u);
}

}  // namespace
}  // namespace model::shared::table_qdr_alternance_test
