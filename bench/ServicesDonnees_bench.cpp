// The data-service frame against the same work written by hand: an array
// change over 100 000 rows (each element its own operation, its outcome
// recorded), and a deletion with one cascade level in its transaction.
#include <benchmark/benchmark.h>

#include "services/product/ServicesEssai_test.h"

namespace {

using namespace services::essai;

constexpr int kLignes = 100000;

struct TDonnees {
  TDonnees() {
    C.CreerServices();
    for (int i = 0; i < kLignes; ++i) Numeros.push_back(C.Communication(u"c"));
  }
  TCoteEssai C;
  TCardinalDynArray Numeros;
};
TDonnees& Donnees() {
  static TDonnees d;
  return d;
}

void ModifierLibelleTableau(benchmark::State& AEtat) {
  auto& d = Donnees();
  auto& service = d.C.ServiceCommunications();
  int k = 0;
  for (auto _ : AEtat) {
    auto r = service.ModifierLibelleTableau(d.Numeros, (k++ & 1) ? u"a" : u"b", O::OOT_ContinuerSiErreur);
    benchmark::DoNotOptimize(r);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kLignes);
}
BENCHMARK(ModifierLibelleTableau)->Unit(benchmark::kMillisecond);

void ModifierLibelleALaMain(benchmark::State& AEtat) {
  auto& d = Donnees();
  auto& table = *d.C.Base.Communications;
  int k = 0;
  for (auto _ : AEtat) {
    const String libelle = (k++ & 1) ? u"a" : u"b";
    for (Cardinal n : d.Numeros) {
      TypeCommunicationEssai c = table.Get(n);
      c.Libelle = libelle;
      table.ModifierCS(n, c);
    }
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kLignes);
}
BENCHMARK(ModifierLibelleALaMain)->Unit(benchmark::kMillisecond);

// One act and the communication that refers to it, made before each deletion.
Cardinal Preparer(TCoteEssai& C, int& AK) {
  const Cardinal acte = C.Acte(u"acte" + std::u16string(1, char16_t(0x100 + (AK++ % 30000))));
  C.Communication(u"liee", acte);
  return acte;
}

void SupprimerAvecCascade(benchmark::State& AEtat) {
  TCoteEssai C;
  C.CreerServices();
  auto actes = C.Actes();
  int k = 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const Cardinal acte = Preparer(C, k);
    AEtat.ResumeTiming();
    core::LeverSiErreur(actes->Supprimer(acte));
  }
}
BENCHMARK(SupprimerAvecCascade);

void SupprimerAvecCascadeALaMain(benchmark::State& AEtat) {
  TCoteEssai C;
  auto& actes = *C.Base.Actes;
  auto& comms = *C.Base.Communications;
  int k = 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const Cardinal acte = Preparer(C, k);
    AEtat.ResumeTiming();
    auto t = C.Base.CreerTransaction(false);
    for (Cardinal c : actes.NumerosReferencantsPourArticle(acte, &comms)) {
      auto u = C.Base.CreerTransaction(false);
      comms.DetruireCS(c);
      u->Commit();
    }
    actes.DetruireCS(acte);
    t->Commit();
  }
}
BENCHMARK(SupprimerAvecCascadeALaMain);

}  // namespace

BENCHMARK_MAIN();
