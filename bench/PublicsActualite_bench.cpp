// News audiences: 500 000 audience links over 10 000 members of each of
// the eight kinds and seven items, created in a shuffled order; then the
// links of each of the 10 000 students through
// NumerosArticlesDePublicNumeroEtGenre, beside the same work over a
// std::multimap keyed by (kind, member, item). Each side is timed whole
// (creation and lookups), then lookups alone, once a first pass has run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "bench/CreerLigne.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"

namespace {

using core::Cardinal;
namespace sl = model::schoollife;
using GP = model::shared::TypeGenreInternetPublic;

constexpr Cardinal kLiens = 500'000;
constexpr Cardinal kMembres = 10'000;
constexpr Cardinal kGenres = 8;

struct TLien {
  Cardinal Actualite;
  GP Genre;
  Cardinal Public;
};

// Link k: member k mod 10 000 + 1 of kind (k / 10 000) mod 8, item k / 80 000 + 1.
const std::vector<TLien>& Liens() {
  static const std::vector<TLien> r = [] {
    std::vector<TLien> v;
    v.reserve(kLiens);
    for (Cardinal k = 0; k < kLiens; ++k)
      v.push_back({k / (kMembres * kGenres) + 1, static_cast<GP>((k / kMembres) % kGenres), k % kMembres + 1});
    std::mt19937_64 alea(134);
    std::shuffle(v.begin(), v.end(), alea);
    return v;
  }();
  return r;
}
size_t LiensDesEleves() {
  static const size_t n = static_cast<size_t>(
      std::count_if(Liens().begin(), Liens().end(), [](const TLien& l) { return l.Genre == GP::InternetPublic_Eleve; }));
  return n;
}

// No base: the references are the base's to declare.
std::unique_ptr<sl::TXiInternetRelationActualitePublic> Table() {
  auto t = std::make_unique<sl::TXiInternetRelationActualitePublic>(nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                    nullptr, nullptr, nullptr, nullptr);
  for (const TLien& l : Liens())
    bench_lignes::Creer(t.get(), [&](sl::TypeInternetRelationActualitePublic& r) {
      r.NumeroInternetActualite = l.Actualite;
      r.GenrePublic = l.Genre;
      r.NumeroPublic = l.Public;
    });
  return t;
}

using TCarte = std::multimap<std::tuple<GP, Cardinal, Cardinal>, Cardinal>;
std::unique_ptr<TCarte> Carte() {
  auto c = std::make_unique<TCarte>();
  Cardinal numero = 0;
  for (const TLien& l : Liens()) c->emplace(std::tuple{l.Genre, l.Public, l.Actualite}, ++numero);
  return c;
}

size_t LireTable(sl::TXiInternetRelationActualitePublic& ATable) {
  size_t n = 0;
  for (Cardinal m = 1; m <= kMembres; ++m) {
    const auto liste = ATable.NumerosArticlesDePublicNumeroEtGenre(m, GP::InternetPublic_Eleve);
    n += liste.size();
    benchmark::DoNotOptimize(liste.data());
  }
  return n;
}

size_t LireCarte(const TCarte& ACarte) {
  size_t n = 0;
  for (Cardinal m = 1; m <= kMembres; ++m) {
    std::vector<Cardinal> liste;
    const auto debut = ACarte.lower_bound(std::tuple{GP::InternetPublic_Eleve, m, Cardinal{0}});
    for (auto i = debut; i != ACarte.end() && std::get<0>(i->first) == GP::InternetPublic_Eleve &&
                         std::get<1>(i->first) == m;
         ++i)
      liste.push_back(i->second);
    n += liste.size();
    benchmark::DoNotOptimize(liste.data());
  }
  return n;
}

template <class Creer, class Lire>
void CreerEtLire(benchmark::State& AEtat, Creer ACreer, Lire ALire) {
  LiensDesEleves();
  for (auto _ : AEtat) {
    auto c = ACreer();
    if (ALire(*c) != LiensDesEleves()) AEtat.SkipWithError("links lost");
    AEtat.PauseTiming();
    c.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kLiens);
}

template <class Creer, class Lire>
void LireSeulement(benchmark::State& AEtat, Creer ACreer, Lire ALire) {
  auto c = ACreer();
  ALire(*c);  // the table sorts its new rows into its indexes at its first lookup: not timed here
  for (auto _ : AEtat)
    if (ALire(*c) != LiensDesEleves()) AEtat.SkipWithError("links lost");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kMembres);
}

void BM_PublicsCreerEtLire_Table(benchmark::State& AEtat) { CreerEtLire(AEtat, Table, LireTable); }
BENCHMARK(BM_PublicsCreerEtLire_Table)->Unit(benchmark::kMillisecond);

void BM_PublicsCreerEtLire_Multimap(benchmark::State& AEtat) { CreerEtLire(AEtat, Carte, LireCarte); }
BENCHMARK(BM_PublicsCreerEtLire_Multimap)->Unit(benchmark::kMillisecond);

void BM_PublicsDePublicNumeroEtGenre_Table(benchmark::State& AEtat) { LireSeulement(AEtat, Table, LireTable); }
BENCHMARK(BM_PublicsDePublicNumeroEtGenre_Table)->Unit(benchmark::kMillisecond);

void BM_PublicsDePublicNumeroEtGenre_Multimap(benchmark::State& AEtat) { LireSeulement(AEtat, Carte, LireCarte); }
BENCHMARK(BM_PublicsDePublicNumeroEtGenre_Multimap)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
