// The net average of a 30-grade series (coefficients, a factor on the highest
// and lowest grade, rounding to the nearest half point) against a hand-written
// double-precision weighted mean of the same grades.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "business/assessment/VlqCalcul.h"

namespace {

using namespace business::assessment;

constexpr int kNombreNotes = 30;

struct Grades {
  std::vector<TypeNote> notes, coefficients;
};

Grades Tirer() {
  std::mt19937 gen(7);
  Grades g;
  for (int i = 0; i < kNombreNotes; ++i) {
    g.notes.push_back(ConstruireNote(gen() % 20, gen() % 100));
    g.coefficients.push_back(ConstruireNote(1 + gen() % 3, (gen() % 2) * 50));
  }
  return g;
}

void BM_CalculerMoyenneNette30(benchmark::State& state) {
  const Grades g = Tirer();
  TypeTableauDeNotes t;
  InitialiserTableauDeNotes(t);
  for (int i = 0; i < kNombreNotes; ++i)
    AjouterNote(g.notes[i], g.coefficients[i], false, false, false, ConstruireNote(20, 0), false, t);
  for (auto _ : state)
    benchmark::DoNotOptimize(CalculerMoyenne(t, true, ConstruireNote(1, 50), ConstruireNote(0, 50),
                                             TypeArrondi::DemiPointLePlusProche));
}
BENCHMARK(BM_CalculerMoyenneNette30)->Iterations(1000000);

void BM_MoyennePondereeDouble30(benchmark::State& state) {
  const Grades g = Tirer();
  // The same 16-bit values, read as reals in the loop as the average must.
  const auto reel = [](TypeNote v) { return (v >> 8) + (v & 0xFF) / 100.0; };
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.notes.data());
    double somme = 0, poids = 0;
    for (int i = 0; i < kNombreNotes; ++i) {
      const double c = reel(g.coefficients[i]);
      somme += reel(g.notes[i]) * c;
      poids += c;
    }
    benchmark::DoNotOptimize(std::round(2 * somme / poids) / 2);
  }
}
BENCHMARK(BM_MoyennePondereeDouble30)->Iterations(1000000);

}  // namespace

BENCHMARK_MAIN();
