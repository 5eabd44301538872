// The data conversions of a base read from files (ConvertirDonneesBase) over
// a generated school of 2 000 students being converted from a base stored
// at 10.0.0.0, through the local services, each step timed (its mean
// milliseconds as a counter). Each run takes a fresh school.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "basefiles/ConversionBase.h"
#include "bench/EcoleEnConversion.h"

namespace {

const core::TypeVersion kVersion(10, 0, 0, 0);

struct TEcole : bench::TEcoleEnConversion {
  TEcole() : TEcoleEnConversion(2000) {}
};

void BM_ConvertirDonneesBase(benchmark::State& AEtat) {
  std::map<int, std::pair<std::string, double>> etapes;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto ecole = std::make_unique<TEcole>();
    AEtat.ResumeTiming();
    basefiles::ConvertirDonneesBase(kVersion, ecole->Base->Net(), [&](int N, const char* ANom, double S) {
      auto& e = etapes[N];
      e.first = ANom;
      e.second += S;
    });
    AEtat.PauseTiming();
    ecole.reset();
    AEtat.ResumeTiming();
  }
  // Mean milliseconds of each step that takes any.
  for (const auto& [n, e] : etapes)
    if (e.second * 1000 / static_cast<double>(AEtat.iterations()) >= 0.05)
      AEtat.counters[std::to_string(n) + "_" + e.first] = e.second * 1000 / static_cast<double>(AEtat.iterations());
}
BENCHMARK(BM_ConvertirDonneesBase)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
