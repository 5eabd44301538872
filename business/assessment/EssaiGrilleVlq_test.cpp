// The bodies of the French week grid's fixture, compiled once per test
// binary.
#include "business/assessment/EssaiGrilleVlq_test.h"

namespace business::assessment::essai {

FixtureGrilleFrancaise::FixtureGrilleFrancaise() : Annee(&Grille), Libelles(Grille), Places(&Annee, &Grille, &Feries) {}

FixtureGrilleFrancaise::~FixtureGrilleFrancaise() = default;

void FixtureGrilleFrancaise::SetUp() {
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

void FixtureGrilleFrancaise::TearDown() { platform::ReinitialiserContexteProcessus(); }

void FixtureGrilleFrancaise::RegleHorloge(TDateTime AMaintenant) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AMaintenant));
}

Cardinal FixtureGrilleFrancaise::Ferie(TDateTime ADebut, TDateTime AFin) {
  model::assessment::TypeJourFerie f;
  f.DateDebut = ADebut;
  f.DateFin = AFin;
  return model::assessment::essai::Creer(Feries, f);
}

}  // namespace business::assessment::essai
