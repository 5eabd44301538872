// The grande demo school (1 500 students, timetable included) generated,
// against the same base loaded back from its file: the generator should stay
// within a few loads' time, since every end-to-end test starts from it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "formats/product/NetBaseVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

demobase::TOptionsDemo Options() {
  demobase::TOptionsDemo o;
  o.Graine = 2027;
  o.NombreEleves = 1500;
  o.Date = demobase::DateDepuisTexte("2026-11-20");
  o.Sortie = (std::filesystem::temp_directory_path() / ("bench_demo_" + std::to_string(::getpid()) + ".vlq")).string();
  o.SecretsDeTest = true;
  return o;
}

const demobase::TOptionsDemo& Grande() {
  static const demobase::TOptionsDemo o = [] {
    auto base = demobase::GenererBaseDemo(Options());
    demobase::EnregistrerBaseDemo(*base, Options());
    return Options();
  }();
  return o;
}

void BM_GenererGrande(benchmark::State& state) {
  for (auto _ : state) {
    auto base = demobase::GenererBaseDemo(Grande());
    benchmark::DoNotOptimize(base.get());
  }
  state.counters["octets"] = static_cast<double>(std::filesystem::file_size(Grande().Sortie));
}
BENCHMARK(BM_GenererGrande)->Unit(benchmark::kMillisecond);

void BM_ChargerGrande(benchmark::State& state) {
  for (auto _ : state) {
    auto base = demobase::ChargerBaseDemo(Grande().Sortie);
    benchmark::DoNotOptimize(base.get());
  }
}
BENCHMARK(BM_ChargerGrande)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove(Grande().Sortie, ec);
  std::filesystem::remove(demobase::CheminIdentifiants(Grande().Sortie), ec);
  return 0;
}
