#pragma once
// The French grid of a new base installed as the current base: Monday to
// Saturday open, 10 one-hour sequences of 2 places (20 places a day of 30
// minutes from 08:00, the afternoon from place 10), the year from Monday
// 6 September 2010 to Friday 1 July 2011, its hour labels, its places and a
// holiday table of its own. The clock is set to a day before the year.
#include <gtest/gtest.h>

#include <filesystem>

#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/queries/Requetes_Places.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace business::assessment::essai {

inline TDateTime D(int a, int m, int j) { return platform::EncoderDate(a, m, j); }
inline TDateTime H(int h, int m) { return platform::EncoderHeure(h, m, 0); }

class FixtureGrilleFrancaise : public ::testing::Test {
 protected:
  FixtureGrilleFrancaise() : Annee(&Grille), Libelles(Grille), Places(&Annee, &Grille, &Feries) {}

  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    RegleHorloge(D(2010, 3, 15) + H(10, 0));
    Grille.Initialiser();
    // The afternoon start follows the half-board defaults at the next recomputation.
    Grille.InitialiserJoursOuvres(Grille.JoursOuvres());
    Libelles.Initialiser();
    Annee.SetDossierVacances(std::filesystem::temp_directory_path() / "grille_vlq_essai_sans_vacances");
    Annee.Initialiser();
    Annee.SetPremiereEtDerniereDate(kPremiere, kDerniere, false);
    TBaseVlq b;
    b.Annee = &Annee;
    b.Grille = &Grille;
    b.LibellesHeure = &Libelles;
    b.Places = &Places;
    b.JoursFeries = &Feries;
    InstallerBaseVlq(b);
  }
  void TearDown() override { platform::ReinitialiserContexteProcessus(); }

  void RegleHorloge(TDateTime AMaintenant) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AMaintenant));
  }
  Cardinal Ferie(TDateTime ADebut, TDateTime AFin) {
    model::assessment::TypeJourFerie f;
    f.DateDebut = ADebut;
    f.DateFin = AFin;
    return model::assessment::essai::Creer(Feries, f);
  }

  static constexpr TDateTime kPremiere = 40427;  // Monday 6 September 2010
  static constexpr TDateTime kDerniere = 40725;  // Friday 1 July 2011
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  model::params::TParametresLibelleHeure Libelles;
  model::assessment::TXiJourFerie Feries;
  model::queries::TRequetesPlaces Places;
};

}  // namespace business::assessment::essai
