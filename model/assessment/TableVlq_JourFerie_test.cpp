#include "model/assessment/TableVlq_JourFerie.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"
#include "platform/Horloge.h"

namespace model::assessment::table_vlq_jour_ferie_test {
namespace {

TDateTime D(int a, int m, int j) { return platform::EncoderDate(a, m, j); }
constexpr TDateTime kHeure = 1.0 / 24;
constexpr TDateTime kSeconde = 1.0 / 86400;

class JoursFeries : public ::testing::Test {
 protected:
  Cardinal Ferie(TDateTime ADebut, TDateTime AFin, const String& ALibelle = u"") {
    TypeJourFerie f;
    f.DateDebut = ADebut;
    f.DateFin = AFin;
    f.Libelle = ALibelle;
    return essai::Creer(feries, f);
  }
  TXiJourFerie feries;
};

TEST_F(JoursFeries, AnEmptyTableHasNoHoliday) {
  EXPECT_FALSE(feries.CEstUnFerie(D(2010, 11, 11)));
  EXPECT_EQ(feries.GetNumeroJourFerieAyantLaDate(0), 0u);
}

TEST_F(JoursFeries, BothBoundsAreIncludedAtFullTime) {
  const TDateTime armistice = D(2010, 11, 11), toussaint = D(2010, 11, 1);
  const Cardinal instant = Ferie(armistice, armistice, u"Armistice");
  const Cardinal jour = Ferie(toussaint, toussaint + 1 - kSeconde, u"Toussaint");
  struct Cas {
    TDateTime Date;
    Cardinal Ferie;
  };
  for (const Cas& c : {Cas{armistice, instant}, Cas{armistice + 10 * kHeure, 0}, Cas{armistice - kSeconde, 0},
                       Cas{toussaint, jour}, Cas{toussaint + 10 * kHeure, jour}, Cas{toussaint + 1 - kSeconde, jour},
                       Cas{toussaint + 1, 0}, Cas{toussaint - kSeconde, 0}}) {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(feries.GetNumeroJourFerieAyantLaDate(c.Date), c.Ferie);
    EXPECT_EQ(feries.CEstUnFerie(c.Date), c.Ferie != 0);
  }
}

TEST_F(JoursFeries, OfTwoOverlappingHolidaysTheEarlierStartWins) {
  const TDateTime noel = D(2010, 12, 20);
  const Cardinal tard = Ferie(noel + 2, noel + 5);
  const Cardinal tot = Ferie(noel, noel + 3);
  EXPECT_EQ(feries.GetNumeroJourFerieAyantLaDate(noel + 2.5), tot);
  EXPECT_EQ(feries.GetNumeroJourFerieAyantLaDate(noel + 4), tard);
  EXPECT_EQ(feries.GetNumeroJourFerieAyantLaDate(noel + 6), 0u);
}

TEST_F(JoursFeries, StartsAndEndsAreEachUnique) {
  const TDateTime j = D(2011, 5, 1);
  const Cardinal premier = Ferie(j, j + 0.5);
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(Ferie(j, j + 0.75), 0u);
  EXPECT_EQ(Ferie(j - 1, j + 0.5), 0u);
  EXPECT_EQ(feries.NombreArticles(), 1u);
  EXPECT_EQ(feries.NumeroArticleDeDateDebut(j), premier);
  EXPECT_EQ(feries.NumeroArticleDeDateFin(j + 0.5), premier);
  EXPECT_EQ(feries.NumeroArticleDeDateDebut(j + 0.5), 0u);
  EXPECT_EQ(feries.IndexParDateFin()->Numero(), 3u);
}

}  // namespace
}  // namespace model::assessment::table_vlq_jour_ferie_test
