#include "business/assessment/VlqHeures.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiGrilleVlq_test.h"
#include "platform/Texte.h"

namespace business::assessment::vlq_heures_test {
namespace {

using essai::D;
using essai::H;
using model::params::TypePositionPlage;

constexpr TDateTime kMinute = 1.0 / 1440;

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine d;
  for (Integer s : ASemaines) d.Inclure(s);
  return d;
}

class Heures : public essai::FixtureGrilleFrancaise {};

TEST(LibellesHeure, DecompositionSplitsAtTheFirstHourLetter) {
  const struct {
    const char16_t* Libelle;
    Integer Heures, Minutes;
  } cas[] = {{u"08h30", 8, 30}, {u"9", 9, 0},   {u"9h", 9, 0},     {u" 10 h 05 ", 10, 5},
             {u"xxhyy", 0, 0},  {u"12h3x", 0, 0}, {u"", 0, 0},     {u"1h2h", 0, 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Libelle));
    Integer h = -1, m = -1;
    DecomposerLibelleHeure(c.Libelle, h, m);
    EXPECT_EQ(h, c.Heures);
    EXPECT_EQ(m, c.Minutes);
  }
}

TEST(LibellesHeure, NormalisationPadsTheHourAndPutsTheHourLetter) {
  const struct {
    const char16_t* Avant;
    const char16_t* Apres;
  } cas[] = {{u"8h30", u"08h30"}, {u"08:30", u"08h30"}, {u"8:30", u"08h30"},
             {u"08h30", u"08h30"}, {u"830", u"830"},     {u"008h30", u"008h30"}};
  for (const auto& c : cas) {
    String l = c.Avant;
    NormaliserLibelleHeure(l);
    EXPECT_EQ(l, c.Apres) << platform::U8(c.Avant);
  }
}

TEST(LibellesHeure, ALabelThatIsNoTimeGivesMidnight) {
  EXPECT_DOUBLE_EQ(StrHeureEnDate(u"08h30"), H(8, 30));
  EXPECT_DOUBLE_EQ(StrHeureEnDate(u"9"), H(9, 0));
  EXPECT_DOUBLE_EQ(StrHeureEnDate(u"24h00"), 1.0);
  for (const char16_t* faux : {u"", u"08h75", u"-1h00", u"abcde"}) EXPECT_EQ(StrHeureEnDate(faux), 0) << platform::U8(faux);
}

TEST_F(Heures, LabelsOfThePlacesOfTheDay) {
  ASSERT_EQ(Grille.PlacesParJour(), 20u);
  EXPECT_EQ(StrLibelleHeureDebutPlace(0), u"08h00");
  EXPECT_EQ(StrLibelleHeureDebutPlace(3), u"09h30");
  // The place count stands for the day's end: the end of place 19.
  EXPECT_EQ(StrLibelleHeureDebutPlace(20), Libelles.GetLibelleHeure(TypePositionPlage::H_Fin, 19));
  EXPECT_EQ(StrLibelleHeureDebutPlace(20), u"18h00");
  // The cell past the last place is no place: never read for the day's end.
  Libelles.SetStrHeure(TypePositionPlage::H_Debut, 20, u"19h00");
  EXPECT_EQ(StrLibelleHeureFinPlaceSuivante(3), u"10h00");
  EXPECT_EQ(StrLibelleHeureFinPlaceSuivante(19), u"18h00");
  EXPECT_EQ(StrLibelleHeureFinPlaceSuivante(20), u"18h00");
  // Annual places: the third week's Monday at place 3.
  const Cardinal lundiS3 = 2 * 140;
  EXPECT_EQ(StrLibelleHeurePlaceDuJour(lundiS3 + 3), u"09h30");
  EXPECT_EQ(StrLibelleHeureFinPlace(lundiS3 + 3), u"09h30");
  // At the start of a day: the end of the day's last place.
  EXPECT_EQ(StrLibelleHeureFinPlace(lundiS3), Libelles.GetLibelleHeure(TypePositionPlage::H_Fin, 19));
}

TEST_F(Heures, FlagsOfTheLabelStartingAPlace) {
  // Shown at each sequence start (even places), and at the day's end.
  EXPECT_TRUE(IndicateurLibelleHeureDePlace(2, false));
  EXPECT_FALSE(IndicateurLibelleHeureDePlace(3, false));
  Libelles.SetVisibleImpression(TypePositionPlage::H_Fin, 19, false);
  Libelles.SetVisibleEcran(TypePositionPlage::H_Debut, 4, false);
  EXPECT_TRUE(IndicateurLibelleHeureDePlace(20, false));
  EXPECT_FALSE(IndicateurLibelleHeureDePlace(20, true));
  EXPECT_FALSE(IndicateurLibelleHeureDePlace(4, false));
  EXPECT_TRUE(IndicateurLibelleHeureDePlace(4, true));
}

TEST_F(Heures, PlaceOfTheDayOfATime) {
  const struct {
    TDateTime Heure;
    Integer Place;
  } cas[] = {{H(7, 0), 0},   {H(8, 0), 0},   {H(8, 29), 0},  {H(9, 45), 3},
             {H(10, 0), 4},  {H(17, 59), 19}, {H(18, 0), 19}, {H(23, 30), 19}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Heure * 24);
    EXPECT_EQ(PlaceDuJourDeLHeure(kPremiere + 12 + c.Heure), c.Place);
  }
  // A longer place takes the times up to its end, to the minute.
  Libelles.SetHeure(TypePositionPlage::H_Fin, 3, H(10, 20));
  EXPECT_EQ(PlaceDuJourDeLHeure(H(10, 10)), 3);
  EXPECT_EQ(PlaceDuJourDeLHeure(H(10, 20)), 4);
}

