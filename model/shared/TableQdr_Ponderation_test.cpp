#include "model/shared/TableQdr_Ponderation.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_SurMatiere.h"

namespace model::shared::table_qdr_ponderation_test {
namespace {

using core::TypeDuree;
using essai::Creer;

TEST(Ponderations, RatiosAreFoundWithinToleranceAndTheBuiltInOnesProtected) {
  TXiPonderation t;
  const Cardinal neutre = Creer(t, TypePonderation{0, 1, 1, false});
  const Cardinal uneEtDemie = Creer(t, TypePonderation{0, 1.5, 1, false});
  const Cardinal autre = Creer(t, TypePonderation{0, 3, 2, true});
  t.SetNumeroPonderationNeutre(neutre);
  t.AjouterPreExistants(uneEtDemie);

  EXPECT_EQ(t.NumeroArticleDeNumerateurEtDenominateur(1.5 + 1e-14, 1), uneEtDemie);
  EXPECT_EQ(t.NumeroArticleDeNumerateurEtDenominateur(3, 2), autre);
  EXPECT_EQ(t.NumeroArticleDeNumerateurEtDenominateur(3, 1), 0u);
  EXPECT_EQ(Creer(t, TypePonderation{0, 1.5, 1, true}), 0u) << "one row per ratio pair";
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParNumerateurEtDenominateur());

  EXPECT_FALSE(t.EstModifiable(neutre));
  EXPECT_FALSE(t.EstSupprimable(neutre));
  EXPECT_TRUE(t.EstModifiable(uneEtDemie)) << "a built-in weighting other than 1/1 may change";
  EXPECT_FALSE(t.EstSupprimable(uneEtDemie));
  EXPECT_TRUE(t.EstSupprimable(autre));

  t.InitTransaction();
  t.SetNumeroPonderationNeutre(autre);
  t.Rollback();
  EXPECT_EQ(t.NumeroPonderationNeutre(), neutre) << "a rollback gives the neutral weighting back";

