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
  FixtureGrilleFrancaise();
  ~FixtureGrilleFrancaise() override;

  void SetUp() override;
  void TearDown() override;

  void RegleHorloge(TDateTime AMaintenant);
  Cardinal Ferie(TDateTime ADebut, TDateTime AFin);

  static constexpr TDateTime kPremiere = 40427;  // Monday 6 September 2010
  static constexpr TDateTime kDerniere = 40725;  // Friday 1 July 2011
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  model::params::TParametresLibelleHeure Libelles;
  model::assessment::TXiJourFerie Feries;
  model::queries::TRequetesPlaces Places;
};

}  // namespace business::assessment::essai
