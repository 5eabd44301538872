// The sequences of the day.
#include "model/schoollife/TableVlq_SequenceAbsence.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsences_test.h"

namespace model::schoollife::table_vlq_sequence_absence_test {
namespace {

Cardinal Sequence(TXiSequenceAbsence& ATable, const char16_t* ACode, TypeGenreSequence AGenre, TDateTime ADebut) {
  TypeSequenceAbsence s;
  ATable.InitialiserArticle(s);
  s.CodeSequence = ACode;
  s.GenreSequence = AGenre;
  s.HeureDebutSequence = ADebut;
  s.HeureFinSequence = ADebut + 1.0 / 24;
  return essai::Creer(ATable, s);
}

TEST(SequencesAbsence, CodesAreUniqueIgnoringCase) {
  TXiSequenceAbsence t;
  const Cardinal m1 = Sequence(t, u"M1", TypeGenreSequence::SeqMatin, 8.0 / 24);
  ASSERT_NE(m1, 0u);
  EXPECT_EQ(Sequence(t, u"m1", TypeGenreSequence::SeqSoir, 14.0 / 24), 0u);
  EXPECT_NE(Sequence(t, u"S0", TypeGenreSequence::SeqSoir, 13.0 / 24), 0u);
  EXPECT_EQ(t.NombreArticles(), 2u);
  EXPECT_EQ(t.NumeroArticleDeCodeSequence(u"m1"), m1);
  EXPECT_EQ(t.NumeroArticleDeCodeSequence(u"N1"), 0u);
  EXPECT_EQ(t.IndexParChaineHeureFin()->Numero(), 5u);
}

TEST(SequencesAbsence, TheWalkIndexOrdersByPartOfTheDayThenBeginning) {
  TXiSequenceAbsence t;
  const Cardinal soir = Sequence(t, u"S1", TypeGenreSequence::SeqSoir, 14.0 / 24);
  const Cardinal matinTard = Sequence(t, u"M4", TypeGenreSequence::SeqMatin, 11.0 / 24);
  const Cardinal matinTot = Sequence(t, u"M1", TypeGenreSequence::SeqMatin, 8.0 / 24);
  TCardinalDynArray ordre;
  auto* ix = t.IndexParGenreSequenceEtHeureDebutSequence();
  for (Cardinal r = 1; r <= ix->Count(); ++r) ordre.push_back(ix->NumeroDuRang(r));
  EXPECT_EQ(ordre, (TCardinalDynArray{matinTot, matinTard, soir}));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_sequence_absence_test
