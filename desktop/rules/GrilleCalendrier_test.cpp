#include "desktop/rules/GrilleCalendrier.h"

#include <gtest/gtest.h>

#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace desktop::rules::calendrier_test {

using platform::EncoderDate;

constexpr int kDimanche = 0, kLundi = 1, kSamedi = 6;

TEST(Calendrier, TheFirstCellShowsTheFirstOnlyWhenTheMonthStartsOnTheFirstWeekday) {
  struct Cas {
    int Annee, Mois, PremierJourSemaine, Attendu;
  };
  // August 2011 starts on a Monday, May 2011 on a Sunday, April 2011 on a Friday.
  for (const Cas& c : {Cas{2011, 8, kLundi, 1}, Cas{2011, 5, kLundi, -5}, Cas{2011, 5, kDimanche, 1},
                       Cas{2011, 4, kDimanche, -4}, Cas{2011, 4, kSamedi, -5}, Cas{2011, 4, kLundi, -3}}) {
    const TDateTime d = EncoderDate(c.Annee, c.Mois, 17);
    const int premier = PremierJourGrille(d, c.PremierJourSemaine);
    EXPECT_EQ(premier, c.Attendu) << c.Annee << "-" << c.Mois << " first weekday " << c.PremierJourSemaine;
    // Whatever the offset, the first cell is the first weekday and the 1st lies in the first row.
    const TCelluleCalendrier premiere = DateDeCellule(d, premier);
    EXPECT_EQ(platform::JourDeLaSemaine(premiere.Date) - 1, c.PremierJourSemaine);
    EXPECT_EQ(premiere.DansMois, premier == 1);
    const int colonneDuPremier = 1 - premier;
    EXPECT_TRUE(colonneDuPremier >= 0 && colonneDuPremier < 7);
    EXPECT_EQ(DateDeCellule(d, premier + colonneDuPremier).Date, EncoderDate(c.Annee, c.Mois, 1));
  }
  // May 2011 from Monday: the seventh cell of the first row holds the 1st.
  const TDateTime mai = EncoderDate(2011, 5, 3);
  EXPECT_EQ(DateDeCellule(mai, PremierJourGrille(mai, kLundi) + 6).Date, EncoderDate(2011, 5, 1));
  EXPECT_FALSE(DateDeCellule(mai, 32).DansMois);
  EXPECT_EQ(DateDeCellule(mai, 32).Date, EncoderDate(2011, 6, 1));
}

