// A list of 1 000 database servers written to the client settings image
// (walked in sort order 2) and read back into records, beside the same
// 300-byte records written and read with plain stream calls. A third case
// adds the list itself: its rows made again, with its two sort orders.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Flux.h"
#include "platform/Texte.h"
#include "serverlink/VlqParametreClient.h"

namespace {

using namespace serverlink;
using core::Cardinal;

constexpr Cardinal kServeurs = 1000;

TypeServeursIP Serveur(Cardinal i) {
  const bool hors = i % 10 == 0;
  return NouveauServeurIP(hors, hors ? 1 + i % 2 : 0,
                          u"serveur-" + platform::U16(std::to_string((i * 7919) % kServeurs)) + u".ecole.example",
                          platform::U16(std::to_string(49200 + i % 100)), u"Bâtiment " + platform::U16(std::to_string(i)));
}

TXiServeursIP& Liste() {
  static TXiServeursIP& liste = [] () -> TXiServeursIP& {
    TXiServeursIP& l = RecreerServeursIP();
    for (Cardinal i = 0; i < kServeurs; ++i) l.CreerArticle(Serveur(i));
    return l;
  }();
  return liste;
}

// One round of each case, out of line so that an instruction count can
// take it alone (callgrind --toggle-collect=*UnTour*).
[[gnu::noinline]] void UnTourImage(TXiServeursIP& liste) {
  TParametresClient p;
  p.PortUdpServeur = u"55000";
  p.PortTcpLocal = u"49999";
  p.Serveurs = liste.ParGenre();
  const std::string image = EcrireImageParametresClient(p);
  auto lu = LireImageParametresClient(image);
  benchmark::DoNotOptimize(lu);
}

[[gnu::noinline]] void UnTourFlux(const std::vector<TypeServeursIP>& lignes) {
  core::TMemoryStream flux;
  for (const TypeServeursIP& s : lignes) flux.Write(&s, sizeof s);
  flux.SetPosition(0);
  std::vector<TypeServeursIP> lu(lignes.size());
  for (TypeServeursIP& s : lu) flux.Read(&s, sizeof s);
  benchmark::DoNotOptimize(lu);
}

void BM_ImageParametresClient(benchmark::State& state) {
  TXiServeursIP& liste = Liste();
  liste.ParGenre();  // the orders sorted, the collation tables built
  for (auto _ : state) UnTourImage(liste);
  state.SetItemsProcessed(state.iterations() * kServeurs);
}
BENCHMARK(BM_ImageParametresClient)->Unit(benchmark::kMicrosecond);

// The baseline: the same records, one stream write and one read each.
void BM_FluxBrut300Octets(benchmark::State& state) {
  TXiServeursIP& liste = Liste();
  std::vector<TypeServeursIP> lignes;
  for (Cardinal n = 1; n <= liste.NombreArticles(); ++n) lignes.push_back(liste.Get(n));
  for (auto _ : state) UnTourFlux(lignes);
  state.SetItemsProcessed(state.iterations() * kServeurs);
}
BENCHMARK(BM_FluxBrut300Octets)->Unit(benchmark::kMicrosecond);

// For information: the list remade from what was read.
void BM_ImageEtListe(benchmark::State& state) {
  TXiServeursIP& liste = Liste();
  liste.ParGenre();
  for (auto _ : state) {
    TParametresClient p;
    p.Serveurs = liste.ParGenre();
    const std::string image = EcrireImageParametresClient(p);
    auto lu = LireImageParametresClient(image);
    auto relue = TXiServeursIP::CreerTableIndexee();
    for (const TypeServeursIP& s : lu->Serveurs) relue->CreerArticle(s);
    benchmark::DoNotOptimize(relue);
  }
  state.SetItemsProcessed(state.iterations() * kServeurs);
}
BENCHMARK(BM_ImageEtListe)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
