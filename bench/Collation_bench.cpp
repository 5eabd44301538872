// Locale comparisons of names (what the indexes on text fields pay) against
// their sort keys and a plain code-unit comparison; short-string round trips.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/ChaineCourte.h"
#include "core/Domaine.h"
#include "platform/Collation.h"

namespace {

std::vector<std::u16string> Noms(size_t n) {
  static const char16_t* const syllabes[] = {u"ma", u"Ré", u"lo", u"chè", u"dü", u"an", u"TI", u"ne", u"vé", u"ro"};
  std::mt19937 gen(42);
  std::vector<std::u16string> r;
  for (size_t i = 0; i < n; ++i) {
    std::u16string s;
    for (int k = 0, m = 2 + static_cast<int>(gen() % 4); k < m; ++k) s += syllabes[gen() % 10];
    r.push_back(s);
  }
  return r;
}

void BM_ComparerSansCasse(benchmark::State& state) {
  const auto noms = Noms(4096);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::ComparerSansCasse(noms[i & 4095], noms[(i * 7 + 1) & 4095]));
    ++i;
  }
}
BENCHMARK(BM_ComparerSansCasse);

void BM_ComparerSansCasseNiAccents(benchmark::State& state) {
  const auto noms = Noms(4096);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::ComparerSansCasseNiAccents(noms[i & 4095], noms[(i * 7 + 1) & 4095]));
    ++i;
  }
}
BENCHMARK(BM_ComparerSansCasseNiAccents);

void BM_ComparerClesSansCasse(benchmark::State& state) {
  const auto noms = Noms(4096);
  std::vector<std::string> cles;
  for (const auto& n : noms) cles.push_back(platform::CleSansCasse(n));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cles[i & 4095].compare(cles[(i * 7 + 1) & 4095]));
    ++i;
  }
}
BENCHMARK(BM_ComparerClesSansCasse);

void BM_CalculerCleSansCasse(benchmark::State& state) {
  const auto noms = Noms(4096);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(platform::CleSansCasse(noms[i++ & 4095]));
}
BENCHMARK(BM_CalculerCleSansCasse);

void BM_ComparerCodeUnites(benchmark::State& state) {
  const auto noms = Noms(4096);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(noms[i & 4095].compare(noms[(i * 7 + 1) & 4095]));
    ++i;
  }
}
BENCHMARK(BM_ComparerCodeUnites);

void BM_ChaineCourte30AllerRetour(benchmark::State& state) {
  const auto noms = Noms(4096);
  size_t i = 0;
  for (auto _ : state) {
    core::TypeChaineCourte30 c = noms[i++ & 4095];
    benchmark::DoNotOptimize(c.VersChaine());
  }
}
BENCHMARK(BM_ChaineCourte30AllerRetour);

void BM_ComparerDomaines(benchmark::State& state) {
  std::mt19937_64 gen(7);
  std::vector<core::TypeDomaine> d;
  for (int i = 0; i < 4096; ++i) d.push_back(core::TypeDomaine::DepuisImage(gen() & core::TypeDomaine::kMasque));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::ComparerDomaines(d[i & 4095], d[(i * 7 + 1) & 4095]));
    ++i;
  }
}
BENCHMARK(BM_ComparerDomaines);

}  // namespace

BENCHMARK_MAIN();
