// Disciplinary-file elements: 100 000 elements over the six genres, a
// fifth of the rows attached to two files, created in a shuffled order;
// then the elements of every (genre, row) pair through
// NumerosArticlesDElementNumeroEtGenre, beside the same work over a
// std::multimap keyed by (genre, number). Each side is timed whole
// (creation and lookups), then lookups alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "bench/CreerLigne.h"
#include "model/schoollife/TableVlq_ElementDossier.h"

namespace {

using core::Cardinal;
namespace sl = model::schoollife;
using G = sl::TypeGenreElementDossier;

constexpr Cardinal kElements = 100'000;
constexpr Cardinal kGenres = 6;

struct TElement {
  Cardinal Dossier;
  G Genre;
  Cardinal Numero;
};

// Rows numbered from 1 in each genre; every fifth row has a second element.
const std::vector<TElement>& Elements() {
  static const std::vector<TElement> r = [] {
    std::vector<TElement> v;
    v.reserve(kElements);
    std::mt19937_64 alea(88);
    for (Cardinal k = 0; v.size() < kElements; ++k) {
      const G genre = static_cast<G>(k % kGenres);
      const Cardinal numero = k / kGenres + 1;
      v.push_back({static_cast<Cardinal>(alea() % 20'000 + 1), genre, numero});
      if (numero % 5 == 0 && v.size() < kElements) v.push_back({static_cast<Cardinal>(alea() % 20'000 + 1), genre, numero});
    }
    std::shuffle(v.begin(), v.end(), alea);
    return v;
  }();
  return r;
}
// The (genre, number) pairs that have elements, each once.
const std::vector<std::pair<G, Cardinal>>& Cles() {
  static const std::vector<std::pair<G, Cardinal>> r = [] {
    std::vector<std::pair<G, Cardinal>> v;
    for (const TElement& e : Elements()) v.emplace_back(e.Genre, e.Numero);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  }();
  return r;
}

// No base: the references are the base's to declare.
std::unique_ptr<sl::TXiElementDossier> Table() {
  auto t = std::make_unique<sl::TXiElementDossier>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  for (const TElement& e : Elements())
    bench_lignes::Creer(t.get(), [&](sl::TypeElementDossier& r) {
      r.NumeroDossier = e.Dossier;
      r.GenreElement = e.Genre;
      r.NumeroElement = e.Numero;
    });
  return t;
}

using TCarte = std::multimap<std::pair<G, Cardinal>, Cardinal>;
std::unique_ptr<TCarte> Carte() {
  auto c = std::make_unique<TCarte>();
  Cardinal numero = 0;
  for (const TElement& e : Elements()) c->emplace(std::pair{e.Genre, e.Numero}, ++numero);
  return c;
}

size_t LireTable(sl::TXiElementDossier& ATable) {
  size_t n = 0;
  for (const auto& [genre, numero] : Cles()) {
    const auto liste = ATable.NumerosArticlesDElementNumeroEtGenre(numero, genre);
    n += liste.size();
    benchmark::DoNotOptimize(liste.data());
  }
  return n;
}

size_t LireCarte(const TCarte& ACarte) {
  size_t n = 0;
  for (const auto& cle : Cles()) {
    std::vector<Cardinal> liste;
    const auto [debut, fin] = ACarte.equal_range(cle);
    for (auto i = debut; i != fin; ++i) liste.push_back(i->second);
    n += liste.size();
    benchmark::DoNotOptimize(liste.data());
  }
  return n;
}

// Creation and lookups; the container's destruction is left out of the time.
template <class Creer, class Lire>
void CreerEtLire(benchmark::State& AEtat, Creer ACreer, Lire ALire) {
  Cles();
  for (auto _ : AEtat) {
    auto c = ACreer();
    if (ALire(*c) != kElements) AEtat.SkipWithError("elements lost");
    AEtat.PauseTiming();
    c.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kElements);
}

template <class Creer, class Lire>
void LireSeulement(benchmark::State& AEtat, Creer ACreer, Lire ALire) {
  auto c = ACreer();
  for (auto _ : AEtat)
    if (ALire(*c) != kElements) AEtat.SkipWithError("elements lost");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kElements);
}

void BM_ElementsCreerEtLire_Table(benchmark::State& AEtat) { CreerEtLire(AEtat, Table, LireTable); }
BENCHMARK(BM_ElementsCreerEtLire_Table)->Unit(benchmark::kMillisecond);

void BM_ElementsCreerEtLire_Multimap(benchmark::State& AEtat) { CreerEtLire(AEtat, Carte, LireCarte); }
BENCHMARK(BM_ElementsCreerEtLire_Multimap)->Unit(benchmark::kMillisecond);

void BM_ElementsDElementNumeroEtGenre_Table(benchmark::State& AEtat) { LireSeulement(AEtat, Table, LireTable); }
BENCHMARK(BM_ElementsDElementNumeroEtGenre_Table)->Unit(benchmark::kMillisecond);

void BM_ElementsDElementNumeroEtGenre_Multimap(benchmark::State& AEtat) { LireSeulement(AEtat, Carte, LireCarte); }
BENCHMARK(BM_ElementsDElementNumeroEtGenre_Multimap)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
