// Exemptions of students from subjects.
#include "model/schoollife/TableVlq_Dispense.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsences_test.h"

namespace model::schoollife::table_vlq_dispense_test {
namespace {

using essai::CreerAvecDefauts;

class Dispenses : public essai::TFixtureAbsences {
 protected:
  Cardinal Dispense(Cardinal AEleve, Cardinal AMatiere, TDateTime ADebut, TDateTime AFin) {
    return CreerAvecDefauts(dispenses(), [&](TypeDispense& d) {
      d.NumeroEleve = AEleve;
      d.NumeroMatiere = AMatiere;
      d.DateDebut = ADebut;
      d.DateFin = AFin;
      d.Commentaire = u"Certificat";
    });
  }
  TXiDispense& dispenses() { return *base.Dispenses; }
  static constexpr TDateTime kLundi = 40434;  // 2010-09-13
};

TEST_F(Dispenses, OneStudentSubjectAndDaysOnceAnotherLastDayAccepted) {
  const Cardinal d = Dispense(eleve[0], matiere[0], kLundi, kLundi + 4);
  ASSERT_NE(d, 0u);
  EXPECT_EQ(Dispense(eleve[0], matiere[0], kLundi, kLundi + 4), 0u);
  const Cardinal autreFin = Dispense(eleve[0], matiere[0], kLundi, kLundi + 11);
  EXPECT_NE(autreFin, 0u);
  EXPECT_NE(Dispense(eleve[0], matiere[1], kLundi, kLundi + 4), 0u);
  EXPECT_NE(Dispense(eleve[1], matiere[0], kLundi, kLundi + 4), 0u);
  EXPECT_EQ(dispenses().NombreArticles(), 4u);
  EXPECT_EQ(dispenses().NumeroArticleDEleveMatiereDateDebutEtDateFin(eleve[0], matiere[0], kLundi, kLundi + 11),
            autreFin);
  EXPECT_EQ(dispenses().NumeroArticleDEleveMatiereDateDebutEtDateFin(eleve[0], matiere[0], kLundi, kLundi + 5), 0u);
}

TEST_F(Dispenses, AStudentsExemptionsComeBySubjectThenFirstDay) {
  // The second subject has the higher number: created first, it must still come second.
  ASSERT_LT(matiere[0], matiere[1]);
  const Cardinal m1Tard = Dispense(eleve[2], matiere[1], kLundi + 30, kLundi + 31);
  const Cardinal m1Tot = Dispense(eleve[2], matiere[1], kLundi, kLundi + 60);
  const Cardinal m0Tard = Dispense(eleve[2], matiere[0], kLundi + 7, kLundi + 8);
  const Cardinal m0Tot = Dispense(eleve[2], matiere[0], kLundi + 1, kLundi + 90);
  const Cardinal autre = Dispense(eleve[1], matiere[0], kLundi, kLundi);
  EXPECT_EQ(dispenses().NumerosArticlesDEleveNumero(eleve[2]), (TCardinalDynArray{m0Tot, m0Tard, m1Tot, m1Tard}));
  EXPECT_EQ(dispenses().NumerosArticlesDeMatiereNumero(matiere[0]), (TCardinalDynArray{m0Tard, m0Tot, autre}));
  EXPECT_TRUE(dispenses().NumerosArticlesDEleveNumero(eleve[0]).empty());
}

TEST_F(Dispenses, TheStudentAndTheSubjectAreRequired) {
  EXPECT_THROW(Dispense(eleve[0], 0, kLundi, kLundi), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(essai::Message([&] { Dispense(eleve[0], 0, kLundi, kLundi); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiDispense : NumeroMatiere -> TXiMatiere");
  EXPECT_THROW(Dispense(0, matiere[0], kLundi, kLundi), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(dispenses().NombreArticles(), 0u);
  Dispense(eleve[0], matiere[0], kLundi, kLundi);
  EXPECT_THROW(base.Matieres->DetruireCS(matiere[0]), objectdb::EExceptionReferencementArticleSurSuppression);
  TypeDispense vide{3, 4, 5, 6, 7, u"x"};
  dispenses().InitialiserArticle(vide);
  EXPECT_EQ(vide.NumeroEleve + vide.NumeroMatiere + vide.Ident, 0u);
  EXPECT_EQ(vide.DateDebut + vide.DateFin, 0);
  EXPECT_TRUE(vide.Commentaire.VersChaine().empty());
}

}  // namespace
}  // namespace model::schoollife::table_vlq_dispense_test
