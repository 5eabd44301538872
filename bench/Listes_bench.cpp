// Value lists and sorted sets beside the standard containers doing the same
// work: appending, searching by value, inserting into and looking up a set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/Listes.h"

namespace {

using core::Cardinal;

std::vector<Cardinal> ValeursMelangees(int64_t n) {
  std::vector<Cardinal> v(static_cast<size_t>(n));
  uint32_t x = 2463534242u;
  for (auto& e : v) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    e = x;
  }
  return v;
}

void ListeAjouter(benchmark::State& state) {
  const auto n = static_cast<Cardinal>(state.range(0));
  for (auto _ : state) {
    core::ListeCardinal l;
    for (Cardinal i = 0; i < n; ++i) l.Ajouter(i);
    benchmark::DoNotOptimize(l.FItems.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void VectorPushBack(benchmark::State& state) {
  const auto n = static_cast<Cardinal>(state.range(0));
  for (auto _ : state) {
    std::vector<Cardinal> v;
    for (Cardinal i = 0; i < n; ++i) v.push_back(i);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ListeIndexOf(benchmark::State& state) {
  core::ListeCardinal l;
  for (Cardinal i = 0; i < state.range(0); ++i) l.Ajouter(i);
  Cardinal cherche = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(l.IndexOf(cherche));
    cherche = (cherche + 7919) % static_cast<Cardinal>(state.range(0));
  }
}

void VectorFind(benchmark::State& state) {
  std::vector<Cardinal> v;
  for (Cardinal i = 0; i < state.range(0); ++i) v.push_back(i);
  Cardinal cherche = 0;
  for (auto _ : state) {
    auto it = std::find(v.begin(), v.end(), cherche);
    benchmark::DoNotOptimize(it == v.end() ? -1 : it - v.begin());
    cherche = (cherche + 7919) % static_cast<Cardinal>(state.range(0));
  }
}

void EnsembleInserer(benchmark::State& state) {
  const auto valeurs = ValeursMelangees(state.range(0));
  for (auto _ : state) {
    core::EnsembleCardinal e;
    for (Cardinal v : valeurs) e.Ajouter(v);
    benchmark::DoNotOptimize(e.FItems.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SetInsert(benchmark::State& state) {
  const auto valeurs = ValeursMelangees(state.range(0));
  for (auto _ : state) {
    std::set<Cardinal> s;
    for (Cardinal v : valeurs) s.insert(v);
    benchmark::DoNotOptimize(s.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void EnsembleContient(benchmark::State& state) {
  const auto valeurs = ValeursMelangees(state.range(0));
  core::EnsembleCardinal e;
  for (Cardinal v : valeurs) e.Ajouter(v);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(e.Contient(valeurs[i]));
    benchmark::DoNotOptimize(e.Contient(valeurs[i] + 1));
    i = (i + 1) % valeurs.size();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

void SetFind(benchmark::State& state) {
  const auto valeurs = ValeursMelangees(state.range(0));
  std::set<Cardinal> s(valeurs.begin(), valeurs.end());
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.count(valeurs[i]));
    benchmark::DoNotOptimize(s.count(valeurs[i] + 1));
    i = (i + 1) % valeurs.size();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

}  // namespace

BENCHMARK(ListeAjouter)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(VectorPushBack)->Arg(100)->Arg(10000)->Arg(1000000);
BENCHMARK(ListeIndexOf)->Arg(100)->Arg(10000);
BENCHMARK(VectorFind)->Arg(100)->Arg(10000);
BENCHMARK(EnsembleInserer)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(SetInsert)->Arg(20)->Arg(200)->Arg(2000);
BENCHMARK(EnsembleContient)->Arg(20)->Arg(2000)->Arg(100000);
BENCHMARK(SetFind)->Arg(20)->Arg(2000)->Arg(100000);

BENCHMARK_MAIN();
