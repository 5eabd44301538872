#include "model/queries/Requetes_Places.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/Horloge.h"

namespace model::queries::requetes_places_test {
namespace {

using model::params::TypeJoursOuvres;
constexpr bool O = true, F = false;

TDateTime D(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

class TJoursFeriesEssai : public TJoursFeries {
 public:
  bool CEstUnFerie(TDateTime ADate) const override {
    ++Appels;
    return Dates.count(ADate) > 0;
  }
  std::set<TDateTime> Dates;
  mutable int Appels = 0;
};

// Monday to Friday open, 10 places a day (5 sequences of 2), afternoon
// from place 5; the year's first week starts Monday 6 September 2010.
class Places : public ::testing::Test {
 protected:
  Places() : Annee(&Grille), Requetes(&Annee, &Grille, &Feries) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2010, 3, 15)));
    Grille.Initialiser();
    Grille.InitialiserJoursOuvres({O, O, O, O, O, F, F});
    Grille.InitialiserSequencesParJour(5);
    Grille.SetDemiPensionDebutFin(3, 5);
    Annee.SetDossierVacances(std::filesystem::temp_directory_path() / "places_essai_sans_vacances");
    Annee.Initialiser();
  }
  ~Places() override { platform::InstallerHorloge(nullptr); }

  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  TJoursFeriesEssai Feries;
  TRequetesPlaces Requetes;
};

TEST_F(Places, GridWeeklyAndAnnualPlaces) {
  ASSERT_EQ(Grille.PlacesParJour(), 10u);
  ASSERT_EQ(Grille.PlacesParSemaine(), 50u);
  ASSERT_EQ(Grille.PlaceDemiJournee(), 5u);
  ASSERT_EQ(Annee.DateDebutPremiereSemaine(), D(2010, 9, 6));
  EXPECT_EQ(Requetes.PlaceZkTEnPlaceHebdo(23), 23u);
  bool trouve = true;
  EXPECT_EQ(Requetes.PlaceHebdoEnPlaceZkT(57, trouve), 50u);
  EXPECT_FALSE(trouve);
  Cardinal semaine = 0;
  EXPECT_EQ(Requetes.PlaceAnnuelleEnPlaceZkT(143, semaine, trouve), 3u);
  EXPECT_EQ(semaine, 3u);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(Requetes.PlaceZkTEnPlaceAnnuelle(3, 3), 143u);
  EXPECT_EQ(Requetes.PlaceAnnuelleEnDate(143), D(2010, 9, 20));
  // A weekly place at or past the full week is on no open day.
  for (Cardinal hors : {70u, 75u, 1000u}) {
    trouve = true;
    EXPECT_EQ(Requetes.PlaceHebdoEnPlaceZkT(hors, trouve), 50u) << hors;
    EXPECT_FALSE(trouve);
  }
  // A grid day past the open days converts without a signal.
  EXPECT_EQ(Requetes.PlaceZkTEnPlaceHebdo(65), 85u);
  EXPECT_EQ(Requetes.PlaceGrilleEnPlaceReelle(65), 65u);
}

TEST_F(Places, ClosedWeekdayShiftsTheGridDays) {
  Grille.InitialiserJoursOuvres({O, F, O, O, O, O, F});
  EXPECT_EQ(Requetes.PlaceZkTEnPlaceHebdo(15), 25u);
  EXPECT_EQ(Requetes.PlaceGrilleEnPlaceReelle(15), 25u);
  bool trouve = false;
  EXPECT_EQ(Requetes.PlaceHebdoEnPlaceZkT(25, trouve), 15u);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(Requetes.PlaceHebdoEnPlaceZkT(15, trouve), 50u);
  EXPECT_FALSE(trouve);
}

