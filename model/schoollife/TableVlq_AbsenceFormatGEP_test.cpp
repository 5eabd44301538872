// National-format absences: the reason's table follows the row's genre.
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsencesSuivies_test.h"

namespace model::schoollife::table_vlq_absence_format_gep_test {
namespace {

using essai::Creer;
using essai::TBaseAbsencesSuivies;
using G = TypeGenreAbsence;

class AbsencesFormatGEP : public ::testing::Test {
 protected:
  Cardinal Ligne(G AGenre, Cardinal AMotif, Cardinal AEleve = 0) {
    TypeAbsenceFormatGEP a;
    B.AbsencesGEP->InitialiserArticle(a);
    a.NumeroEleve = AEleve ? AEleve : FEleve;
    a.Genre = AGenre;
    a.NumeroMotif = AMotif;
    return Creer(*B.AbsencesGEP, a);
  }
  TBaseAbsencesSuivies B;
  Cardinal FEleve = B.Eleve();
};

TEST_F(AbsencesFormatGEP, ALatenessRowNeedsALatenessReasonAndNotAnAbsenceReason) {
  // Three lateness reasons, one absence reason: number 3 is only a lateness reason.
  B.MotifRetard();
  B.MotifRetard();
  const Cardinal retard3 = B.MotifRetard();
  const Cardinal absence1 = B.MotifAbsence();
  ASSERT_EQ(retard3, 3u);
  ASSERT_EQ(B.MotifsAbsence->NombreArticles(), 1u);
  EXPECT_NE(Ligne(G::T_Retard, retard3), 0u);
  EXPECT_THROW(Ligne(G::T_Absence, retard3), objectdb::EExceptionReferencementInvalide);

  // A second absence reason, then a lateness-reason table without its number.
  const Cardinal absence2 = B.MotifAbsence();
  B.MotifsRetard->DetruireCS(2);
  const Cardinal n = Ligne(G::T_Absence, absence2);
  TypeAbsenceFormatGEP a = B.AbsencesGEP->Get(n);
  a.Genre = G::T_Retard;
  EXPECT_THROW(B.AbsencesGEP->ModifierCS(n, a), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(B.AbsencesGEP->Get(n).Genre, G::T_Absence);
  // Number 1 is a reason of both tables: the change passes.
  a.NumeroMotif = absence1;
  EXPECT_NO_THROW(B.AbsencesGEP->ModifierCS(n, a));
}

TEST_F(AbsencesFormatGEP, OnlyAbsenceRowsAreCountedAndEqualKeysAreAllowed) {
  EXPECT_EQ(B.AbsencesGEP->NombreTotalAbsencesFormatGEP_Absence(), 0u);
  for (int i = 0; i < 2; ++i) ASSERT_NE(Ligne(G::T_Absence, 0), 0u);
  for (int i = 0; i < 3; ++i) ASSERT_NE(Ligne(G::T_Retard, 0), 0u);
  EXPECT_EQ(B.AbsencesGEP->NombreTotalAbsencesFormatGEP_Absence(), 2u);
  EXPECT_EQ(B.AbsencesGEP->NumerosArticlesDEleveNumero(FEleve), (TCardinalDynArray{1, 2, 3, 4, 5}));
}

TEST_F(AbsencesFormatGEP, RowsOfAReasonAndGenreComeInNumberOrderWithOrWithoutTheIndex) {
  const Cardinal motif = B.MotifAbsence();
  B.MotifRetard();
  const Cardinal autreEleve = B.Eleve();
  const Cardinal a1 = Ligne(G::T_Absence, motif, autreEleve);
  const Cardinal r1 = Ligne(G::T_Retard, motif);
  const Cardinal sans = Ligne(G::T_Absence, 0);
  const Cardinal a2 = Ligne(G::T_Absence, motif);
  const Cardinal retardSans = Ligne(G::T_Retard, 0);
  struct TCas {
    Cardinal Motif;
    G Genre;
    TCardinalDynArray Attendu;
  };
  const TCas cas[] = {{motif, G::T_Absence, {a1, a2}},
                      {motif, G::T_Retard, {r1}},
                      {0, G::T_Absence, {sans}},
                      {0, G::T_Retard, {retardSans}},
                      {motif + 5, G::T_Absence, {}}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Motif);
    EXPECT_EQ(B.AbsencesGEP->NumerosArticlesDeMotifNumero(c.Motif, c.Genre), c.Attendu);
    EXPECT_EQ(B.AbsencesGEP->NumerosArticlesDeMotifNumeroEtGenre(c.Motif, c.Genre), c.Attendu);
  }
}

TEST_F(AbsencesFormatGEP, ANewRowIsAnAbsenceRowWithoutReasonAndNeedsItsStudent) {
  TypeAbsenceFormatGEP a;
  a.Genre = G::T_Retard;
  a.NbRetards = 4;
  B.AbsencesGEP->InitialiserArticle(a);
  EXPECT_EQ(a.Genre, G::T_Absence);
  EXPECT_EQ(a.NbRetards, 0u);
  a.Ident = B.AbsencesGEP->GetIdentValide();
  EXPECT_THROW(B.AbsencesGEP->CreerCS(a), objectdb::EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_absence_format_gep_test
