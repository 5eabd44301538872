// Lesson cancellations: 20 000 lessons, one cancellation in ten, asked
// whether each lesson is cancelled in each of 52 one-week sets, beside the
// same test over a std::multimap from lesson to 64-bit week masks. Then
// "is it a holiday" for every day of a year over 20 holidays, beside a
// linear scan of a sorted vector.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <utility>
#include <vector>

#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_JourFerie.h"

namespace {

using core::Cardinal;
using core::TypeDomaine;
namespace a = model::assessment;

constexpr Cardinal kCours = 20'000;
constexpr int kFeries = 20;
constexpr double kPremierJour = 40'427;  // Monday 6 September 2010

struct TJeuAnnulations {
  a::TXiCours Cours{nullptr, nullptr, nullptr};
  a::TXiAnnulationCours Annulations{nullptr, &Cours};
  std::multimap<Cardinal, core::UInt64> Masques;
  std::vector<Cardinal> NumerosCours;
  std::vector<TypeDomaine> UneSemaine;
  TJeuAnnulations() {
    std::mt19937_64 alea(35);
    for (Cardinal i = 0; i < kCours; ++i) {
      a::TypeCours c;
      c.Ident = Cours.GetIdentValide();
      c.NumeroMatiere = 1 + i % 40;
      NumerosCours.push_back(Cours.CreerCS(c));
    }
    for (Cardinal i = 0; i < kCours; i += 10) {
      a::TypeAnnulationCours r;
      r.Ident = Annulations.GetIdentValide();
      r.NumeroCours = NumerosCours[i];
      r.CauseAnnulation = static_cast<core::Integer>(i % 3 == 0 ? 0 : i);
      // A few weeks in a row, as absences and cancellations usually are.
      const int debut = 1 + static_cast<int>(alea() % 48);
      r.Domaine.InclurePlage(debut, debut + static_cast<int>(alea() % 4));
      Annulations.CreerCS(r);
      Masques.emplace(r.NumeroCours, r.Domaine.Image());
    }
    for (int s = 1; s <= 52; ++s) {
      TypeDomaine d;
      d.Inclure(s);
      UneSemaine.push_back(d);
    }
  }
};

TJeuAnnulations& Jeu() {
  static TJeuAnnulations jeu;
  return jeu;
}

void BM_CoursEstAnnuleSurDomaine_Table(benchmark::State& state) {
  TJeuAnnulations& j = Jeu();
  for (auto _ : state) {
    Cardinal annules = 0;
    for (Cardinal c : j.NumerosCours)
      for (const TypeDomaine& d : j.UneSemaine) annules += j.Annulations.CoursEstAnnuleSurDomaine(c, d);
    benchmark::DoNotOptimize(annules);
  }
  state.SetItemsProcessed(state.iterations() * kCours * 52);
}
BENCHMARK(BM_CoursEstAnnuleSurDomaine_Table)->Unit(benchmark::kMillisecond);

void BM_CoursEstAnnuleSurDomaine_Multimap(benchmark::State& state) {
  TJeuAnnulations& j = Jeu();
  for (auto _ : state) {
    Cardinal annules = 0;
    for (Cardinal c : j.NumerosCours)
      for (const TypeDomaine& d : j.UneSemaine) {
        const core::UInt64 semaine = d.Image();
        bool annule = false;
        for (auto [it, fin] = j.Masques.equal_range(c); it != fin && !annule; ++it)
          annule = (it->second & semaine & TypeDomaine::kMasque) != 0;
        annules += annule;
      }
    benchmark::DoNotOptimize(annules);
  }
  state.SetItemsProcessed(state.iterations() * kCours * 52);
}
BENCHMARK(BM_CoursEstAnnuleSurDomaine_Multimap)->Unit(benchmark::kMillisecond);

struct TJeuFeries {
  a::TXiJourFerie Feries;
  std::vector<std::pair<double, double>> Trie;
  TJeuFeries() {
    for (int i = 0; i < kFeries; ++i) {
      a::TypeJourFerie f;
      f.Ident = Feries.GetIdentValide();
      f.DateDebut = kPremierJour + 17 * i + 3;
      f.DateFin = f.DateDebut + (i % 4 == 0 ? 6 : 1) - 1.0 / 86400;
      Feries.CreerCS(f);
      Trie.emplace_back(f.DateDebut, f.DateFin);
    }
  }
};

void BM_CEstUnFerie_Table(benchmark::State& state) {
  static TJeuFeries jeu;
  for (auto _ : state) {
    int feries = 0;
    for (int jour = 0; jour < 365; ++jour) feries += jeu.Feries.CEstUnFerie(kPremierJour + jour + 0.5);
    benchmark::DoNotOptimize(feries);
  }
  state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_CEstUnFerie_Table);

void BM_CEstUnFerie_VecteurTrie(benchmark::State& state) {
  static TJeuFeries jeu;
  for (auto _ : state) {
    int feries = 0;
    for (int jour = 0; jour < 365; ++jour) {
      const double date = kPremierJour + jour + 0.5;
      for (const auto& [debut, fin] : jeu.Trie) {
        if (debut > date) break;
        if (date <= fin) {
          ++feries;
          break;
        }
      }
    }
    benchmark::DoNotOptimize(feries);
  }
  state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_CEstUnFerie_VecteurTrie);

}  // namespace

BENCHMARK_MAIN();