TEST_F(Places, EveryGridPlaceGoesToTheYearAndBackForEachOpenDayPattern) {
  const TypeJoursOuvres motifs[] = {{O, O, O, O, O, F, F}, {F, O, F, O, O, F, O}, {O, O, O, O, O, O, O},
                                    {F, F, F, F, F, F, O}};
  for (const auto& motif : motifs) {
    Grille.InitialiserJoursOuvres(motif);
    for (Cardinal semaine = 1; semaine <= 3; ++semaine)
      for (Cardinal p = 0; p < Grille.PlacesParSemaine(); ++p) {
        const Cardinal annuelle = Requetes.PlaceZkTEnPlaceAnnuelle(p, semaine);
        Cardinal s = 0;
        bool trouve = false;
        ASSERT_EQ(Requetes.PlaceAnnuelleEnPlaceZkT(annuelle, s, trouve), p);
        ASSERT_TRUE(trouve);
        ASSERT_EQ(s, semaine);
        ASSERT_EQ(Requetes.PlaceGrilleEnPlaceReelle(p), Requetes.PlaceZkTEnPlaceHebdo(p));
        ASSERT_TRUE(Grille.EstUnJourOuvre(Requetes.PlaceAnnuelleEnDate(annuelle)));
      }
  }
}

TEST_F(Places, DatesToAnnualPlaces) {
  const TDateTime debut = Annee.DateDebutPremiereSemaine();
  EXPECT_EQ(Requetes.DateEnPlaceAnnuelle(debut - 1), -10);
  EXPECT_EQ(Requetes.DateEnPlaceAnnuelle(debut - 0.5), -10);
  EXPECT_EQ(Requetes.DateEnPlaceAnnuelle(debut), 0);
  EXPECT_EQ(Requetes.DateEnPlaceAnnuelle(debut + 0.99), 0);
  EXPECT_EQ(Requetes.DateEnPlaceAnnuelle(debut + 15), 150);
  EXPECT_EQ(Requetes.PlaceAnnuelleEnDate(159), debut + 15);
}

TEST_F(Places, HalfDays) {
  using model::params::TypeDemiJournee;
  for (Cardinal p : {4u, 74u}) EXPECT_EQ(Requetes.PlaceAnnuelleEnDemiJournee(p), TypeDemiJournee::Matin) << p;
  for (Cardinal p : {5u, 75u}) EXPECT_EQ(Requetes.PlaceAnnuelleEnDemiJournee(p), TypeDemiJournee::ApresMidi) << p;
  EXPECT_EQ(Requetes.PlaceZKTEnDemiJournee(14), TypeDemiJournee::Matin);
  EXPECT_EQ(Requetes.PlaceZKTEnDemiJournee(19), TypeDemiJournee::ApresMidi);
  EXPECT_EQ(Requetes.DernierePlaceDemiJourneeDePlaceAnnuelle(72), 74u);
  EXPECT_EQ(Requetes.DernierePlaceDemiJourneeDePlaceAnnuelle(77), 79u);
  EXPECT_EQ(Requetes.PremierePlaceDemiJourneeDePlaceAnnuelle(77), 75u);
  EXPECT_EQ(Requetes.PremierePlaceDemiJourneeDePlaceAnnuelle(72), 70u);
}

TEST_F(Places, MovesWithinTheDay) {
  struct TCas {
    Cardinal Place;
    Integer Delta;
    bool Fin;
    Cardinal Attendu;
  };
  for (TCas c : {TCas{12, -5, false, 10}, TCas{12, -5, true, 9}, TCas{12, 15, false, 20}, TCas{12, 15, true, 20},
                 TCas{12, -1, false, 11}, TCas{12, 3, false, 15}, TCas{12, 0, true, 12}})
    EXPECT_EQ(Requetes.ValeurTranslateeDelaPlace(c.Place, c.Delta, c.Fin), c.Attendu)
        << c.Place << " " << c.Delta << " " << c.Fin;
}

TEST_F(Places, ValidPlacesSkipHolidaysClosedDaysAndFreeHalfDays) {
  // Week 1: Monday 6 September 2010 is place 0; Wednesday (timetable day 2)
  // has its afternoon free.
  EXPECT_TRUE(Requetes.PlaceAnnuelleValide(3));
  EXPECT_TRUE(Requetes.PlaceAnnuelleValide(24));
  EXPECT_FALSE(Requetes.PlaceAnnuelleValide(26));
  Feries.Appels = 0;
  EXPECT_FALSE(Requetes.PlaceAnnuelleValide(50));  // Saturday
  EXPECT_EQ(Feries.Appels, 1);                     // the holiday is asked first
  Feries.Dates.insert(D(2010, 9, 7));
  EXPECT_FALSE(Requetes.PlaceAnnuelleValide(13));
  EXPECT_TRUE(Requetes.PlaceAnnuelleValide(83));  // the Tuesday after
  TRequetesPlaces sansFeries(&Annee, &Grille, static_cast<const TJoursFeries*>(nullptr));
  EXPECT_TRUE(sansFeries.PlaceAnnuelleValide(13));
}

