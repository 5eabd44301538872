// Sorting and bisecting typed arrays of a million numbers and of a million
// strings, beside std::sort / std::lower_bound on a std::vector of the same
// values (strings compared by the same locale comparison).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/Tableaux.h"
#include "platform/Collation.h"

namespace {

constexpr size_t kNombre = 1000000;
constexpr size_t kRecherches = 100000;

const std::vector<core::Cardinal>& Nombres() {
  static const std::vector<core::Cardinal> v = [] {
    std::mt19937 g(42);
    std::vector<core::Cardinal> r(kNombre);
    for (auto& x : r) x = g();
    return r;
  }();
  return v;
}

const std::vector<core::String>& Chaines() {
  static const std::vector<core::String> v = [] {
    std::mt19937 g(7);
    std::uniform_int_distribution<int> longueur(4, 12), lettre(0, 25), casse(0, 3);
    std::vector<core::String> r(kNombre);
    for (auto& s : r) {
      const int n = longueur(g);
      for (int i = 0; i < n; ++i) s.push_back(static_cast<char16_t>((casse(g) == 0 ? u'A' : u'a') + lettre(g)));
    }
    return r;
  }();
  return v;
}

bool InferieurLocal(const core::String& a, const core::String& b) {
  return platform::ComparerSansCasse(a, b) < 0;
}

void TriNombresTableau(benchmark::State& state) {
  auto a = core::Creer<core::TArrayOfCardinal>(0, 100);
  for (auto _ : state) {
    state.PauseTiming();
    a->SetItems(Nombres());
    state.ResumeTiming();
    a->Trier();
    benchmark::DoNotOptimize(a->Donnees());
  }
}
BENCHMARK(TriNombresTableau)->Unit(benchmark::kMillisecond);

void TriNombresVector(benchmark::State& state) {
  std::vector<core::Cardinal> v;
  for (auto _ : state) {
    state.PauseTiming();
    v = Nombres();
    state.ResumeTiming();
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(TriNombresVector)->Unit(benchmark::kMillisecond);

void BisectionNombresTableau(benchmark::State& state) {
  auto a = core::Creer<core::TArrayOfCardinal>(0, 100);
  a->SetItems(Nombres());
  a->Trier();
  const auto& cherches = Nombres();
  for (auto _ : state) {
    core::Integer total = 0, idx;
    for (size_t i = 0; i < kRecherches; ++i) {
      a->ChercherElement(cherches[i * 7 % kNombre], idx, 0, true);
      total += idx;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecherches));
}
BENCHMARK(BisectionNombresTableau)->Unit(benchmark::kMillisecond);

void BisectionNombresVector(benchmark::State& state) {
  std::vector<core::Cardinal> v = Nombres();
  std::sort(v.begin(), v.end());
  const auto& cherches = Nombres();
  for (auto _ : state) {
    ptrdiff_t total = 0;
    for (size_t i = 0; i < kRecherches; ++i)
      total += std::lower_bound(v.begin(), v.end(), cherches[i * 7 % kNombre]) - v.begin();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecherches));
}
BENCHMARK(BisectionNombresVector)->Unit(benchmark::kMillisecond);

void TriChainesTableau(benchmark::State& state) {
  auto a = core::Creer<core::TArrayOfString>(0, 100);
  for (auto _ : state) {
    state.PauseTiming();
    a->Vider();
    for (const auto& s : Chaines()) a->AjouterElement(s);
    state.ResumeTiming();
    a->Trier();
    benchmark::DoNotOptimize(a->Donnees());
  }
}
BENCHMARK(TriChainesTableau)->Unit(benchmark::kMillisecond)->Iterations(2);

void TriChainesVector(benchmark::State& state) {
  std::vector<core::String> v;
  for (auto _ : state) {
    state.PauseTiming();
    v = Chaines();
    state.ResumeTiming();
    std::sort(v.begin(), v.end(), InferieurLocal);
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(TriChainesVector)->Unit(benchmark::kMillisecond)->Iterations(2);

void BisectionChainesTableau(benchmark::State& state) {
  auto a = core::Creer<core::TArrayOfString>(0, 100);
  for (const auto& s : Chaines()) a->AjouterElement(s);
  a->Trier();
  const auto& cherches = Chaines();
  for (auto _ : state) {
    core::Integer total = 0, idx;
    for (size_t i = 0; i < kRecherches; ++i) {
      a->ChercherElement(cherches[i * 7 % kNombre], idx, 0, true);
      total += idx;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecherches));
}
BENCHMARK(BisectionChainesTableau)->Unit(benchmark::kMillisecond);

void BisectionChainesVector(benchmark::State& state) {
  std::vector<core::String> v = Chaines();
  std::sort(v.begin(), v.end(), InferieurLocal);
  const auto& cherches = Chaines();
  for (auto _ : state) {
    ptrdiff_t total = 0;
    for (size_t i = 0; i < kRecherches; ++i)
      total += std::lower_bound(v.begin(), v.end(), cherches[i * 7 % kNombre], InferieurLocal) - v.begin();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRecherches));
}
BENCHMARK(BisectionChainesVector)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
