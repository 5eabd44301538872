#include "model/assessment/TableVlq_RelationEleveCompetence.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiCompetences_test.h"

namespace model::assessment::table_vlq_relation_eleve_competence_test {
namespace {

using essai::Message;
using E = TypeEvaluationCompetence;
using G = TypeGenreService;

// Two students; a pillar at a palier with two elements (Ordre 2 and 1) of
// two competences each, and a competence of another palier; the first
// student's pillar row without a service and one of a language service.
class ResultatsEleves : public ::testing::Test, protected essai::TLignesDeBase {
 protected:
  void SetUp() override {
    RemplirLignesDeBase(base);
    if (HasFatalFailure()) return;
    p3 = L.Palier(u"P3");
    p2 = L.Palier(u"P2");
    pilier = L.Pilier(u"LVE-A2");
    const Cardinal second = L.Element(pilier, p3, 2), premier = L.Element(pilier, p3, 1);
    c21 = L.Competence(second, 1);
    c11 = L.Competence(premier, 1);
    c22 = L.Competence(second, 2);
    c12 = L.Competence(premier, 2);
    autrePalier = L.Competence(L.Element(pilier, p2, 1), 1);
    eleve = L.Eleve(u"Martin");
    autreEleve = L.Eleve(u"Durand");
    service = essai::CreerService(*base.Services, G::GS_Matiere, matiere[1], classe[0], 0, prof[0]);
    sansService = L.Validation(eleve, pilier, p3);
    avecService = L.Validation(eleve, pilier, p3, service);
    for (Cardinal n : {p3, p2, pilier, c11, c12, c21, c22, autrePalier, eleve, autreEleve, service, sansService,
                       avecService})
      ASSERT_NE(n, 0u);
  }
  Cardinal Resultat(Cardinal AEleve, Cardinal ACompetence, Cardinal AValidation, E AEvaluation) {
    return L.ResultatCompetence(AEleve, ACompetence, AValidation, AEvaluation);
  }

