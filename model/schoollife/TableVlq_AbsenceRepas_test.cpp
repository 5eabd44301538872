// Meal absences: one row per student and day, the midday set before the evening one.
#include "model/schoollife/TableVlq_AbsenceRepas.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsencesSuivies_test.h"

namespace model::schoollife::table_vlq_absence_repas_test {
namespace {

using essai::Creer;
using essai::TBaseAbsencesSuivies;
using model::params::TypeGenreRepasEleve;
using model::shared::TypeEtatAbsenceRepas;
using model::shared::TypeSetEtatAbsenceRepas;

constexpr core::TDateTime kJour = 46300;

class AbsencesRepas : public ::testing::Test {
 protected:
  Cardinal Absence(Cardinal AEleve, core::TDateTime AJour, TypeSetEtatAbsenceRepas AMidi = {}) {
    TypeAbsenceRepas a;
    B.AbsencesRepas->InitialiserArticle(a);
    a.NumeroEleve = AEleve;
    a.DateRepas = AJour;
    a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi] = AMidi;
    return Creer(*B.AbsencesRepas, a);
  }
  TBaseAbsencesSuivies B;
  Cardinal FEleve = B.Eleve();
};

TEST_F(AbsencesRepas, ARowKeepsItsMiddaySetFirstAndItsEveningSetSecond) {
  const TypeSetEtatAbsenceRepas midi{TypeEtatAbsenceRepas::EAR_Prevue, TypeEtatAbsenceRepas::EAR_Effective};
  const Cardinal n = Absence(FEleve, kJour, midi);
  ASSERT_NE(n, 0u);
  const TypeAbsenceRepas lue = B.AbsencesRepas->Get(n);
  EXPECT_EQ(lue.GenreAbsenceRepas.Elements[0], midi);
  EXPECT_TRUE(lue.GenreAbsenceRepas.Elements[1].EstVide());
  EXPECT_FALSE(lue.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi].Contient(TypeEtatAbsenceRepas::EAR_Validee));
  // The stored image of a set is one byte.
  static_assert(TypeSetEtatAbsenceRepas::kOctets == 1);
}

TEST_F(AbsencesRepas, OneRowPerStudentAndDayListedByDay) {
  const Cardinal mardi = Absence(FEleve, kJour + 1);
  const Cardinal lundi = Absence(FEleve, kJour);
  EXPECT_EQ(Absence(FEleve, kJour + 1), 0u);
  EXPECT_NE(Absence(B.Eleve(), kJour + 1), 0u);
  EXPECT_EQ(B.AbsencesRepas->NumerosArticlesDEleveNumero(FEleve), (TCardinalDynArray{lundi, mardi}));
  EXPECT_EQ(B.AbsencesRepas->NumeroArticleDEleveEtDateRepas(FEleve, kJour + 1), mardi);
  EXPECT_EQ(B.AbsencesRepas->NumeroArticleDEleveEtDateRepas(FEleve, kJour + 2), 0u);
}

TEST_F(AbsencesRepas, ANewRowHasBothSetsEmptyAndNeedsItsStudent) {
  TypeAbsenceRepas a;
  a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasSoir].Inclure(TypeEtatAbsenceRepas::EAR_Validee);
  B.AbsencesRepas->InitialiserArticle(a);
  EXPECT_TRUE(a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi].EstVide());
  EXPECT_TRUE(a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasSoir].EstVide());
  EXPECT_THROW(Absence(0, kJour), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(B.AbsencesRepas->NombreArticles(), 0u);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_absence_repas_test
