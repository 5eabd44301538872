// The pillars a class works on, at which palier.
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiValidations_test.h"

namespace model::assessment::table_vlq_relation_classe_pilier_de_competence_test {
namespace {

using TCardinalDynArray = objectdb::TCardinalDynArray;
using O = model::shared::TypeOrigineCreationPilier;

class PiliersClasse : public essai::TFixtureValidations {
 protected:
  Cardinal Suivre(Cardinal AClasse, Cardinal APilier, Cardinal APalier) {
    return essai::CreerAvecDefauts(*base.ClassesPiliers, [&](TypeRelationClassePilierDeCompetence& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPilierDeCompetence = APilier;
      r.NumeroPalier = APalier;
    });
  }
};

TEST_F(PiliersClasse, ARowWithNothingIsRefusedNamingItsThreeReferencesAndNothingIsCreated) {
  TypeRelationClassePilierDeCompetence vide;
  vide.Ident = base.ClassesPiliers->GetIdentValide();
  EXPECT_EQ(essai::Message([&] { base.ClassesPiliers->CreerCS(vide); }),
            u"Erreur de r\u00E9f\u00E9rencement"
            u" : TXiRelationClassePilierDeCompetence : NumeroClasse -> TXiClasse"
            u", TXiRelationClassePilierDeCompetence : NumeroPalier -> TXiPalier"
            u", TXiRelationClassePilierDeCompetence : NumeroPilierDeCompetence -> TXiPilierDeCompetence");
  EXPECT_EQ(base.ClassesPiliers->NombreArticles(), 0);
}

TEST_F(PiliersClasse, AClassTakesAPillarOncePerPalier) {
  auto& t = *base.ClassesPiliers;
  const Cardinal pilier = Pilier(u"A", 1), p1 = Palier(), p2 = Palier();
  const Cardinal a = Suivre(classe[0], pilier, p2), b = Suivre(classe[0], pilier, p1);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Suivre(classe[0], pilier, p1), 0u);  // refused by index 2
  EXPECT_EQ(t.NumeroArticleDeClassePilierDeCompetenceEtPalier(classe[0], pilier, p2), a);
  EXPECT_EQ(t.NumerosPiliersDeClasse(classe[0]), TCardinalDynArray{pilier});
  EXPECT_EQ(t.NumerosPaliersDeClasseEtPilier(classe[0], pilier), (TCardinalDynArray{p1, p2}));
  EXPECT_EQ(t.NumerosArticlesDeClasseEtPilier(classe[0], pilier), (TCardinalDynArray{b, a}));
  EXPECT_TRUE(t.ExisteArticleDeClasse(classe[0]));
  EXPECT_FALSE(t.ExisteArticleDeClasse(classe[1]));
  EXPECT_TRUE(t.ExisteArticlesDeClasseEtPalier(classe[0], p1));
  EXPECT_FALSE(t.ExisteArticlesDeClasseEtPilier(classe[1], pilier));
  EXPECT_EQ(t.IndexParPilierDeCompetencePalierEtClasse()->Numero(), 3u);
  EXPECT_THROW(base.Classes->DetruireCS(classe[0]), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(PiliersClasse, PillarsComeInTheirOrderAndTheSchoolsOwnOnlyWhenAsked) {
  auto& t = *base.ClassesPiliers;
  // Created Ordre 3 first: article-number order and Ordre differ.
  const Cardinal trois = Pilier(u"MATH", 3, O::OCPIL_MATH), un = Pilier(u"HUMAN", 1, O::OCPIL_HUMAN);
  const Cardinal perso = Pilier(u"Perso", 2), persoAutre = Pilier(u"Autre", 4);
  const Cardinal palier = Palier(), autre = Palier();
  for (const Cardinal p : {trois, un, perso}) Suivre(classe[0], p, palier);
  Suivre(classe[1], persoAutre, autre);
  EXPECT_EQ(t.NumerosPiliersDeClasse(classe[0]), (TCardinalDynArray{trois, un, perso}));
  EXPECT_EQ(t.NumerosPiliersDeClasseTriesParOrdre(classe[0], false), (TCardinalDynArray{un, trois}));
  EXPECT_EQ(t.NumerosPiliersDeClasseTriesParOrdre(classe[0], true), (TCardinalDynArray{un, perso, trois}));
  EXPECT_EQ(t.NumerosPiliersPersosDeClasseTriesParOrdre(classe[0]), TCardinalDynArray{perso});
  EXPECT_TRUE(t.ExistePilierPersoDePalier(palier));
  EXPECT_TRUE(t.ExistePilierSocleCom1DePalier(palier));
  EXPECT_TRUE(t.ExistePilierPersoDePalier(autre));
  EXPECT_FALSE(t.ExistePilierSocleCom1DePalier(autre));
  const Cardinal vide = Palier();
  EXPECT_FALSE(t.ExistePilierPersoDePalier(vide));
  EXPECT_FALSE(t.ExistePilierSocleCom1DePalier(vide));
}

TEST_F(PiliersClasse, ThePillarsClassesComeByPalierThenClass) {
  auto& t = *base.ClassesPiliers;
  const Cardinal pilier = Pilier(u"A", 1), lve = Pilier(u"LVE-A2", 2, O::OCPIL_LVE_A2);
  const Cardinal p1 = Palier(), p2 = Palier();
  const Cardinal x = Suivre(classe[1], pilier, p1);
  const Cardinal y = Suivre(classe[0], pilier, p2);
  const Cardinal z = Suivre(classe[0], pilier, p1);
  const Cardinal l = Suivre(classe[1], lve, p2);
  EXPECT_EQ(t.NumerosArticlesDePilierDeCompetenceNumero(pilier), (TCardinalDynArray{z, x, y}));
  EXPECT_EQ(t.NumerosClasseDePilierNumero(pilier), (TCardinalDynArray{classe[0], classe[1]}));
  EXPECT_EQ(t.NumerosClasseDePilierEtPalier(pilier, p1), (TCardinalDynArray{classe[0], classe[1]}));
  EXPECT_EQ(t.NumerosArticlesDePilierEtPalier(pilier, p2), TCardinalDynArray{y});
  EXPECT_EQ(t.NumerosArticlesDePalierNumero(p2), (TCardinalDynArray{y, l}));
  EXPECT_EQ(t.NumerosArticlesDeClasseEtPalier(classe[1], p2), TCardinalDynArray{l});
  EXPECT_EQ(t.NumerosArticlesLVEDeClasse(classe[1]), TCardinalDynArray{l});
  EXPECT_TRUE(t.NumerosArticlesLVEDeClasse(classe[0]).empty());
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_classe_pilier_de_competence_test
