// The place arithmetic through TRequetesPlaces against the same arithmetic
// written inline on plain integers: ten million annual places each taken to
// grid place and week, to date, and checked for validity against an empty
// holiday table. Then the open days of ten years counted by the grid.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include "model/queries/Requetes_Places.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
using model::queries::TRequetesPlaces;

constexpr Cardinal kPlaces = 10'000'000;

class TSansFeries : public model::queries::TJoursFeries {
 public:
  bool CEstUnFerie(core::TDateTime) const override { return false; }
};

// The French default grid (Monday to Saturday, 20 places a day), Wednesday
// afternoon free, the year from Monday 6 September 2010.
struct TJeu {
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee{&Grille};
  TSansFeries Feries;
  TRequetesPlaces Requetes{&Annee, &Grille, &Feries};
  TJeu() {
    Grille.Initialiser();
    Grille.InitialiserJoursOuvres(Grille.JoursOuvres());
    Annee.SetDossierVacances(std::filesystem::temp_directory_path() / "bench_places_sans_vacances");
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2010, 3, 15)));
    Annee.Initialiser();
    platform::InstallerHorloge(nullptr);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_PlacesParLesRequetes(benchmark::State& state) {
  const TRequetesPlaces& r = Jeu().Requetes;
  for (auto _ : state) {
    Cardinal somme = 0;
    double dates = 0;
    for (Cardinal p = 0; p < kPlaces; ++p) {
      Cardinal semaine;
      bool trouve;
      somme += r.PlaceAnnuelleEnPlaceZkT(p, semaine, trouve) + semaine + trouve;
      dates += r.PlaceAnnuelleEnDate(p);
      somme += r.PlaceAnnuelleValide(p);
    }
    benchmark::DoNotOptimize(somme);
    benchmark::DoNotOptimize(dates);
  }
  state.SetItemsProcessed(state.iterations() * kPlaces);
}
BENCHMARK(BM_PlacesParLesRequetes)->Unit(benchmark::kMillisecond);

void BM_PlacesEnLigne(benchmark::State& state) {
  const auto& g = Jeu().Grille;
  const Cardinal ppj = g.PlacesParJour(), psc = g.PlacesParSemaineComplete(), pps = g.PlacesParSemaine();
  const Cardinal pdj = g.PlaceDemiJournee(), premierJour = g.PremierJourSemaine();
  const std::array<bool, 7> ouverts = g.JoursOuvres();
  const auto libres = g.JoursLibres();
  const double debut = Jeu().Annee.DateDebutPremiereSemaine();
  for (auto _ : state) {
    Cardinal somme = 0;
    double dates = 0;
    for (Cardinal p = 0; p < kPlaces; ++p) {
      // Grid place and week.
      const Cardinal hebdo = p % psc, jour = hebdo / ppj;
      Cardinal zkt = pps;
      bool trouve = jour < 7 && ouverts[jour];
      if (trouve) {
        Cardinal fermes = 0;
        for (Cardinal j = 0; j < jour; ++j) fermes += !ouverts[j];
        zkt = hebdo - fermes * ppj;
      }
      somme += zkt + (p / psc + 1) + trouve;
      // Date.
      const double date = debut + p / ppj;
      dates += date;
      // Validity: open weekday, half-day not free.
      const auto jours = static_cast<int64_t>(date);
      const int systeme = static_cast<int>((jours % 7 + 6) % 7) + 1;
      int j = systeme - static_cast<int>(premierJour);
      if (j < 0) j += 7;
      bool valide = ouverts[j];
      if (valide) {
        int fermes = 0;
        for (int k = 0; k < j; ++k) fermes += !ouverts[k];
        valide = !libres[(p % psc) % ppj >= pdj][j - fermes];
      }
      somme += valide;
    }
    benchmark::DoNotOptimize(somme);
    benchmark::DoNotOptimize(dates);
  }
  state.SetItemsProcessed(state.iterations() * kPlaces);
}
BENCHMARK(BM_PlacesEnLigne)->Unit(benchmark::kMillisecond);

// Whole weeks at once: ten years cost as much as a few days.
void BM_NombreJoursOuvresDixAns(benchmark::State& state) {
  const auto& g = Jeu().Grille;
  const double debut = platform::EncoderDate(2010, 9, 6);
  int n = 0;
  for (auto _ : state) {
    n = g.NombreJoursOuvres(debut, debut + 3652);
    benchmark::DoNotOptimize(n);
  }
  state.counters["jours_ouvres"] = n;
}
BENCHMARK(BM_NombreJoursOuvresDixAns);

}  // namespace

BENCHMARK_MAIN();