TEST(Calendrier, ABoundYearOffersOnlyTheMonthsWithinTheBounds) {
  const TDateTime min = EncoderDate(2011, 3, 15), max = EncoderDate(2013, 10, 2);
  const TListeMois l2011 = ListeMois(EncoderDate(2011, 6, 1), min, max);
  EXPECT_EQ(l2011, (TListeMois{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0}));
  // January is not offered: the box falls on the first offered month, December on the last.
  EXPECT_EQ(PositionMois(l2011, 1), 0);
  EXPECT_EQ(PositionMois(l2011, 6), 3);
  EXPECT_EQ(ListeMois(EncoderDate(2012, 1, 1), min, max), (TListeMois{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  const TListeMois l2013 = ListeMois(EncoderDate(2013, 2, 1), min, max);
  EXPECT_EQ(l2013, (TListeMois{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0}));
  EXPECT_EQ(PositionMois(l2013, 12), 9);
  // A bound of 0 is no bound.
  EXPECT_EQ(ListeMois(EncoderDate(1899, 12, 30), 0, 0)[11], 12);
}

TEST(Calendrier, MonthAndYearStepsCutTheDayToTheMonthsLength) {
  struct Cas {
    TDateTime Depart;
    int N;
    TDateTime Attendu;
  };
  for (const Cas& c : {Cas{EncoderDate(2011, 1, 31), 1, EncoderDate(2011, 2, 28)},
                       Cas{EncoderDate(2012, 1, 31) + 0.5, 1, EncoderDate(2012, 2, 29)},
                       Cas{EncoderDate(2011, 12, 10), 1, EncoderDate(2011, 1, 10)},
                       Cas{EncoderDate(2011, 1, 10), -1, EncoderDate(2011, 12, 10)},
                       Cas{EncoderDate(2011, 3, 31), -11, EncoderDate(2011, 4, 30)}})
    EXPECT_EQ(DecalerMois(c.Depart, c.N), c.Attendu);
  EXPECT_EQ(DecalerAnnee(EncoderDate(2012, 2, 29), 1), EncoderDate(2013, 2, 28));
  EXPECT_EQ(DecalerAnnee(EncoderDate(1762, 5, 1), -1), EncoderDate(1761, 5, 1));
  EXPECT_FALSE(DecalerAnnee(EncoderDate(1761, 5, 1), -1));
  EXPECT_FALSE(DecalerAnnee(EncoderDate(9999, 5, 1), 1));
  EXPECT_EQ(BornerDate(EncoderDate(2020, 1, 1), 0, EncoderDate(2019, 6, 1)), EncoderDate(2019, 6, 1));
  EXPECT_EQ(BornerDate(EncoderDate(2000, 1, 1), EncoderDate(2019, 6, 1), 0), EncoderDate(2019, 6, 1));
  EXPECT_EQ(BornerDate(EncoderDate(2000, 1, 1), 0, 0), EncoderDate(2000, 1, 1));
}

TEST(Calendrier, ForbiddenPeriodsAddEachWholeDayOnceAndABackwardPeriodNone) {
  TDatesInterdites f;
  EXPECT_EQ(f.DateInterdites(), nullptr);
  f.AjouterPeriodeInterdite(EncoderDate(2011, 6, 12), EncoderDate(2011, 6, 10));
  ASSERT_NE(f.DateInterdites(), nullptr);
  EXPECT_TRUE(f.ListePropre());
  EXPECT_EQ(f.DateInterdites()->NombreElements(), 0);
  f.AjouterPeriodeInterdite(EncoderDate(2011, 6, 10) + 0.75, EncoderDate(2011, 6, 12) + 0.25);
  EXPECT_EQ(f.DateInterdites()->NombreElements(), 3);
  f.AjouterJourInterdit(EncoderDate(2011, 6, 11) + 0.5);
  f.AjouterJourInterdit(EncoderDate(2011, 7, 14));
  f.AjouterJourInterdit(EncoderDate(2011, 7, 14) + 0.1);
  EXPECT_EQ(f.DateInterdites()->NombreElements(), 4);
  auto autres = core::Creer<core::TArrayOfDateTime>(0, 100);
  autres->AjouterElement(EncoderDate(2011, 7, 14));
  autres->AjouterElement(EncoderDate(2011, 8, 15));
  f.AjouterJoursInterdits(*autres);
  EXPECT_EQ(f.DateInterdites()->NombreElements(), 5);
  // A list given from outside replaces the own one and is not owned.
  f.SetDateInterdites(autres.get());
  EXPECT_FALSE(f.ListePropre());
  EXPECT_TRUE(f.EstDateInterdite(EncoderDate(2011, 8, 15) + 0.9));
  EXPECT_FALSE(f.EstDateInterdite(EncoderDate(2011, 6, 11)));
  f.SetDateInterdites(nullptr);
  EXPECT_FALSE(f.EstDateInterdite(EncoderDate(2011, 8, 15)));
}

TEST(Calendrier, ADateIsForbiddenByItsBoundsItsWeekdayOrTheList) {
  TDatesInterdites f;
  f.DateMin = EncoderDate(2011, 3, 15);
  f.DateMax = EncoderDate(2011, 12, 20);
  f.AjouterJourSemaineInterdit(kDimanche);
  f.AjouterJourInterdit(EncoderDate(2011, 11, 11));
  struct Cas {
    TDateTime Date;
    bool Interdite;
  };
  for (const Cas& c : {Cas{EncoderDate(2011, 3, 14), true}, Cas{EncoderDate(2011, 3, 15), false},
                       Cas{EncoderDate(2011, 12, 20), false}, Cas{EncoderDate(2011, 12, 21), true},
                       Cas{EncoderDate(2011, 5, 1), true} /* a Sunday */, Cas{EncoderDate(2011, 5, 2), false},
                       Cas{EncoderDate(2011, 11, 11) + 0.5, true}})
    EXPECT_EQ(f.EstDateInterdite(c.Date), c.Interdite) << c.Date;
  f.DateMin = f.DateMax = 0;
  EXPECT_FALSE(f.EstDateInterdite(EncoderDate(1800, 1, 1)));
  EXPECT_FALSE(f.EstDateInterdite(EncoderDate(9999, 12, 31)));
}

TEST(Calendrier, ThePointGivesTheDayOfItsCellAndNothingOnTheNamesOrMargins) {
  TGrilleCalendrier g;
  g.Gauche = 1, g.Haut = 1, g.Droite = 199, g.Bas = 149;
  g.BevelTop = 60, g.CellW = 27, g.CellH = 14;
  g.Date = EncoderDate(2011, 5, 3);
  g.PremierJour = PremierJourGrille(g.Date, kLundi);  // -5: the 1st is in the seventh cell
  EXPECT_FALSE(g.DateSousPoint(50, 40));     // the day names
  EXPECT_FALSE(g.DateSousPoint(0, 70));      // outside the rectangle
  EXPECT_FALSE(g.DateSousPoint(100, 62));    // between the line and the first row
  EXPECT_FALSE(g.DateSousPoint(195, 70));    // the right margin
  EXPECT_EQ(g.DateSousPoint(2 + 6 * 27, 63), EncoderDate(2011, 5, 1));
  EXPECT_EQ(g.DateSousPoint(2, 63 + 13), EncoderDate(2011, 4, 25));
  EXPECT_EQ(g.DateSousPoint(2, 63 + 14), EncoderDate(2011, 5, 2));
  EXPECT_EQ(g.DateSousPoint(2 + 6 * 27, 63 + 5 * 14), EncoderDate(2011, 6, 5));
}

TEST(Calendrier, ATypedDateIsRefusedAtTheKeyThatMakesItImpossible) {
  TDatesInterdites f;
  f.DateMax = EncoderDate(2020, 12, 31);
  f.AjouterJourSemaineInterdit(kDimanche);
  f.AjouterJourInterdit(EncoderDate(2011, 7, 14));
  struct Cas {
    const char16_t* Texte;
    bool Accepte;
  };
  for (const Cas& c : {
           // 31/02/2011 typed into "!99/99/0000": every step passes but the last.
           Cas{u"3 /  /    ", true}, Cas{u"31/  /    ", true}, Cas{u"31/0 /    ", true},
           Cas{u"31/02/    ", true}, Cas{u"31/02/201 ", true}, Cas{u"31/02/2011", false},
           Cas{u"28/02/2011", true}, Cas{u"29/02/2012", true}, Cas{u"29/02/2011", false},
           // One-character rules and fully typed components.
           Cas{u"4 /  /    ", false}, Cas{u"  /2 /    ", false}, Cas{u"  /1 /    ", true},
           Cas{u"32/  /    ", false}, Cas{u"00/  /    ", false}, Cas{u"  /13/    ", false},
           Cas{u"  /  /0000", false}, Cas{u"  /  /    ", true}, Cas{u" 5/  /    ", true},
           // Bounds, weekday and list.
           Cas{u"01/01/2021", false}, Cas{u"31/12/2020", true}, Cas{u"01/05/2011", false} /* Sunday */,
           Cas{u"14/07/2011", false}, Cas{u"15/07/2011", true},
           // Not a date text at all.
           Cas{u"ab/02/2011", false}, Cas{u"", false}, Cas{u"12/03", false}, Cas{u"12/03/2011/4", false}}) {
    EXPECT_EQ(EstTexteDateValide(c.Texte, f), c.Accepte) << platform::U8(c.Texte);
  }
}

TEST(Calendrier, TheTemplateTellsWhereEachComponentStands) {
  const TDatesInterdites rien;
  const TModeleDate iso(u"9999-12-31", u'-');
  EXPECT_EQ(iso.PosAnnee, 0);
  EXPECT_EQ(iso.PosMois, 1);
  EXPECT_EQ(iso.PosJour, 2);
  EXPECT_TRUE(EstTexteDateValide(u"2012-02-29", rien, iso));
  EXPECT_FALSE(EstTexteDateValide(u"2011-02-29", rien, iso));
  EXPECT_FALSE(EstTexteDateValide(u"29/02/2012", rien, iso));
  // A template with a month name refuses a numeric text and reads the name.
  const TModeleDate lettres(u"31/d\u00E9cembre/9999", u'/');
  EXPECT_TRUE(lettres.MoisEnLettres);
  EXPECT_FALSE(EstTexteDateValide(u"12/03/2011", rien, lettres));
  EXPECT_TRUE(EstTexteDateValide(u"12/mars/2011", rien, lettres));
  EXPECT_FALSE(EstTexteDateValide(u"31/avril/2011", rien, lettres));
}

TEST(Calendrier, TheOriginalsMaskBecomesQtsWithDigitsTheOtherWayRound) {
  EXPECT_EQ(MasqueSaisieQt(u"!99/99/0000"), u"00/00/9999");
  EXPECT_EQ(MasqueSaisieQt(u"!99/99/0000;1;_"), u"00/00/9999");
  EXPECT_EQ(MasqueSaisieQt(u"00\\:00"), u"99\\:99");
}

TEST(Calendrier, DateTextsGoBothWays) {
  EXPECT_EQ(TexteDate(EncoderDate(2011, 3, 5) + 0.4), u"05/03/2011");
  EXPECT_EQ(LireTexteDate(u"05/03/2011"), EncoderDate(2011, 3, 5));
  EXPECT_FALSE(LireTexteDate(u"31/02/2011"));
  EXPECT_FALSE(LireTexteDate(u"05/03/    "));
  EXPECT_EQ(NomLongMois(2), u"f\u00E9vrier");
  EXPECT_EQ(NomCourtJour(kLundi), u"lun.");
  EXPECT_EQ(NomCourtJour(kDimanche), u"dim.");
}

}  // namespace desktop::rules::calendrier_test
