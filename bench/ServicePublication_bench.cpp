// The default-tracking setter of the publication settings over 3 000 nodes,
// half of them changed each pass (a user value), against the same loop
// written by hand on the table: Get, compare, ModifierCS.
#include <benchmark/benchmark.h>

#include "services/product/ServicePublicationSurInternet.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace {

using namespace services::product;
using model::schoollife::TypeHttpVariable;

constexpr int kNoeuds = 3000;

struct TDonnees {
  TDonnees() : S(C.Creer<TServicePublicationSurInternet>()) {
    for (int i = 0; i < kNoeuds; ++i)
      Numeros.push_back(S.CreerNoeud(0, u"Reglage", static_cast<Cardinal>(i), TypeHttpVariable::TypeHttpString, u"x", 0, true));
  }
  essai::TCoteVlq C;
  TServicePublicationSurInternet& S;
  core::TCardinalDynArray Numeros;
};
TDonnees& Donnees() {
  static TDonnees d;
  return d;
}

// Even nodes take a value that alternates from pass to pass, odd ones keep theirs.
const core::String& Valeur(size_t ANoeud, int APassage) {
  static const core::String x = u"x", a = u"a", b = u"b";
  return (ANoeud & 1) ? x : ((APassage & 1) ? a : b);
}

void ModifierValeurParLeService(benchmark::State& AEtat) {
  auto& d = Donnees();
  int k = 0;
  for (auto _ : AEtat) {
    for (size_t i = 0; i < d.Numeros.size(); ++i)
      core::LeverSiErreur(d.S.ModifierValeur(d.Numeros[i], Valeur(i, k), true));
    ++k;
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kNoeuds);
}
BENCHMARK(ModifierValeurParLeService)->Unit(benchmark::kMicrosecond);

void ModifierValeurALaMain(benchmark::State& AEtat) {
  auto& d = Donnees();
  auto& table = d.S.Table();
  int k = 0;
  for (auto _ : AEtat) {
    for (size_t i = 0; i < d.Numeros.size(); ++i) {
      const core::String& v = Valeur(i, k);
      auto noeud = table.Get(d.Numeros[i]);
      if (noeud.Valeur == v) continue;
      noeud.Valeur = v;
      noeud.ValeurModifie = true;
      table.ModifierCS(d.Numeros[i], noeud);
    }
    ++k;
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kNoeuds);
}
BENCHMARK(ModifierValeurALaMain)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
