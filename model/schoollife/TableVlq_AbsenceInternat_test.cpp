// Boarding absences: one beginning per student and instant, listed by end.
#include "model/schoollife/TableVlq_AbsenceInternat.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsencesSuivies_test.h"

namespace model::schoollife::table_vlq_absence_internat_test {
namespace {

using essai::Creer;
using essai::Message;
using essai::TBaseAbsencesSuivies;

constexpr core::TDateTime kLundi = 46300;  // a day of the school year
constexpr core::TDateTime kMinute = 1.0 / (24 * 60);

class AbsencesInternat : public ::testing::Test {
 protected:
  Cardinal Absence(Cardinal AEleve, core::TDateTime ADebut, core::TDateTime AFin, Cardinal AMotif = 0) {
    TypeAbsenceInternat a;
    B.AbsencesInternat->InitialiserArticle(a);
    a.NumeroEleve = AEleve;
    a.DateDebut = ADebut;
    a.DateFin = AFin;
    a.NumeroMotif = AMotif;
    return Creer(*B.AbsencesInternat, a);
  }
  TBaseAbsencesSuivies B;
  Cardinal FEleve = B.Eleve();
};

TEST_F(AbsencesInternat, OneStudentCannotBeginTwoAbsencesAtOneInstantButOneMinuteApartHeCan) {
  const Cardinal premiere = Absence(FEleve, kLundi + 0.8, kLundi + 1.3);
  ASSERT_NE(premiere, 0u);
  EXPECT_EQ(Absence(FEleve, kLundi + 0.8, kLundi + 2), 0u);
  EXPECT_EQ(B.AbsencesInternat->NombreArticles(), 1u);
  const Cardinal uneMinuteApres = Absence(FEleve, kLundi + 0.8 + kMinute, kLundi + 2);
  EXPECT_NE(uneMinuteApres, 0u);
  // Another student may begin at the same instant.
  EXPECT_NE(Absence(B.Eleve(), kLundi + 0.8, kLundi + 1.3), 0u);
  EXPECT_EQ(B.AbsencesInternat->NumeroArticleDEleveEtDateDebut(FEleve, kLundi + 0.8), premiere);
  EXPECT_EQ(B.AbsencesInternat->NumeroArticleDEleveEtDateDebut(FEleve, kLundi + 0.9), 0u);
}

TEST_F(AbsencesInternat, AStudentsAbsencesComeByTheirEndNotTheirBeginning) {
  const Cardinal longue = Absence(FEleve, kLundi, kLundi + 5);
  const Cardinal courte = Absence(FEleve, kLundi + 1, kLundi + 2);  // begins later, ends earlier
  const Cardinal autre = Absence(B.Eleve(), kLundi, kLundi + 1);
  EXPECT_EQ(B.AbsencesInternat->NumerosArticlesDEleveNumero(FEleve), (TCardinalDynArray{courte, longue}));
  EXPECT_EQ(B.AbsencesInternat->NumerosArticlesDEleveNumero(B.Eleves->NombreArticles() + 1), TCardinalDynArray{});
  EXPECT_NE(autre, 0u);
}

TEST_F(AbsencesInternat, TheStudentIsRequiredAndTheReasonIsOptionalButMustExist) {
  EXPECT_THROW(Absence(0, kLundi, kLundi + 1), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Absence(FEleve, kLundi, kLundi + 1, 7), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(B.AbsencesInternat->NombreArticles(), 0u);
  const Cardinal motif = B.MotifAbsence();
  const Cardinal a = Absence(FEleve, kLundi, kLundi + 1, motif);
  const Cardinal sansMotif = Absence(FEleve, kLundi + 2, kLundi + 3);
  EXPECT_EQ(B.AbsencesInternat->NumerosArticlesDeMotifNumero(motif), TCardinalDynArray{a});
  EXPECT_EQ(B.AbsencesInternat->NumerosArticlesDeMotifNumero(0), TCardinalDynArray{sansMotif});
  EXPECT_THROW(B.MotifsAbsence->DetruireCS(motif), objectdb::EExceptionReferencementArticleSurSuppression);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_absence_internat_test
