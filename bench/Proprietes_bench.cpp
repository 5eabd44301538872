// The property tree against a std::map keyed by the same full paths folded
// to lower case: lookups by dotted path (each level pays its collation) and
// a full walk of the leaves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/params/Proprietes.h"
#include "platform/Texte.h"

namespace {

using model::params::TProprietes;

// 25 x 20 x 20 = 10 000 leaves over three levels, names in mixed case.
struct TJeu {
  TProprietes Arbre;
  std::map<std::u16string, int> Carte;
  std::vector<std::u16string> Chemins;  // as written
  std::vector<std::u16string> Cles;     // folded, same order as Chemins

  TJeu() {
    static const char* const racines[] = {"Affichage", "impression", "Export", "grille", "Edition"};
    int n = 0;
    for (int i = 0; i < 25; ++i)
      for (int j = 0; j < 20; ++j)
        for (int k = 0; k < 20; ++k, ++n) {
          const std::string p = std::string(racines[i % 5]) + std::to_string(i) + ".Option" + std::to_string(j) +
                                ".valeur" + std::to_string(k);
          std::string cle = p;
          std::transform(cle.begin(), cle.end(), cle.begin(), [](unsigned char c) { return std::tolower(c); });
          Chemins.push_back(platform::U16(p));
          Cles.push_back(platform::U16(cle));
          Arbre.Affecter(Chemins.back(), n);
          Carte.emplace(Cles.back(), n);
        }
    // Visit in random order so neither side gains from locality.
    std::vector<size_t> ordre(Chemins.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::shuffle(ordre.begin(), ordre.end(), std::mt19937(7));
    std::vector<std::u16string> c, k;
    for (size_t i : ordre) c.push_back(Chemins[i]), k.push_back(Cles[i]);
    Chemins.swap(c);
    Cles.swap(k);
  }
};

const TJeu& Jeu() {
  static const TJeu jeu;
  return jeu;
}

void BM_ArbreGet(benchmark::State& state) {
  const TJeu& j = Jeu();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(j.Arbre.Get(j.Chemins[i], 0));
    if (++i == j.Chemins.size()) i = 0;
  }
}
BENCHMARK(BM_ArbreGet);

void BM_CarteFind(benchmark::State& state) {
  const TJeu& j = Jeu();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(j.Carte.find(j.Cles[i])->second);
    if (++i == j.Cles.size()) i = 0;
  }
}
BENCHMARK(BM_CarteFind);

// Each leaf read in place, or copied (the enumerator's GetCurrent hands
// out its path and value by value; the map's side copies its key).
template <bool Copie>
void BM_ArbreEnumeration(benchmark::State& state) {
  const TJeu& j = Jeu();
  for (auto _ : state) {
    auto e = j.Arbre.GetEnumerator();
    while (e->MoveNext()) {
      const auto& c = [&]() -> decltype(auto) {
        if constexpr (Copie) return e->GetCurrent();
        else return e->Courant();
      }();
      benchmark::DoNotOptimize(c.PathProp.data());
      benchmark::DoNotOptimize(c.ValeurProp.Contenu.index());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(j.Carte.size()));
}
BENCHMARK_TEMPLATE(BM_ArbreEnumeration, false);
BENCHMARK_TEMPLATE(BM_ArbreEnumeration, true);

template <bool Copie>
void BM_CarteIteration(benchmark::State& state) {
  const TJeu& j = Jeu();
  for (auto _ : state) {
    for (const auto& entree : j.Carte) {
      const auto& c = [&]() -> decltype(auto) {
        if constexpr (Copie) return std::pair<std::u16string, int>(entree);
        else return (entree);
      }();
      benchmark::DoNotOptimize(c.first.data());
      benchmark::DoNotOptimize(c.second);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(j.Carte.size()));
}
BENCHMARK_TEMPLATE(BM_CarteIteration, false);
BENCHMARK_TEMPLATE(BM_CarteIteration, true);

}  // namespace
BENCHMARK_MAIN();
