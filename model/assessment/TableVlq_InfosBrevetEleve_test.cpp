// The students' brevet rows: one per student, naming his language validation.
#include "model/assessment/TableVlq_InfosBrevetEleve.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiValidations_test.h"

namespace model::assessment::table_vlq_infos_brevet_eleve_test {
namespace {

using TCardinalDynArray = objectdb::TCardinalDynArray;

class InfosBrevet : public essai::TFixtureValidations {
 protected:
  Cardinal Brevet(Cardinal AEleve, Cardinal AValidation = 0, core::TDateTime ADate = 0) {
    return essai::CreerAvecDefauts(*base.Brevets, [&](TypeInfosBrevetEleve& b) {
      b.NumeroEleve = AEleve;
      b.NumeroRelationElevePilier = AValidation;
      b.DateAttestationSocle = ADate;
    });
  }
};

TEST_F(InfosBrevet, AStudentWithoutRowHasNoLanguageValidationNorAttestationDate) {
  auto& t = *base.Brevets;
  Brevet(eleve[1], 0, 45000.5);
  for (const Cardinal e : {0u, eleve[0], 999u}) {
    EXPECT_EQ(t.NumeroArticleDEleveNumero(e), 0u);
    EXPECT_EQ(t.NumeroRelationElevePilierLVEDEleve(e), 0u);
    EXPECT_EQ(t.NumeroServiceLVEDEleve(e), 0u);
    EXPECT_EQ(t.GetDateAttestationSocleDEleve(e), 0.0);
  }
  EXPECT_EQ(t.GetDateAttestationSocleDEleve(eleve[1]), 45000.5);
  TypeInfosBrevetEleve vierge;
  t.InitialiserArticle(vierge);
  EXPECT_EQ(vierge.AvisBrevet, TypeAvisBrevet::Avis_NonRempli);
  EXPECT_EQ(vierge.AttestationSocleCommun, TypeEvaluationCompetence::TEC_NonRempli);
  EXPECT_EQ(vierge.EvaluationA2LangueRegionale, 0u);
}

TEST_F(InfosBrevet, OneRowPerStudentWhoseReferencesAreChecked) {
  auto& t = *base.Brevets;
  const Cardinal premier = Brevet(eleve[0]);
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(Brevet(eleve[0]), 0u);  // refused by index 2
  EXPECT_EQ(t.NombreArticles(), 1);
  EXPECT_EQ(t.NumerosArticlesDEleveNumero(eleve[0]), TCardinalDynArray{premier});
  EXPECT_THROW(Brevet(0), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Brevet(eleve[1], 999), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(t.IndexParEleve()->Numero(), 2u);
  EXPECT_THROW(base.Eleves->DetruireCS(eleve[0]), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(InfosBrevet, TheLanguageValidationGivesItsService) {
  auto& t = *base.Brevets;
  const Cardinal lve = Pilier(u"LVE-A2", 1, model::shared::TypeOrigineCreationPilier::OCPIL_LVE_A2);
  const Cardinal validation = Valider(eleve[1], lve, Palier(), langue[1]);
  Brevet(eleve[0]);
  const Cardinal b = Brevet(eleve[1], validation);
  EXPECT_EQ(t.NumeroRelationElevePilierLVEDEleve(eleve[1]), validation);
  EXPECT_EQ(t.NumeroServiceLVEDEleve(eleve[1]), langue[1]);
  EXPECT_EQ(t.NumeroServiceLVEDEleve(eleve[0]), 0u);  // its row names no validation
  EXPECT_EQ(t.NumerosRelationsElevePilierDEleves({eleve[0], eleve[1], eleve[2]}), TCardinalDynArray{validation});
  EXPECT_EQ(t.NumerosRelationsElevePilierDEleves({eleve[1], eleve[1]}), (TCardinalDynArray{validation, validation}));
  EXPECT_EQ(t.NumerosArticlesDeRelationElevePilierNumero(validation), TCardinalDynArray{b});
  EXPECT_THROW(base.Validations->DetruireCS(validation), objectdb::EExceptionReferencementArticleSurSuppression);
}

}  // namespace
}  // namespace model::assessment::table_vlq_infos_brevet_eleve_test
