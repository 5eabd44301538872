// Main-loop throughput: posted messages dispatched and idle turns per second.
#include <benchmark/benchmark.h>

#include "platform/BoucleEvenements.h"

namespace {

constexpr int64_t kMillion = 1000000;

void BM_PosterEtTraiterMessages(benchmark::State& state) {
  for (auto _ : state) {
    platform::BoucleEvenements b;
    int64_t recus = 0;
    for (int64_t i = 0; i < kMillion; ++i) b.Poster([&recus] { ++recus; });
    b.Terminer();
    b.Run();
    benchmark::DoNotOptimize(recus);
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
  state.counters["messages/s"] = benchmark::Counter(static_cast<double>(state.iterations() * kMillion),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PosterEtTraiterMessages)->Unit(benchmark::kMillisecond);

void BM_ToursInactifs(benchmark::State& state) {
  for (auto _ : state) {
    platform::BoucleEvenements b;
    int64_t vides = 0, inactifs = 0;
    b.SurFileVide([&vides] { ++vides; });
    b.SurInactivite([&] {
      if (++inactifs == kMillion) b.Terminer();
      return true;
    });
    b.Run();
    benchmark::DoNotOptimize(vides);
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
  state.counters["tours/s"] = benchmark::Counter(static_cast<double>(state.iterations() * kMillion),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ToursInactifs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