  essai::TBaseCompetences base;
  essai::TLignesCompetences L{base};
  TXiRelationEleveCompetence& t = *base.ElevesCompetences;
  Cardinal p3 = 0, p2 = 0, pilier = 0, c11 = 0, c12 = 0, c21 = 0, c22 = 0, autrePalier = 0;
  Cardinal eleve = 0, autreEleve = 0, service = 0, sansService = 0, avecService = 0;
};

TEST_F(ResultatsEleves, ANewResultIsNotImportedAndNeedsItsThreeRows) {
  TypeRelationEleveCompetence r;
  r.Importee = true;
  r.Evaluation = E::TEC_Acquis;
  t.InitialiserArticle(r);
  EXPECT_FALSE(r.Importee);
  EXPECT_EQ(r.Evaluation, E::TEC_NonRempli);
  EXPECT_EQ(r.DateEvaluation, 0.0);
  EXPECT_EQ(Message([&] { essai::Creer(t, r); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationEleveCompetence : NumeroCompetence -> TXiCompetence, "
            u"TXiRelationEleveCompetence : NumeroEleve -> TXiEleve, "
            u"TXiRelationEleveCompetence : NumeroRelationElevePilier -> TXiRelationElevePilierDeCompetence");
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParEleveCompetenceEtRelationElevePilier());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParCompetenceEtEleve());
  EXPECT_EQ(t.IndexComparaison(4), t.IndexParRelationElevePilierEleveEtCompetence());
  EXPECT_EQ(t.NombreIndexesNumerotes(), 4u);
}

TEST_F(ResultatsEleves, OneResultPerCompetenceUnderEachPillarRow) {
  const Cardinal a = Resultat(eleve, c11, sansService, E::TEC_Acquis);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(Resultat(eleve, c11, sansService, E::TEC_NonAcquis), 0u) << "refused by index 2";
  const Cardinal b = Resultat(eleve, c11, avecService, E::TEC_NonAcquis);
  EXPECT_NE(b, 0u) << "under another pillar row";
  EXPECT_EQ(t.NumeroArticleDEleveCompetenceEtRelationElevePilier(eleve, c11, sansService), a);
  EXPECT_EQ(t.NumeroArticleDEleveCompetenceEtRelationElevePilier(eleve, c11, avecService), b);
  EXPECT_EQ(t.NumeroArticleDEleveCompetenceEtRelationElevePilier(autreEleve, c11, sansService), 0u);
  EXPECT_EQ(t.GetEvaluation(a), E::TEC_Acquis);
  EXPECT_EQ(t.GetEvaluation(b + 1), E::TEC_NonRempli);
  EXPECT_EQ(t.GetDateValidation(0), 0.0);
  EXPECT_EQ(Message([&] { base.ValidationsPilier->DetruireCS(sansService); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

TEST_F(ResultatsEleves, ListsInTheirIndexOrders) {
  const Cardinal v2 = L.Validation(autreEleve, pilier, p3);
  const Cardinal x = Resultat(eleve, c22, sansService, E::TEC_Acquis);
  const Cardinal y = Resultat(autreEleve, c11, v2, E::TEC_Acquis);
  const Cardinal z = Resultat(eleve, c11, avecService, E::TEC_Acquis);
  const Cardinal w = Resultat(eleve, c11, sansService, E::TEC_Acquis);
  EXPECT_EQ(t.NumerosArticlesDEleveNumero(eleve), (TCardinalDynArray{w, z, x})) << "by competence, pillar row";
  EXPECT_EQ(t.NumerosArticlesDeCompetenceNumero(c11), (TCardinalDynArray{z, w, y}))
      << "by student, then article number";
  EXPECT_EQ(t.NumerosArticlesDeRelationElevePilierNumero(sansService), (TCardinalDynArray{w, x}));
  EXPECT_EQ(t.NumerosArticlesDeRelationElevePilierNumero(999), TCardinalDynArray{});
}

TEST_F(ResultatsEleves, WithoutServiceOnlyThePillarRowWithoutService) {
  const Cardinal a = Resultat(eleve, c22, sansService, E::TEC_Acquis);
  const Cardinal b = Resultat(eleve, c11, sansService, E::TEC_NonAcquis);
  Resultat(eleve, c12, avecService, E::TEC_Acquis);
  EXPECT_EQ(t.NumerosArticlesDElevePilierEtPalier(eleve, pilier, p3), (TCardinalDynArray{b, a}))
      << "by competence article number";
  EXPECT_EQ(t.NumerosArticlesDElevePilierEtPalier(eleve, pilier, p2), TCardinalDynArray{});
  // A student whose only row of the pillar carries a language service.
  const Cardinal v = L.Validation(autreEleve, pilier, p3, service);
  const Cardinal c = Resultat(autreEleve, c21, v, E::TEC_Acquis);
  EXPECT_EQ(t.NumerosArticlesDElevePilierEtPalier(autreEleve, pilier, p3), TCardinalDynArray{});
  EXPECT_EQ(t.NumerosArticlesDElevePilierPalierServiceEtEvaluations(autreEleve, pilier, p3, service, E::TEC_Acquis),
            TCardinalDynArray{c});
}

TEST_F(ResultatsEleves, ByValueInDisplayOrderUnderOnePillarRow) {
  // Display order: element of Ordre 1 (c11, c12), then of Ordre 2 (c21, c22).
  const Cardinal r22 = Resultat(eleve, c22, sansService, E::TEC_Acquis);
  const Cardinal r11 = Resultat(eleve, c11, sansService, E::TEC_Acquis);
  const Cardinal r21 = Resultat(eleve, c21, sansService, E::TEC_NonRempli);
  const Cardinal r12 = Resultat(eleve, c12, avecService, E::TEC_Acquis);
  const Cardinal hors = Resultat(eleve, autrePalier, sansService, E::TEC_Acquis);
  ASSERT_NE(hors, 0u);
  struct {
    Cardinal service;
    E valeur;
    TCardinalDynArray attendu;
  } cas[] = {
      {0, E::TEC_Acquis, {r11, r22}},  // the other palier's competence is not among the pillar's at P3
      {0, E::TEC_NonRempli, {r21}},    // rows holding it, not competences without a row
      {0, E::TEC_NonAcquis, {}},
      {service, E::TEC_Acquis, {r12}},
      {service, E::TEC_NonRempli, {}},
      {service + 1, E::TEC_Acquis, {}},  // no pillar row for that service
  };
  for (const auto& c : cas) {
    EXPECT_EQ(t.NumerosArticlesDElevePilierPalierServiceEtEvaluations(eleve, pilier, p3, c.service, c.valeur),
              c.attendu)
        << c.service << " " << static_cast<int>(c.valeur);
    EXPECT_EQ(t.NombreDeValidationDElevePilierPalierServiceEtDEvaluation(eleve, pilier, p3, c.service, c.valeur),
              static_cast<Integer>(c.attendu.size()));
  }
}

TEST_F(ResultatsEleves, AResultOfACompetenceMovedElsewhereIsLeftOut) {
  const Cardinal r = Resultat(eleve, c21, sansService, E::TEC_Acquis);
  ASSERT_EQ(t.NumerosArticlesDElevePilierPalierServiceEtEvaluations(eleve, pilier, p3, 0, E::TEC_Acquis),
            TCardinalDynArray{r});
  model::shared::TypeCompetence c = base.Competences->Get(c21);
  c.NumeroElementPilierDeCompetence = base.Competences->Get(autrePalier).NumeroElementPilierDeCompetence;
  c.Ordre = 7;
  base.Competences->ModifierCS(c21, c);
  EXPECT_EQ(t.NumerosArticlesDElevePilierPalierServiceEtEvaluations(eleve, pilier, p3, 0, E::TEC_Acquis),
            TCardinalDynArray{});
  EXPECT_EQ(t.NumerosArticlesDElevePilierEtPalier(eleve, pilier, p3), TCardinalDynArray{r}) << "still filed there";
}

class ResultatsElements : public ResultatsEleves {
 protected:
  Cardinal Resultat(Cardinal AEleve, Cardinal AElement, Cardinal AValidation, E AEvaluation) {
    return essai::CreerAvecDefauts(e, [&](TypeRelationEleveElementPilier& r) {
      r.NumeroEleve = AEleve;
      r.NumeroElementPilier = AElement;
      r.NumeroRelationElevePilier = AValidation;
      r.Evaluation = AEvaluation;
      r.Date = 45100;
      r.Observation = u"Bien";
    });
  }
  TXiRelationEleveElementPilier& e = *base.ElevesElements;
};

TEST_F(ResultatsElements, OneResultPerElementUnderEachPillarRowInTheirOrders) {
  const Cardinal premier = base.Competences->Get(c11).NumeroElementPilierDeCompetence;
  const Cardinal second = base.Competences->Get(c21).NumeroElementPilierDeCompetence;
  const Cardinal v2 = L.Validation(autreEleve, pilier, p3);
  const Cardinal a = Resultat(eleve, second, sansService, E::TEC_Acquis);
  const Cardinal b = Resultat(autreEleve, premier, v2, E::TEC_NonAcquis);
  const Cardinal c = Resultat(eleve, premier, avecService, E::TEC_Acquis);
  const Cardinal d = Resultat(eleve, premier, sansService, E::TEC_Absent);
  EXPECT_EQ(Resultat(eleve, premier, sansService, E::TEC_Acquis), 0u) << "refused by index 2";
  EXPECT_EQ(e.NumeroArticleDEleveElementPilierEtRelation(eleve, premier, avecService), c);
  ASSERT_LT(second, premier) << "made first";
  ASSERT_LT(sansService, avecService);
  EXPECT_EQ(e.NumerosArticlesDEleveNumero(eleve), (TCardinalDynArray{a, d, c})) << "by element, then pillar row";
  EXPECT_EQ(e.NumerosArticlesDeRelationElevePilierNumero(sansService), (TCardinalDynArray{a, d}));
  EXPECT_EQ(e.NumerosArticlesDElementPilierNumero(premier), (TCardinalDynArray{b, c, d})) << "by article number";
  EXPECT_EQ(e.GetEvaluation(d), E::TEC_Absent);
  EXPECT_EQ(e.GetDateValidation(d), 45100.0);
  EXPECT_EQ(e.GetEvaluation(0), E::TEC_NonRempli);
  EXPECT_EQ(e.GetDateValidation(d + 10), 0.0);
  EXPECT_EQ(Message([&] { base.Elements->DetruireCS(premier); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_eleve_competence_test
