#pragma once
// The reading benchmarks of the stored tables: each iteration reads into a
// fresh people base, prepared with the rows the read refers to outside the
// timing, and checked after it, also outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "formats/shared/EssaiPersonnes_test.h"

namespace essai_bench {

template <class Preparer, class Mesurer, class Verifier>
void SurBaseNeuve(benchmark::State& state, core::Cardinal ANombre, Preparer APreparer, Mesurer AMesurer,
                  Verifier AVerifier) {
  using formats::shared::essai::TPersonnesEssai;
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<TPersonnesEssai>();
    APreparer(e->Base);
    state.ResumeTiming();
    AMesurer(*e);
    state.PauseTiming();
    if (!AVerifier(*e)) state.SkipWithError("lost");
    e.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * ANombre);
}

}  // namespace essai_bench
