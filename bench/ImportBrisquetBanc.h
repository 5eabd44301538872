#pragma once
// The main of the import benchmarks: what they measure is made first, so
// that no measure (nor an instruction count of one benchmark) includes it.
#include <benchmark/benchmark.h>

namespace bench::importbrisquet {

template <class F>
int LancerApresPreparation(int argc, char** argv, F&& APreparer) {
  APreparer();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench::importbrisquet
