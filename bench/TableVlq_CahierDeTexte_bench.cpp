// The homework diary: 200 000 entries (20 000 courses with ten entries each,
// mostly one week, some a few weeks, a few repeated), and the entry of a
// course on exactly a week set, beside std::multimap keyed by (course,
// 64-bit week image). Half of the questions have an answer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "model/schoollife/TableVlq_CahierDeTexte.h"

namespace {

using core::Cardinal;
using core::TypeDomaine;
using core::UInt64;
using model::schoollife::TXiCahierDeTexte;
using model::schoollife::TypeCahierDeTexte;

constexpr Cardinal kCours = 20'000;
constexpr Cardinal kEntreesParCours = 10;

struct TJeu {
  TXiCahierDeTexte Cahiers{nullptr, nullptr, nullptr};
  std::multimap<std::pair<Cardinal, UInt64>, Cardinal> Multimap;
  std::vector<std::pair<Cardinal, TypeDomaine>> Questions;
  TJeu() {
    std::mt19937_64 alea(175);
    for (Cardinal e = 0; e < kCours * kEntreesParCours; ++e) {
      TypeCahierDeTexte r;
      r.Ident = Cahiers.GetIdentValide();
      r.NumeroCours = 1 + static_cast<Cardinal>(alea() % kCours);
      const int debut = 1 + static_cast<int>(alea() % 50);
      r.Domaine.InclurePlage(debut, debut + (alea() % 8 == 0 ? 2 : 0));
      const Cardinal n = Cahiers.CreerCS(r);
      Multimap.emplace(std::make_pair(r.NumeroCours, r.Domaine.ImageMasquee()), n);
      if (e % 2 == 0) Questions.emplace_back(r.NumeroCours, r.Domaine);
    }
    // As many questions without an answer: a course's week it has no entry on, mostly.
    const size_t trouvees = Questions.size();
    for (size_t q = 0; q < trouvees; ++q) {
      TypeDomaine d;
      d.Inclure(1 + static_cast<int>(alea() % 52));
      Questions.emplace_back(1 + static_cast<Cardinal>(alea() % kCours), d);
    }
    std::shuffle(Questions.begin(), Questions.end(), alea);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_NumeroArticleDuCoursDansLeDomaine_Table(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    Cardinal trouvees = 0;
    for (const auto& [cours, domaine] : j.Questions)
      trouvees += j.Cahiers.NumeroArticleDuCoursDansLeDomaine(cours, domaine) != 0;
    benchmark::DoNotOptimize(trouvees);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(j.Questions.size()));
  state.counters["entrees"] = static_cast<double>(j.Cahiers.NombreArticles());
}
BENCHMARK(BM_NumeroArticleDuCoursDansLeDomaine_Table)->Unit(benchmark::kMillisecond);

void BM_NumeroArticleDuCoursDansLeDomaine_Multimap(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    Cardinal trouvees = 0;
    for (const auto& [cours, domaine] : j.Questions) {
      // The first of equal keys is the lowest number: they were inserted in that order.
      const auto cle = std::make_pair(cours, domaine.ImageMasquee());
      const auto it = j.Multimap.lower_bound(cle);
      trouvees += it != j.Multimap.end() && it->first == cle && it->second != 0;
    }
    benchmark::DoNotOptimize(trouvees);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(j.Questions.size()));
}
BENCHMARK(BM_NumeroArticleDuCoursDansLeDomaine_Multimap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