  t.Vider();
  EXPECT_EQ(t.NumeroPonderationNeutre(), 0u);
  EXPECT_FALSE(t.EstPreExistant(uneEtDemie));
}

TEST(Ponderations, ValuesAndWeightedDurations) {
  TXiPonderation t;
  const Cardinal quart = Creer(t, TypePonderation{0, 1.25, 1, false});
  const Cardinal nul = Creer(t, TypePonderation{0, 3, 0, false});
  const Cardinal supprimee = Creer(t, TypePonderation{0, 2, 1, false});
  ASSERT_TRUE(t.DetruireArticle(supprimee));
  const TypeDuree troisHeures = TypeDuree::DepuisFraction(3, 24);
  struct Cas {
    Cardinal Numero;
    double Valeur;
    TypeDuree Duree;
  } const cas[] = {
      {0, 1, troisHeures},                                   // no weighting
      {supprimee, 1, troisHeures},                           // a number no row holds
      {quart, 1.25, TypeDuree::DepuisFraction(375, 2400)},  // 3 h 45
      {nul, 0, TypeDuree{}},                                 // a zero denominator
  };
  for (const Cas& c : cas) {
    EXPECT_DOUBLE_EQ(t.Valeur(c.Numero), c.Valeur) << c.Numero;
    EXPECT_EQ(t.DureePonderee(troisHeures, c.Numero), c.Duree) << c.Numero;
  }
  EXPECT_EQ(TXiPonderation::Valeur(TypePonderation{0, 3, 0, false}), 0.0);
  EXPECT_EQ(TXiPonderation::Valeur(TypePonderation{0, 1, 4, false}), 0.25);
}

TEST(Ponderations, EqualRatiosOfOtherPairsCoexistAndCompareEqualByValue) {
  TXiPonderation t;
  const Cardinal moitie = Creer(t, TypePonderation{0, 1, 2, false});
  const Cardinal deuxQuarts = Creer(t, TypePonderation{0, 2, 4, false});
  const Cardinal deux = Creer(t, TypePonderation{0, 2, 1, false});
  const Cardinal nul = Creer(t, TypePonderation{0, 5, 0, false});
  ASSERT_NE(moitie, 0u);
  ASSERT_NE(deuxQuarts, 0u) << "the pair index is unique on the pair, not on the ratio";
  auto* ix = t.IndexParValeur();
  EXPECT_EQ(ix->ComparaisonArticles_(t.Lire(moitie), t.Lire(deuxQuarts), 0), 0);
  EXPECT_LT(ix->ComparaisonArticles_(t.Lire(moitie), t.Lire(deux), 0), 0);
  EXPECT_GT(ix->ComparaisonArticles_(t.Lire(deux), t.Lire(nul), 0), 0);
  EXPECT_EQ(ix->NumerosArticles(), (objectdb::TCardinalDynArray{nul, moitie, deuxQuarts, deux}));
  for (Cardinal k = 1; k <= t.NombreIndexesNumerotes(); ++k)
    EXPECT_NE(t.IndexComparaison(k), ix) << "the value index has no number";
}

TEST(Ponderations, PairsWithinTheRealsToleranceAreOneRow) {
  TXiPonderation t;
  const Cardinal un = Creer(t, TypePonderation{0, 1, 1, false});
  ASSERT_NE(un, 0u);
  EXPECT_EQ(Creer(t, TypePonderation{0, 1.0000000000001, 1, false}), 0u);
  EXPECT_EQ(Creer(t, TypePonderation{0, 1, 1.0000000000001, false}), 0u);
  EXPECT_NE(Creer(t, TypePonderation{0, 1.000001, 1, false}), 0u) << "outside the tolerance";
  EXPECT_EQ(t.NumeroArticleDeNumerateurEtDenominateur(1.0000000000001, 1), un);
  const Cardinal autre = Creer(t, TypePonderation{0, 4, 1, false});
  EXPECT_FALSE(t.ModifierArticle(autre, TypePonderation{t.Get(autre).Ident, 1.0000000000001, 1, false}));
  EXPECT_EQ(t.Get(autre).Numerateur, 4.0);
}

TEST(Ponderations, AfterEmptyingEveryNumberButZeroMayChangeAndGo) {
  TXiPonderation t;
  const Cardinal neutre = Creer(t, TypePonderation{0, 1, 1, false});
  const Cardinal quart = Creer(t, TypePonderation{0, 1.25, 1, false});
  t.SetNumeroPonderationNeutre(neutre);
  t.AjouterPreExistants(quart);
  EXPECT_TRUE(t.EstModifiable(quart));
  EXPECT_FALSE(t.EstSupprimable(quart));
  EXPECT_FALSE(t.EstModifiable(neutre));
  EXPECT_FALSE(t.EstSupprimable(neutre));
  t.Vider();
  for (const Cardinal n : {neutre, quart, 7u}) {
    EXPECT_TRUE(t.EstModifiable(n)) << n;
    EXPECT_TRUE(t.EstSupprimable(n)) << n;
  }
  EXPECT_FALSE(t.EstModifiable(0)) << "0 is the unset neutral number";
  EXPECT_FALSE(t.EstSupprimable(0));
}

TEST(SurMatieres, LabelsAreUniqueWhateverTheirCaseAndFoundSo) {
  TXiSurMatiere t;
  TypeSurMatiere s;
  s.Libelle = u"Sciences";
  const Cardinal sciences = Creer(t, s);
  ASSERT_NE(sciences, 0u);
  s.Libelle = u"SCIENCES";
  EXPECT_EQ(Creer(t, s), 0u);
  EXPECT_EQ(t.NumeroArticleDeLibelle(TypeChaineCourte12(u"sciences")), sciences);
  EXPECT_EQ(t.NumeroArticleDeLibelle(TypeChaineCourte12(u"Lettres")), 0u);
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParLibelle());
  s.Libelle = u"Lettres et langues";
  const Cardinal lettres = Creer(t, s);
  EXPECT_EQ(String(t.Get(lettres).Libelle), u"Lettres et l") << "cut to 12 units";
}

}  // namespace
}  // namespace model::shared::table_qdr_ponderation_test
