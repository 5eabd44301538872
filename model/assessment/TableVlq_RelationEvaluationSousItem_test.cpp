// The competence-evaluation links: the items an evaluation covers, the
// students' results on them, and the students' sub-item results under their
// pillar validations.
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiCompetences_test.h"

namespace model::assessment::table_vlq_relation_evaluation_sous_item_test {
namespace {

using essai::Message;
using E = TypeEvaluationCompetence;
using G = TypeGenreService;

// A pillar at P3 with two elements (Ordre 2 made first, then 1), a
// competence in each, two sub-items under the first one's competence and one
// under the other; another pillar with one competence and sub-item; an
// evaluation in each of two services of class 0.
class LiensEvaluations : public ::testing::Test, protected essai::TLignesDeBase {
 protected:
  void SetUp() override {
    RemplirLignesDeBase(base);
    if (HasFatalFailure()) return;
    p3 = L.Palier(u"P3");
    p4 = L.Palier(u"P4");
    pilier = L.Pilier(u"MATH");
    autrePilier = L.Pilier(u"INFCOM");
    cSecond = L.Competence(L.Element(pilier, p3, 2), 1);
    cPremier = L.Competence(L.Element(pilier, p3, 1), 1);
    s2 = L.SousItem(cPremier, 2);
    s1 = L.SousItem(cPremier, 1);
    sSecond = L.SousItem(cSecond, 1);
    cAutre = L.Competence(L.Element(autrePilier, p4, 1), 1);
    sAutre = L.SousItem(cAutre, 1);
    maths = essai::CreerService(*base.Services, G::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
    anglais = essai::CreerService(*base.Services, G::GS_Matiere, matiere[1], classe[0], 0, prof[1]);
    e1 = Evaluation(maths, u"Controle", 45000);
    e2 = Evaluation(anglais, u"Oral", 45010);
    for (Cardinal n : {p3, p4, pilier, autrePilier, cSecond, cPremier, s1, s2, sSecond, cAutre, sAutre, maths, anglais,
                       e1, e2})
      ASSERT_NE(n, 0u);
  }
  Cardinal Evaluation(Cardinal AService, const String& ALibelle, TDateTime ADate) {
    return essai::CreerAvecDefauts(*base.Evaluations, [&](TypeEvaluation& e) {
      e.NumeroService = AService;
      e.Libelle = ALibelle;
      e.DateValidation = ADate;
    });
  }
  Cardinal Item(Cardinal AEvaluation, Cardinal ASousItem, Cardinal ACompetence) {
    return essai::CreerAvecDefauts(t, [&](TypeRelationEvaluationSousItem& r) {
      r.NumeroEvaluation = AEvaluation;
      r.NumeroSousItem = ASousItem;
      r.NumeroCompetence = ACompetence;
    });
  }
  Cardinal ResultatEvaluation(Cardinal AItem, Cardinal AEleve, E AEvaluation) {
    return essai::CreerAvecDefauts(*base.EvaluationsEleves, [&](TypeRelationEvaluationEleve& r) {
      r.NumeroRelationEvaluationSousItem = AItem;
      r.NumeroEleve = AEleve;
      r.Evaluation = AEvaluation;
      r.DateEvaluation = 45001;
    });
  }

  essai::TBaseCompetences base;
  essai::TLignesCompetences L{base};
  TXiRelationEvaluationSousItem& t = *base.EvaluationsSousItems;
  Cardinal p3 = 0, p4 = 0, pilier = 0, autrePilier = 0, cSecond = 0, cPremier = 0, s1 = 0, s2 = 0, sSecond = 0;
  Cardinal cAutre = 0, sAutre = 0, maths = 0, anglais = 0, e1 = 0, e2 = 0;
};

TEST_F(LiensEvaluations, IndexesReferencesAndTheUniqueTriple) {
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParEvaluationEtSousItem());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParSousItemEtEvaluation());
  EXPECT_EQ(t.IndexComparaison(4), t.IndexParEvaluationEtCompetence());
  EXPECT_EQ(t.IndexComparaison(5), t.IndexParCompetenceEtEvaluation());
  EXPECT_EQ(t.IndexComparaison(6), t.IndexParEvaluationSousItemEtCompetence());
  EXPECT_EQ(t.NombreIndexesNumerotes(), 6u);
  EXPECT_EQ(Message([&] { Item(0, 0, 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationEvaluationSousItem : NumeroEvaluation -> TXiEvaluation");
  const Cardinal a = Item(e1, s1, 0);
  const Cardinal b = Item(e1, s1, cPremier);  // index 2 is not unique
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Item(e1, s1, cPremier), 0u) << "the same three values twice: refused by index 6";
  EXPECT_EQ(Item(e1, s1, 0), 0u);
  const Cardinal ni = Item(e1, 0, 0);
  ASSERT_NE(ni, 0u) << "naming neither is accepted";
  EXPECT_EQ(t.NumeroPilierAssocie(ni), 0u);
  EXPECT_EQ(t.NumeroPalierDeRelationEvaluationSousItem(ni), 0u);
  EXPECT_EQ(t.NumeroArticleDEvaluationSousItemEtCompetence(e1, s1, cPremier), b);
  EXPECT_EQ(t.NumeroArticleDEvaluationSousItemEtCompetence(e1, s1, 0), a);
  EXPECT_EQ(t.NumeroArticleDEvaluationSousItemEtCompetence(e2, s1, 0), 0u);
  EXPECT_EQ(Message([&] { base.Evaluations->DetruireCS(e1); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

TEST_F(LiensEvaluations, ARowNamingBothIsFoundByBothLookupsAndListedTwice) {
  const Cardinal c = Item(e1, 0, cSecond);
  const Cardinal deux = Item(e1, s1, cPremier);
  const Cardinal s = Item(e1, s2, 0);
  Item(e2, s1, 0);
  EXPECT_EQ(t.NumeroArticleDEvaluationEtSousItem(e1, s1), deux);
  EXPECT_EQ(t.NumeroArticleDEvaluationEtCompetence(e1, cPremier), deux);
  EXPECT_EQ(t.NumeroArticleDEvaluationEtCompetence(e1, cSecond), c);
  EXPECT_EQ(t.NumeroArticleDEvaluationEtSousItem(e1, sSecond), 0u);
  // Competences by element Ordre (cPremier, cSecond), then sub-items in that
  // order (s1, s2 of cPremier; sSecond).
  EXPECT_EQ(t.NumerosArticlesDEvaluationPilierEtPalier(e1, pilier, p3), (TCardinalDynArray{deux, c, deux, s}));
  EXPECT_TRUE(t.ExisteArticlesDEvaluationPilierEtPalier(e1, pilier, p3));
  EXPECT_FALSE(t.ExisteArticlesDEvaluationPilierEtPalier(e1, autrePilier, p4));
  EXPECT_FALSE(t.ExisteArticlesDEvaluationPilierEtPalier(e1, pilier, p4));
  ASSERT_LT(s2, s1) << "made first";
  EXPECT_EQ(t.NumerosArticlesDEvaluationNumero(e1), (TCardinalDynArray{c, s, deux}))
      << "index 6: the competence rows (sub-item 0) first, then by sub-item";
  EXPECT_EQ(t.NumerosArticlesDeSousItemNumero(s1).size(), 2u);
  EXPECT_EQ(t.NumerosArticlesDeCompetenceNumero(cPremier), TCardinalDynArray{deux});
}

TEST_F(LiensEvaluations, PillarLevelServiceAndDateOfARow) {
  const Cardinal c = Item(e1, 0, cSecond);
  const Cardinal s = Item(e1, s2, 0);
  const Cardinal autre = Item(e2, sAutre, 0);
  const Cardinal libre = Item(e2, L.SousItem(0, 9), 0);  // a sub-item of no competence
  EXPECT_EQ(t.NumeroPilierAssocie(c), pilier);
  EXPECT_EQ(t.NumeroPilierAssocie(s), pilier);
  EXPECT_EQ(t.NumeroPilierAssocie(autre), autrePilier);
  EXPECT_EQ(t.NumeroPilierAssocie(libre), 0u);
  EXPECT_EQ(t.NumeroPilierAssocie(999), 0u);
  EXPECT_EQ(t.NumeroPalierDeRelationEvaluationSousItem(c), p3);
  EXPECT_EQ(t.NumeroPalierDeRelationEvaluationSousItem(s), p3);
  EXPECT_EQ(t.NumeroPalierDeRelationEvaluationSousItem(autre), p4);
  EXPECT_EQ(t.NumeroPalierDeRelationEvaluationSousItem(libre), 0u);
  EXPECT_EQ(t.NumeroPalierDeRelationEvaluationSousItem(0), 0u);
  EXPECT_TRUE(t.ExisteArticlesDEvaluationEtPalier(e2, p4));
  EXPECT_FALSE(t.ExisteArticlesDEvaluationEtPalier(e2, p3));
  EXPECT_EQ(t.NumerosPiliersDEvaluation(e1), TCardinalDynArray{pilier}) << "once";
  EXPECT_EQ(t.NumerosPiliersDEvaluation(e2), TCardinalDynArray{autrePilier}) << "no zero pillar";
  EXPECT_EQ(t.NumeroPalierDEvaluation(e1), p3);
  EXPECT_EQ(t.NumeroPalierDEvaluation(Evaluation(maths, u"Vide", 0)), 0u);
  EXPECT_EQ(t.NumeroServiceAssocie(s), maths);
  EXPECT_EQ(t.NumeroServiceAssocie(autre), anglais);
  EXPECT_EQ(t.NumeroServiceAssocie(999), 0u);
  EXPECT_EQ(t.DateEvaluation(autre), 45010.0);
  EXPECT_EQ(t.DateEvaluation(0), 0.0);
  EXPECT_EQ(t.GetNumeroEvaluation(autre), e2);
  EXPECT_EQ(t.NumerosEvaluationsDeRelations({autre, s, 999, c, libre}), (TCardinalDynArray{e2, e1}));
}

TEST_F(LiensEvaluations, ByClassItemByItemThenEvaluationByEvaluation) {
  const Cardinal a = Item(e2, s1, 0);
  const Cardinal b = Item(e1, s1, 0);
  const Cardinal c = Item(e1, sSecond, 0);
  const Cardinal d = Item(e2, 0, cPremier);
  const Cardinal both = Item(e1, s2, cPremier);  // names both: neither list has it
  ASSERT_NE(both, 0u);
  const TCardinalDynArray evaluations = base.Evaluations->NumerosArticlesDeClasse(classe[0]);
  ASSERT_EQ(evaluations, (TCardinalDynArray{e1, e2}));
  EXPECT_EQ(t.NumerosArticlesAvecSousItemDeClassePilierEtPalier(classe[0], pilier, p3), (TCardinalDynArray{b, a, c}));
  EXPECT_EQ(t.NumerosArticlesAvecCompetenceDeClassePilierEtPalier(classe[0], pilier, p3), TCardinalDynArray{d});
  EXPECT_EQ(t.NumerosArticlesDeClassePilierEtPalier(classe[0], pilier, p3), (TCardinalDynArray{b, a, c, d}));
  for (const Cardinal p : {pilier, autrePilier}) {
    EXPECT_EQ(t.NumerosArticlesDeClassePilierEtPalier(classe[1], p, p3), TCardinalDynArray{}) << "no evaluation";
    EXPECT_EQ(t.NumerosArticlesAvecSousItemDeClassePilierEtPalier(classe[1], p, p4), TCardinalDynArray{});
  }
}

// The class's rows are read from its evaluations and put back in the order
// of the walk over every item of the pillar: against that walk, for rows
// made in an order unlike both (later evaluation and later item first), with
// rows of the other pillar, of another class and naming both fields.
TEST_F(LiensEvaluations, ByClassTheSameRowsInTheSameOrderAsTheWalkOverEveryItem) {
  const Cardinal e3 = Evaluation(maths, u"Devoir", 45020);
  const Cardinal ailleurs = Evaluation(essai::CreerService(*base.Services, G::GS_Matiere, matiere[0], classe[1], 0, prof[0]),
                                       u"Ailleurs", 45030);
  const Cardinal s3 = L.SousItem(cSecond, 2);
  const TCardinalDynArray evaluations = base.Evaluations->NumerosArticlesDeClasse(classe[0]);
  ASSERT_EQ(evaluations, (TCardinalDynArray{e1, e3, e2})) << "by service: not the order the rows are made in";
  const auto marche = [&](Cardinal APilier, Cardinal APalier) {
    TCardinalDynArray r;
    for (const Cardinal s : base.SousItems->NumerosArticlesDePilierEtPalier(APilier, APalier))
      for (const Cardinal e : evaluations)
        if (const Cardinal n = t.NumeroArticleDEvaluationSousItemEtCompetence(e, s, 0)) r.push_back(n);
    for (const Cardinal c : base.Competences->NumeroArticlesSelonOrdreDePilierEtPalier(APilier, APalier))
      for (const Cardinal e : evaluations)
        if (const Cardinal n = t.NumeroArticleDEvaluationSousItemEtCompetence(e, 0, c)) r.push_back(n);
    return r;
  };
  const struct {
    Cardinal Evaluation, SousItem, Competence;
  } lignes[] = {{e3, s3, 0},     {e3, s1, 0},      {e2, sSecond, 0}, {e1, s3, 0},       {e3, 0, cSecond},
                {e1, 0, cPremier}, {e3, sAutre, 0}, {e2, 0, cAutre},  {ailleurs, s1, 0}, {e1, s1, cSecond},
                {e1, sSecond, 0}, {e2, 0, cSecond}, {e1, s2, 0}};
  for (const auto& l : lignes) {
    ASSERT_NE(Item(l.Evaluation, l.SousItem, l.Competence), 0u);
    for (const Cardinal p : {pilier, autrePilier})
      for (const Cardinal palier : {p3, p4}) {
        const TCardinalDynArray attendu = marche(p, palier);
        EXPECT_EQ(t.NumerosArticlesDeClassePilierEtPalier(classe[0], p, palier), attendu)
            << "after " << t.NombreArticles() << " rows, pillar " << p << ", stage " << palier;
      }
  }
  EXPECT_EQ(marche(pilier, p3).size(), 9u) << "the walk meets every row of the pillar made for the class";
}

TEST_F(LiensEvaluations, StudentsResultsOnTheCoveredItems) {
  const Cardinal martin = L.Eleve(u"Martin"), durand = L.Eleve(u"Durand");
  const Cardinal i2 = Item(e1, s2, 0), i1 = Item(e1, 0, cPremier), autre = Item(e2, s1, 0);
  TXiRelationEvaluationEleve& r = *base.EvaluationsEleves;
  const Cardinal a = ResultatEvaluation(i2, durand, E::TEC_Acquis);
  const Cardinal b = ResultatEvaluation(i2, martin, E::TEC_NonAcquis);
  const Cardinal c = ResultatEvaluation(i1, durand, E::TEC_Absent);
  const Cardinal d = ResultatEvaluation(autre, martin, E::TEC_Acquis);
  EXPECT_EQ(ResultatEvaluation(i2, martin, E::TEC_Acquis), 0u) << "one per item and student (index 2)";
  EXPECT_EQ(r.NumeroArticleDeRelationEvaluationSousItemEtEleve(i2, martin), b);
  EXPECT_EQ(r.NumerosArticlesDeRelationEvaluationSousItemNumero(i2), (TCardinalDynArray{b, a})) << "by student";
  EXPECT_EQ(r.NumerosElevesDeRelationEvaluationSousItemNumero(i2), (TCardinalDynArray{martin, durand}));
  EXPECT_EQ(r.NumerosArticlesDEleveNumero(durand), (TCardinalDynArray{a, c})) << "by covered item";
  EXPECT_EQ(r.NumerosRelationsEvaluationSousItemDEleveNumero(martin), (TCardinalDynArray{i2, autre}));
  EXPECT_EQ(r.NumeroArticlesDEvaluation(e1), (TCardinalDynArray{c, b, a})) << "items in index 6 order";
  EXPECT_EQ(r.NumeroArticlesDEvaluation(e2), TCardinalDynArray{d});
  EXPECT_EQ(r.GetEvaluation(c), E::TEC_Absent);
  EXPECT_EQ(r.GetDateValidation(c), 45001.0);
  EXPECT_EQ(r.GetEvaluation(0), E::TEC_NonRempli);
  EXPECT_EQ(r.GetDateValidation(999), 0.0);
  // A result keeps its item until it goes.
  EXPECT_THROW(t.DetruireCS(autre), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(t.Existe(autre));
  r.DetruireCS(d);
  t.DetruireCS(autre);
  EXPECT_FALSE(t.Existe(autre));
}

TEST_F(LiensEvaluations, StudentsSubItemResultsUnderTheirPillarValidations) {
  const Cardinal martin = L.Eleve(u"Martin"), durand = L.Eleve(u"Durand");
  const Cardinal sans = L.Validation(martin, pilier, p3), avec = L.Validation(martin, pilier, p3, anglais);
  const Cardinal autre = L.Validation(durand, pilier, p3);
  TXiRelationEleveSousItem& r = *base.ElevesSousItems;
  const Cardinal x2 = L.ResultatSousItem(martin, s2, sans, E::TEC_Acquis);
  const Cardinal xs = L.ResultatSousItem(martin, sSecond, sans, E::TEC_Acquis);
  const Cardinal x1 = L.ResultatSousItem(martin, s1, sans, E::TEC_NonAcquis);
  const Cardinal y1 = L.ResultatSousItem(martin, s1, avec, E::TEC_Acquis);
  const Cardinal z1 = L.ResultatSousItem(durand, s1, autre, E::TEC_Acquis);
  EXPECT_EQ(L.ResultatSousItem(martin, s1, sans, E::TEC_Acquis), 0u) << "one per sub-item and pillar row";
  EXPECT_EQ(Message([&] { L.ResultatSousItem(martin, 0, sans, E::TEC_Acquis); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationEleveSousItem : NumeroSousItem -> TXiSousItem");
  EXPECT_EQ(r.NumeroArticleDEleveSousItemEtRelation(martin, s1, avec), y1);
  // Sub-items by article number: sSecond was made after s2 and s1.
  EXPECT_EQ(r.NumerosArticlesDEleveNumero(martin), (TCardinalDynArray{x2, x1, y1, xs}));
  EXPECT_EQ(r.NumerosArticlesDeRelationElevePilierNumero(sans), (TCardinalDynArray{x2, x1, xs}));
  EXPECT_EQ(r.NumerosArticlesDeSousItemNumero(s1), (TCardinalDynArray{x1, y1, z1})) << "by article number";
  EXPECT_TRUE(r.AuMoinsUnArticleAvecSousItem(sSecond));
  EXPECT_FALSE(r.AuMoinsUnArticleAvecSousItem(sAutre));
  EXPECT_EQ(r.GetNumeroSousItem(xs), sSecond);
  EXPECT_EQ(r.GetNumeroSousItem(0), 0u);
  EXPECT_EQ(r.GetEvaluation(x1), E::TEC_NonAcquis);
  EXPECT_EQ(r.GetEvaluation(999), E::TEC_NonRempli);
  EXPECT_EQ(r.GetDateValidation(999), 0.0);
  // The framework's order: s1, s2 (cPremier, element 1), then sSecond.
  struct {
    Cardinal eleve, service;
    E valeur;
    TCardinalDynArray attendu;
  } cas[] = {
      {martin, 0, E::TEC_Acquis, {x2, xs}},
      {martin, 0, E::TEC_NonAcquis, {x1}},
      {martin, anglais, E::TEC_Acquis, {y1}},
      {martin, maths, E::TEC_Acquis, {}},  // no validation for that service
      {durand, 0, E::TEC_NonRempli, {}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(r.NumerosArticlesDElevePilierPalierServiceEtEvaluations(c.eleve, pilier, p3, c.service, c.valeur),
              c.attendu);
    EXPECT_EQ(r.NombreDeValidationDElevePilierPalierServiceEtDEvaluation(c.eleve, pilier, p3, c.service, c.valeur),
              static_cast<Integer>(c.attendu.size()));
  }
  EXPECT_THROW(base.SousItems->DetruireCS(s2), objectdb::EExceptionReferencementArticleSurSuppression);
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_evaluation_sous_item_test
