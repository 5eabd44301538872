#include "model/shared/TableQdr_Ponderation.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"

namespace model::shared {
namespace {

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

}  // namespace
}  // namespace model::shared
