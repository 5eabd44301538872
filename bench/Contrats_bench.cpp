// The typed accessor of a service contract on a proxy list of 300 services,
// beside a plain hash lookup by GUID followed by a dynamic_cast.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "model/contracts/CiviliteEssai_test.h"
#include "model/contracts/Contrats.h"

namespace {

using namespace model::contracts;

struct Liste300 {
  std::unique_ptr<objectdb::TListeProxiesServicesInvocables, core::TLibereur> liste{
      core::Creer<objectdb::TListeProxiesServicesInvocables>()};
  std::unordered_map<core::TGUID, core::TRef<core::IInterface>, platform::GuidHash> table;
  Liste300() {
    auto contrats = Contrats();
    for (size_t i = 0; i < 300; ++i) {
      core::TGUID g = i < contrats.size() ? contrats[i].Guid : core::TGUID::Nouveau();
      auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(g);
      core::TRef<core::IInterface> impl;
      if (g == IServiceCivilite::IID) impl = core::TRef<core::IInterface>(static_cast<core::IInterface*>(core::CreerRef<TCiviliteEssai>(true).Get()));
      else impl = core::TRef<core::IInterface>(static_cast<core::IInterface*>(core::CreerRef<core::TObjetInterfacable>(true).Get()));
      proxy->SetServiceImpl(impl);
      liste->SetProxy(g, core::TRef<objectdb::IProxyServiceInvocable>(proxy.Get()));
      table.emplace(g, impl);
    }
  }
};

void BM_GetServiceCivilite(benchmark::State& state) {
  Liste300 l;
  for (auto _ : state) benchmark::DoNotOptimize(GetServiceCivilite(*l.liste));
}
BENCHMARK(BM_GetServiceCivilite);

void BM_TableEtDynamicCast(benchmark::State& state) {
  Liste300 l;
  for (auto _ : state) {
    auto i = l.table.find(IServiceCivilite::IID);
    core::TRef<IServiceCivilite> s(dynamic_cast<IServiceCivilite*>(i->second.Get()));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_TableEtDynamicCast);

}  // namespace

BENCHMARK_MAIN();
