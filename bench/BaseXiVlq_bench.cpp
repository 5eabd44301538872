// The product base's assembly against the same 17 sets, 236 tables and 58
// query objects made by the same assembly, owned by plain vectors, the
// tables declaring their references as in the base: what the base adds is
// its lists, its class map and its genre entries. Also the bytes an empty
// base holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/BaseXiVlq/ObjetsSansBase.h"
#include "model/queries/BaseXiVlq.h"

namespace {

// Bytes in use on the heap (glibc's count), to weigh what an object holds.
size_t OctetsAlloues() { return mallinfo2().uordblks; }

}  // namespace

namespace model::queries {

// The steps of the base's construction but the genre entries.
TObjetsSansBase::TObjetsSansBase() : TBaseXiVlq(0) {
  InstancierParametresBase();
  InstancierTables();
  // The tables' own work at creation, done as the base does it.
  for (auto& t : FTables) t->SetInfoParGenre(&InfoParGenre());
  for (auto& t : FTables) t->InitialiserReferencement();
  InstancierRequetes();
  InstancierRequetesVisu();
}

namespace {

constexpr int kBases = 100;

void BM_BaseProduit(benchmark::State& AEtat) {
  for (auto _ : AEtat)
    for (int i = 0; i < kBases; ++i) {
      auto base = TBaseXiVlq::Creer(0);
      benchmark::DoNotOptimize(base.get());
    }
  const size_t avant = OctetsAlloues();
  {
    auto base = TBaseXiVlq::Creer(0);
    AEtat.counters["octets_base_vide"] = static_cast<double>(OctetsAlloues() - avant);
  }
}
BENCHMARK(BM_BaseProduit)->Unit(benchmark::kMillisecond);

void BM_MemesObjetsSansBase(benchmark::State& AEtat) {
  for (auto _ : AEtat)
    for (int i = 0; i < kBases; ++i) {
      TObjetsSansBase objets;
      benchmark::DoNotOptimize(&objets);
    }
  const size_t avant = OctetsAlloues();
  {
    TObjetsSansBase objets;
    AEtat.counters["octets_objets"] = static_cast<double>(OctetsAlloues() - avant);
  }
}
BENCHMARK(BM_MemesObjetsSansBase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace model::queries

BENCHMARK_MAIN();
