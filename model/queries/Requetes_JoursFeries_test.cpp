#include "model/queries/Requetes_JoursFeries.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Horloge.h"

namespace model::queries::requetes_jours_feries_test {
namespace {

TDateTime D(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

// Monday to Friday open, 10 places a day; the first week starts Monday 6 September 2010.
TEST(HolidaysOfTheTable, AnAnnualPlaceOnAHolidayOfTheTableIsNotValid) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2010, 3, 15)));
  model::params::TParametresGrille grille;
  model::params::TParametresAnnee annee(&grille);
  grille.Initialiser();
  grille.InitialiserJoursOuvres({true, true, true, true, true, false, false});
  grille.InitialiserSequencesParJour(5);
  annee.SetDossierVacances(std::filesystem::temp_directory_path() / "feries_essai_sans_vacances");
  annee.Initialiser();
  model::assessment::TXiJourFerie table;
  TJoursFeriesDeTable feries(&table);
  TRequetesPlaces requetes(&annee, &grille, &feries);
  ASSERT_EQ(annee.DateDebutPremiereSemaine(), D(2010, 9, 6));

  EXPECT_TRUE(requetes.PlaceAnnuelleValide(13));  // Tuesday 7 September, empty table
  model::assessment::TypeJourFerie f;
  f.Ident = table.GetIdentValide();
  f.DateDebut = D(2010, 9, 7);
  f.DateFin = D(2010, 9, 7) + 1 - 1.0 / 86400;
  ASSERT_NE(table.CreerCS(f), 0u);
  EXPECT_FALSE(requetes.PlaceAnnuelleValide(13));
  EXPECT_FALSE(requetes.PlaceAnnuelleValide(19));
  EXPECT_TRUE(requetes.PlaceAnnuelleValide(23));  // Wednesday morning
  EXPECT_TRUE(requetes.PlaceAnnuelleValide(3));

  TJoursFeriesDeTable sansTable(nullptr);
  EXPECT_FALSE(sansTable.CEstUnFerie(D(2010, 9, 7)));
  platform::InstallerHorloge(nullptr);
}

}  // namespace
}  // namespace model::queries::requetes_jours_feries_test
