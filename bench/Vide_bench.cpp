#include <benchmark/benchmark.h>
static void Vide(benchmark::State& s) { for (auto _ : s) benchmark::DoNotOptimize(0); }
BENCHMARK(Vide);
BENCHMARK_MAIN();