TEST_F(Heures, AnnualPlacesFromDateTimesAndBack) {
  const TDateTime s = Annee.DateDebutPremiereSemaine();
  ASSERT_EQ(s, kPremiere);
  EXPECT_EQ(PlaceAnnuelleDeDateHeure(s + H(9, 45)), 3);
  EXPECT_EQ(PlaceAnnuelleDeDateHeure(s + 8 + H(9, 45)), 8 * 20 + 3);
  EXPECT_EQ(PlaceAnnuelleDeDateHeure(s - 1 + H(9, 45)), -20 + 3);
  EXPECT_NEAR(DateHeureDePlaceAnnuelle(3, false), s + H(9, 30), 1e-9);
  EXPECT_NEAR(DateHeureDePlaceAnnuelle(3, true), s + H(10, 0), 1e-9);
  EXPECT_NEAR(DateHeureDePlaceAnnuelle(20 + 19, true), s + 1 + H(18, 0), 1e-9);
  for (Cardinal p : {0u, 3u, 19u, 163u, 2819u}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(PlaceAnnuelleDeDateHeure(DateHeureDePlaceAnnuelle(p, false)), static_cast<Integer>(p));
  }
}

TEST_F(Heures, DurationTexts) {
  const struct {
    Integer Minutes;
    const char16_t* Texte;
  } cas[] = {{65, u"1h05"}, {45, u"45min"}, {120, u"2h00"}, {0, u"0min"}, {605, u"10h05"}};
  for (const auto& c : cas) EXPECT_EQ(StrDureeDeDateHeure(c.Minutes * kMinute), c.Texte) << c.Minutes;
  EXPECT_EQ(StrDureeEnMinutes(65), u"1h05");
  EXPECT_EQ(StrDureeEnPlaces(3), u"1h30");
  EXPECT_EQ(StrDureeEnPlaces(2500), u"1 250h00");
  EXPECT_EQ(DureeEnMinutesDePlaces(3), 90);
  // Past 32 bits.
  EXPECT_EQ(DureeEnMinutesDePlaces(100000000), 3000000000LL);
}

TEST_F(Heures, WeekOfToday) {
  const TDateTime s = Annee.DateDebutPremiereSemaine();
  const Integer derniere = static_cast<Integer>(kDerniere - s) / 7 + 1;
  const struct {
    TDateTime Aujourdhui;
    Integer Semaine;
  } cas[] = {{s - 30, 1}, {s + H(7, 0), 1}, {s + 6, 1}, {s + 7, 2}, {s + 20 + H(23, 0), 3},
             {kDerniere, derniere}, {kDerniere + 100, derniere}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Aujourdhui);
    RegleHorloge(c.Aujourdhui);
    TypeDomaine d = Semaines({9});
    DomaineSemaineCourante(&Annee, d);
    EXPECT_EQ(d, Semaines({c.Semaine}));
  }
  RegleHorloge(s + 15);
  InitialiserDomaineSemaineCourante();
  EXPECT_EQ(DomaineDeLaSemaineCourante(), Semaines({3}));
  // Without a year: empty.
  TypeDomaine d = Semaines({9});
  DomaineSemaineCourante(nullptr, d);
  EXPECT_TRUE(d.EstVide());
}

TEST_F(Heures, DatesOfAWeekDomain) {
  const TDateTime s = Annee.DateDebutPremiereSemaine();
  const struct {
    TypeDomaine Domaine;
    TDateTime Debut, Fin;
  } cas[] = {{TypeDomaine::Vide(), kDerniere, kDerniere},
             {Semaines({1}), s, s + 6},
             {Semaines({3, 5}), s + 14, s + 34},
             {Semaines({40, 52}), s + 273, kDerniere}};
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Domaine.VersChaine()));
    TDateTime debut = -1, fin = -1;
    DatesDuDomaineDansLaBaseCourante(c.Domaine, debut, fin);
    EXPECT_EQ(debut, c.Debut);
    EXPECT_EQ(fin, c.Fin);
  }
  // A year starting on a Wednesday: week 1 starts on its first day.
  Annee.SetPremiereEtDerniereDate(kPremiere + 2, kDerniere, false);
  ASSERT_EQ(Annee.DateDebutPremiereSemaine(), kPremiere);
  TDateTime debut = 0, fin = 0;
  DatesDuDomaine(&Annee, Semaines({1}), debut, fin);
  EXPECT_EQ(debut, kPremiere + 2);
  EXPECT_EQ(fin, kPremiere + 6);
}

TEST(HeuresSansBase, EverythingIsEmptyOrZeroWithoutAGrid) {
  platform::ReinitialiserContexteProcessus();
  EXPECT_EQ(StrLibelleHeureDebutPlace(3), u"");
  EXPECT_EQ(StrLibelleHeureFinPlace(3), u"");
  EXPECT_EQ(PlaceDuJourDeLHeure(H(9, 45)), 0);
  EXPECT_EQ(PlaceAnnuelleDeDateHeure(40427 + H(9, 45)), 0);
  EXPECT_EQ(DateHeureDePlaceAnnuelle(3, true), 0);
  EXPECT_FALSE(IndicateurLibelleHeureDePlace(0, false));
  EXPECT_EQ(StrDureeEnPlaces(3), u"");
  EXPECT_EQ(DureeEnMinutesDePlaces(3), 0);
  TDateTime debut = -1, fin = -1;
  DatesDuDomaineDansLaBaseCourante(Semaines({2}), debut, fin);
  EXPECT_EQ(debut, 0);
  EXPECT_EQ(fin, 0);
}

}  // namespace
}  // namespace business::assessment::vlq_heures_test
