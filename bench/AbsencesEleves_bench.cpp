// Student absences: 300 000 absences of 1 500 students created in a
// shuffled order, then each student's absences in ascending first place,
// beside the same work over a std::multimap keyed by (student, first place).
// Each side is timed whole (creation and lookups), then lookups alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "bench/CreerLigne.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"

namespace {

using core::Cardinal;
namespace sl = model::schoollife;

constexpr Cardinal kEleves = 1'500;
constexpr Cardinal kParEleve = 200;
constexpr Cardinal kAbsences = kEleves * kParEleve;

struct TAbsence {
  Cardinal Eleve, Debut, Fin;
};

// The same rows for both sides: distinct first places per student, a span
// of one to twenty places, in no particular order.
const std::vector<TAbsence>& Absences() {
  static const std::vector<TAbsence> r = [] {
    std::vector<TAbsence> v;
    v.reserve(kAbsences);
    std::mt19937_64 alea(84);
    for (Cardinal e = 1; e <= kEleves; ++e)
      for (Cardinal k = 0; k < kParEleve; ++k) {
        const Cardinal debut = k * 24 + e % 7;
        v.push_back({e, debut, debut + static_cast<Cardinal>(alea() % 20)});
      }
    std::shuffle(v.begin(), v.end(), alea);
    return v;
  }();
  return r;
}

// No base: the table checks its unique index, the references are the
// base's to declare.
std::unique_ptr<sl::TXiAbsenceEleve> Table() {
  auto t = std::make_unique<sl::TXiAbsenceEleve>(nullptr, nullptr, nullptr, nullptr, nullptr);
  for (const TAbsence& a : Absences())
    bench_lignes::Creer(t.get(), [&](sl::TypeAbsenceEleve& r) {
      r.NumeroEleve = a.Eleve;
      r.PlaceDebut = a.Debut;
      r.PlaceFin = a.Fin;
    });
  return t;
}

using TCarte = std::multimap<std::pair<Cardinal, Cardinal>, Cardinal>;
std::unique_ptr<TCarte> Carte() {
  auto c = std::make_unique<TCarte>();
  Cardinal numero = 0;
  for (const TAbsence& a : Absences()) c->emplace(std::pair{a.Eleve, a.Debut}, ++numero);
  return c;
}

size_t LireTable(sl::TXiAbsenceEleve& ATable) {
  size_t n = 0;
  for (Cardinal e = 1; e <= kEleves; ++e) {
    const auto liste = ATable.NumerosArticlesDEleveNumero(e);
    n += liste.size();
    benchmark::DoNotOptimize(liste.data());
  }
  return n;
}

size_t LireCarte(const TCarte& ACarte) {
  size_t n = 0;
  for (Cardinal e = 1; e <= kEleves; ++e) {
    std::vector<Cardinal> liste;
    const auto fin = ACarte.lower_bound({e + 1, 0});
    for (auto i = ACarte.lower_bound({e, 0}); i != fin; ++i) liste.push_back(i->second);
    n += liste.size();
    benchmark::DoNotOptimize(liste.data());
  }
  return n;
}

// Creation and lookups; the container's destruction is left out of the time.
template <class Creer, class Lire>
void CreerEtLire(benchmark::State& AEtat, Creer ACreer, Lire ALire) {
  Absences();
  for (auto _ : AEtat) {
    auto c = ACreer();
    if (ALire(*c) != kAbsences) AEtat.SkipWithError("absences lost");
    AEtat.PauseTiming();
    c.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kAbsences);
}

template <class Creer, class Lire>
void LireSeulement(benchmark::State& AEtat, Creer ACreer, Lire ALire) {
  auto c = ACreer();
  for (auto _ : AEtat)
    if (ALire(*c) != kAbsences) AEtat.SkipWithError("absences lost");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kAbsences);
}

void BM_AbsencesCreerEtLire_Table(benchmark::State& AEtat) { CreerEtLire(AEtat, Table, LireTable); }
BENCHMARK(BM_AbsencesCreerEtLire_Table)->Unit(benchmark::kMillisecond);

void BM_AbsencesCreerEtLire_Multimap(benchmark::State& AEtat) { CreerEtLire(AEtat, Carte, LireCarte); }
BENCHMARK(BM_AbsencesCreerEtLire_Multimap)->Unit(benchmark::kMillisecond);

void BM_AbsencesDEleve_Table(benchmark::State& AEtat) { LireSeulement(AEtat, Table, LireTable); }
BENCHMARK(BM_AbsencesDEleve_Table)->Unit(benchmark::kMillisecond);

void BM_AbsencesDEleve_Multimap(benchmark::State& AEtat) { LireSeulement(AEtat, Carte, LireCarte); }
BENCHMARK(BM_AbsencesDEleve_Multimap)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
