// Students' pillar validations: one row per student, pillar, palier and
// service, and the brevet's language and B2I rows at the college palier.
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiValidations_test.h"

namespace model::assessment::table_vlq_relation_eleve_pilier_de_competence_test {
namespace {

using TCardinalDynArray = objectdb::TCardinalDynArray;
using E = TypeEvaluationCompetence;
using O = model::shared::TypeOrigineCreationPilier;

class ValidationsPilier : public essai::TFixtureValidations {};

TEST_F(ValidationsPilier, ARowNeedsItsStudentPillarAndPalierAndIsUniqueOnItsFourKeys) {
  auto& t = *base.Validations;
  const Cardinal pilier = Pilier(u"MATH", 3, O::OCPIL_MATH), palier = Palier();
  EXPECT_THROW(Valider(0, pilier, palier), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Valider(eleve[0], 0, palier), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Valider(eleve[0], pilier, 0), objectdb::EExceptionReferencementInvalide);
  const Cardinal sans = Valider(eleve[0], pilier, palier);
  const Cardinal avec = Valider(eleve[0], pilier, palier, langue[0]);
  ASSERT_NE(sans, 0u);
  ASSERT_NE(avec, 0u);
  EXPECT_EQ(Valider(eleve[0], pilier, palier, langue[0]), 0u);  // the same four keys again
  EXPECT_EQ(t.NumeroArticleDElevePilierPalierEtService(eleve[0], pilier, palier, langue[0]), avec);
  EXPECT_EQ(t.NumeroArticleDElevePilierPalierEtService(eleve[0], pilier, palier, langue[1]), 0u);
  EXPECT_EQ(t.NumerosArticlesDeServiceNumero(langue[0]), TCardinalDynArray{avec});
  EXPECT_EQ(t.NumerosArticlesDeServiceNumero(0), TCardinalDynArray{sans});
  // A new row is blank.
  TypeRelationElevePilierDeCompetence vierge;
  t.InitialiserArticle(vierge);
  EXPECT_EQ(vierge.Evaluation, E::TEC_NonRempli);
  EXPECT_TRUE(vierge.Observation.empty());
  EXPECT_EQ(vierge.Date, 0.0);
  for (Cardinal i = 2; i <= 4; ++i) EXPECT_NE(t.IndexComparaison(i), nullptr) << i;
  EXPECT_EQ(t.IndexParService()->Numero(), 4u);
  EXPECT_THROW(base.Services->DetruireCS(langue[0]), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(ValidationsPilier, ALookupByAPalierOrAPillarGoesByItsIndexOrByArticleNumber) {
  auto& t = *base.Validations;
  const Cardinal p1 = Pilier(u"A", 1), p2 = Pilier(u"B", 2);
  const Cardinal palierA = Palier(), palierB = Palier();
  const Cardinal v1 = Valider(eleve[1], p2, palierA);
  const Cardinal v2 = Valider(eleve[0], p2, palierB);
  const Cardinal v3 = Valider(eleve[0], p1, palierA);
  const Cardinal v4 = Valider(eleve[0], p2, palierA);
  EXPECT_EQ(t.NumerosArticlesDEleveNumero(eleve[0]), (TCardinalDynArray{v3, v4, v2}));
  EXPECT_EQ(t.NumerosArticlesDePilierDeCompetenceNumero(p2), (TCardinalDynArray{v4, v1, v2}));
  EXPECT_EQ(t.NumerosArticlesDePalierNumero(palierA), (TCardinalDynArray{v1, v3, v4}));
  EXPECT_EQ(t.NumerosPiliersDeLEleve(eleve[0]), (TCardinalDynArray{p1, p2}));
  EXPECT_EQ(t.NumerosArticlesDEleveEtPilier(eleve[0], p2), (TCardinalDynArray{v4, v2}));
  EXPECT_EQ(t.NumerosArticlesDePilierEtPalier(p2, palierA), (TCardinalDynArray{v4, v1}));
  // A student is listed once, whatever his paliers.
  EXPECT_EQ(t.NumerosEleveDePilier(p2), (TCardinalDynArray{eleve[0], eleve[1]}));
  EXPECT_EQ(t.NumerosArticlesDElevesPilierEtPalier({eleve[1], eleve[0], eleve[1]}, p2, palierA),
            (TCardinalDynArray{v1, v4, v1}));
  EXPECT_EQ(t.NumerosArticlesDansLePilierEtPalierDEleves({eleve[2], eleve[0]}, p2, palierB), TCardinalDynArray{v2});
}

TEST_F(ValidationsPilier, TheFilteredListKeepsOneRowPerPillarWhereTheFullOneKeepsEveryService) {
  auto& t = *base.Validations;
  const Cardinal p1 = Pilier(u"A", 1), p2 = Pilier(u"B", 2), palier = Palier(), autre = Palier();
  const Cardinal b1 = Valider(eleve[0], p2, palier, langue[1]);
  const Cardinal b0 = Valider(eleve[0], p2, palier, langue[0]);
  const Cardinal a = Valider(eleve[0], p1, palier);
  Valider(eleve[0], p1, autre);
  Valider(eleve[1], p2, palier);
  // Index 3 holds no service: a pillar's rows come in article-number order there.
  EXPECT_EQ(t.NumerosArticlesDEleveEtPalier(eleve[0], palier), (TCardinalDynArray{a, b1, b0}));
  EXPECT_EQ(t.NumerosArticlesFiltresDEleveEtPalier(eleve[0], palier), (TCardinalDynArray{a, b1}));
  EXPECT_EQ(t.NumerosArticlesDElevePilierEtPalier(eleve[0], p2, palier), (TCardinalDynArray{b0, b1}));
  EXPECT_TRUE(t.NumerosArticlesDEleveEtPalier(0, palier).empty());
  EXPECT_TRUE(t.NumerosArticlesFiltresDEleveEtPalier(eleve[0], 0).empty());
}

TEST_F(ValidationsPilier, ARowIsFilledInWhenEvaluatedOrObserved) {
  auto& t = *base.Validations;
  const Cardinal palier = Palier();
  struct Cas {
    E Evaluation;
    const char16_t* Observation;
    bool Renseignee;
  };
  const Cas cas[] = {{E::TEC_NonRempli, u"vu en classe", true},
                     {E::TEC_NonRempli, u"", false},
                     {E::TEC_Acquis, u"", true},
                     {E::TEC_NonAcquis, u"x", true}};
  Integer ordre = 0;
  for (const Cas& c : cas) {
    const Cardinal n = Valider(eleve[0], Pilier(u"", ++ordre), palier, 0, c.Evaluation, c.Observation);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(t.EstRenseignee(n), c.Renseignee) << static_cast<int>(c.Evaluation) << " " << ordre;
    EXPECT_EQ(t.GetEvaluation(n), c.Evaluation);
    EXPECT_EQ(t.GetPalier(n), palier);
  }
  for (const Cardinal absent : {0u, 999u}) {
    EXPECT_FALSE(t.EstRenseignee(absent));
    EXPECT_EQ(t.GetEvaluation(absent), E::TEC_NonRempli);
    EXPECT_EQ(t.GetPalier(absent), 0u);
    EXPECT_EQ(t.GetDate(absent), 0.0);
  }
}

TEST_F(ValidationsPilier, RowsOfOneEvaluationAreCountedPerStudentAndPillar) {
  auto& t = *base.Validations;
  const Cardinal pilier = Pilier(u"A", 1), p1 = Palier(), p2 = Palier();
  const Cardinal a = Valider(eleve[0], pilier, p1, 0, E::TEC_Acquis);
  Valider(eleve[0], pilier, p2, 0, E::TEC_NonAcquis);
  const Cardinal b = Valider(eleve[0], pilier, p2, langue[0], E::TEC_Acquis);
  Valider(eleve[1], pilier, p1, 0, E::TEC_Acquis);
  EXPECT_EQ(t.NumerosArticlesDElevePilierEtEvaluation(eleve[0], pilier, E::TEC_Acquis), (TCardinalDynArray{a, b}));
  EXPECT_EQ(t.NombreDeValidationDElevePilierEtEvaluation(eleve[0], pilier, E::TEC_Acquis), 2);
  EXPECT_EQ(t.NombreDeValidationDElevePilierEtEvaluation(eleve[0], pilier, E::TEC_Absent), 0);
}

TEST_F(ValidationsPilier, TheLanguageServicesOfStudentsAreThoseEveryOneHas) {
  auto& t = *base.Validations;
  const Cardinal lve = Pilier(u"LVE-A2", 1, O::OCPIL_LVE_A2), palier = Palier(), autre = Palier();
  const Cardinal troisieme = essai::CreerService(*base.Services, TypeGenreService::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
  // Ane follows both languages at one palier, the second also at another; Bob the second only; Cid a third.
  Valider(eleve[0], lve, palier, langue[1]);
  Valider(eleve[0], lve, palier, langue[0]);
  Valider(eleve[0], lve, autre, langue[1]);
  Valider(eleve[0], lve, autre);  // no service: not a language service
  Valider(eleve[1], lve, palier, langue[1]);
  Valider(eleve[2], lve, palier, troisieme);
  EXPECT_EQ(t.NumerosServicesLVEDEleve(eleve[0]), (TCardinalDynArray{langue[0], langue[1]}));
  EXPECT_EQ(t.NumerosServicesLVEDEleveEtPalier(eleve[0], autre), TCardinalDynArray{langue[1]});
  EXPECT_EQ(t.NumerosArticlesLVEDEleveEtPalier(eleve[0], palier).size(), 2u);
  EXPECT_EQ(t.NumerosServicesLVEDEleves({eleve[0]}), (TCardinalDynArray{langue[0], langue[1]}));
  EXPECT_EQ(t.NumerosServicesLVEDEleves({eleve[0], eleve[1]}), TCardinalDynArray{langue[1]});
  EXPECT_TRUE(t.NumerosServicesLVEDEleves({eleve[0], eleve[1], eleve[2]}).empty());
  EXPECT_TRUE(t.NumerosServicesLVEDEleves({}).empty());
  EXPECT_EQ(t.NumerosServicesLVEDElevesEtPalier({eleve[1], eleve[0]}, palier), TCardinalDynArray{langue[1]});
  EXPECT_TRUE(t.NumerosServicesLVEDEleve(0).empty());
}

TEST_F(ValidationsPilier, WithoutTheLanguageOrB2IPillarOrTheCollegePalierTheBrevetLookupsFindNothing) {
  auto& t = *base.Validations;
  // Pillars with other codes, and a palier whatever its code.
  const Cardinal autre = Pilier(u"MATH", 1, O::OCPIL_MATH), palier = Palier();
  Valider(eleve[0], autre, palier, langue[0]);
  Valider(eleve[0], autre, palier);
  EXPECT_TRUE(t.NumerosArticlesLVEDEleve(eleve[0]).empty());
  EXPECT_TRUE(t.NumerosServicesLVEDEleve(eleve[0]).empty());
  EXPECT_TRUE(t.NumerosServicesLVEDElevePourLeBrevet(eleve[0]).empty());
  EXPECT_EQ(t.NumeroArticleLVEDElevePourLeBrevet(eleve[0], langue[0]), 0u);
  EXPECT_EQ(t.NumeroArticleB2IDElevePourLeBrevet(eleve[0]), 0u);
  EXPECT_TRUE(t.NumerosArticlesB2IDElevesPourLeBrevet({eleve[0]}).empty());
  // The pillars without a college palier: still nothing for the brevet.
  const Cardinal lve = Pilier(u"LVE-A2", 2, O::OCPIL_LVE_A2), b2i = Pilier(u"INFCOM", 3, O::OCPIL_INFCOM);
  Valider(eleve[0], lve, palier, langue[0]);
  Valider(eleve[0], b2i, palier);
  EXPECT_EQ(t.NumerosServicesLVEDEleve(eleve[0]), TCardinalDynArray{langue[0]});
  Palier(u"P4");
  EXPECT_TRUE(t.NumerosServicesLVEDElevePourLeBrevet(eleve[0]).empty());
  EXPECT_EQ(t.NumeroArticleB2IDElevePourLeBrevet(eleve[0]), 0u);
}

TEST_F(ValidationsPilier, TheBrevetTakesTheCollegePaliersLanguageRowsPerServiceAndItsB2IRowWithoutService) {
  const Cardinal p3 = Palier(u"P3");
  auto& t = *base.Validations;
  const Cardinal lve = Pilier(u"LVE-A2", 1, O::OCPIL_LVE_A2), b2i = Pilier(u"INFCOM", 2, O::OCPIL_INFCOM);
  const Cardinal autre = Palier(u"P4");
  const Cardinal l1 = Valider(eleve[0], lve, p3, langue[1]);
  const Cardinal l0 = Valider(eleve[0], lve, p3, langue[0]);
  Valider(eleve[0], lve, autre, langue[0]);
  Valider(eleve[0], b2i, p3, langue[0]);  // a B2I row with a service is not the brevet's
  EXPECT_EQ(t.NumerosServicesLVEDElevePourLeBrevet(eleve[0]), (TCardinalDynArray{langue[0], langue[1]}));
  EXPECT_EQ(t.NumeroArticleLVEDElevePourLeBrevet(eleve[0], langue[1]), l1);
  EXPECT_EQ(t.NumeroArticleLVEDElevePourLeBrevet(eleve[0], langue[0]), l0);
  EXPECT_EQ(t.NumeroArticleB2IDElevePourLeBrevet(eleve[0]), 0u);
  const Cardinal b = Valider(eleve[0], b2i, p3);
  const Cardinal c = Valider(eleve[2], b2i, p3);
  EXPECT_EQ(t.NumeroArticleB2IDElevePourLeBrevet(eleve[0]), b);
  EXPECT_EQ(t.NumerosArticlesB2IDElevesPourLeBrevet({eleve[2], eleve[1], eleve[0]}), (TCardinalDynArray{c, b}));
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_eleve_pilier_de_competence_test