TEST_F(Places, SchoolYearBounds) {
  const TDateTime premiere = Annee.PremiereDate(), derniere = Annee.DerniereDate();
  EXPECT_TRUE(Requetes.LaDateEstDansLAnneeScolaire(premiere));
  EXPECT_TRUE(Requetes.LaDateEstDansLAnneeScolaire(derniere));
  EXPECT_FALSE(Requetes.LaDateEstDansLAnneeScolaire(premiere - 0.01));
  EXPECT_FALSE(Requetes.LaDateEstDansLAnneeScolaire(derniere + 0.01));
  EXPECT_EQ(Requetes.GetDateCompriseDansLAnneeScolaire(premiere - 3), premiere);
  EXPECT_EQ(Requetes.GetDateCompriseDansLAnneeScolaire(derniere + 3), derniere);
  EXPECT_EQ(Requetes.GetDateCompriseDansLAnneeScolaire(premiere + 10.25), premiere + 10.25);
}

TEST(PlacesOfAnEmptyGrid, AnUnsizedGridAnswersZeroMorningAndNotFound) {
  model::params::TParametresGrille grille;  // PPJ 0
  model::params::TParametresAnnee annee(&grille);
  TRequetesPlaces r(&annee, &grille, static_cast<const TJoursFeries*>(nullptr));
  bool trouve = true;
  Cardinal semaine = 7;
  EXPECT_EQ(r.PlaceZkTEnPlaceHebdo(5), 0u);
  EXPECT_EQ(r.PlaceZkTEnPlaceAnnuelle(5, 2), 0u);
  EXPECT_EQ(r.PlaceHebdoEnPlaceZkT(5, trouve), 0u);
  EXPECT_FALSE(trouve);
  trouve = true;
  EXPECT_EQ(r.PlaceAnnuelleEnPlaceZkT(5, semaine, trouve), 0u);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(r.PlaceAnnuelleEnDate(5), annee.DateDebutPremiereSemaine());
  EXPECT_EQ(r.DateEnPlaceAnnuelle(40000), 0);
  EXPECT_EQ(r.PlaceGrilleEnPlaceReelle(5), 0u);
  EXPECT_EQ(r.PlaceAnnuelleEnDemiJournee(5), model::params::TypeDemiJournee::Matin);
  EXPECT_EQ(r.PlaceZKTEnDemiJournee(5), model::params::TypeDemiJournee::Matin);
  EXPECT_EQ(r.PremierePlaceDemiJourneeDePlaceAnnuelle(5), 0u);
  EXPECT_EQ(r.DernierePlaceDemiJourneeDePlaceAnnuelle(5), 0u);
  EXPECT_FALSE(r.PlaceAnnuelleValide(5));
  EXPECT_EQ(r.ValeurTranslateeDelaPlace(5, 3, false), 0u);
  TRequetesVisuPlaces visu(&grille, nullptr);
  EXPECT_EQ(visu.LibelleHeureDeLaPlace(0), u"");
}

// Sequences of one hour in 2 places from 08:00: place p starts at 08:00 + 30p min.
TEST_F(Places, HourLabelOfAGridPlace) {
  model::params::TParametresLibelleHeure libelles(Grille);
  libelles.Initialiser();
  TRequetesVisuPlaces visu(&Grille, &libelles);
  EXPECT_EQ(visu.LibelleHeureDeLaPlace(0), u"08h00");
  EXPECT_EQ(visu.LibelleHeureDeLaPlace(9), u"12h30");
  // The end of the day: the end of place 9, not the start of place 10.
  libelles.SetStrHeure(TypePositionPlage::H_Debut, 10, u"debut");
  EXPECT_EQ(visu.LibelleHeureDeLaPlace(10), u"13h00");
  libelles.SetStrHeure(TypePositionPlage::H_Fin, 9, u"fin");
  EXPECT_EQ(visu.LibelleHeureDeLaPlace(10), u"fin");
  EXPECT_EQ(visu.LibelleHeureDeLaPlace(200), u"");
  EXPECT_EQ(TRequetesVisuPlaces(&Grille, nullptr).LibelleHeureDeLaPlace(3), u"");
}

}  // namespace
}  // namespace model::queries::requetes_places_test
