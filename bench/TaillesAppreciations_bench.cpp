// The size of the longest teacher appraisal of the report cards over
// 500 000 appraisals of a product base, against a plain loop over a vector
// of the same rows and texts. Both answers are checked once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Appreciation.h"

namespace {

using core::Cardinal;
using core::String;
namespace a = model::assessment;

constexpr Cardinal kAppreciations = 500000;
constexpr Cardinal kRangs = 9;  // ranks 0 to 8

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  std::vector<a::TypeAppreciation> Lignes;
  Cardinal Attendu = 0;

  TJeu() {
    std::mt19937 alea(7);
    std::uniform_int_distribution<int> longueur(0, 300), service(0, 3);
    auto* table = Base->XiAppreciation();
    table->PreparerCreations(kAppreciations);
    Lignes.reserve(kAppreciations);
    for (Cardinal n = 0; n < kAppreciations; ++n) {
      a::TypeAppreciation r;
      r.NumeroEleve = n / kRangs + 1;
      r.NumeroClasse = 1;
      r.NumeroService = static_cast<Cardinal>(service(alea));
      r.Rang = n % kRangs;
      r.Intitule = String(static_cast<size_t>(longueur(alea)), u'a');
      bench_lignes::Creer(table, [&](a::TypeAppreciation& x) {
        const Cardinal ident = x.Ident;
        x = r;
        x.Ident = ident;
      });
      Lignes.push_back(r);
      if (r.NumeroService != 0 && r.Rang != 0) Attendu = std::max(Attendu, static_cast<Cardinal>(r.Intitule.size()));
    }
    if (table->NombreArticles() != kAppreciations) throw std::logic_error("rows refused");
  }
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

Cardinal BoucleVecteur(const std::vector<a::TypeAppreciation>& ALignes) {
  size_t r = 0;
  for (const a::TypeAppreciation& x : ALignes)
    if (x.NumeroService != 0 && x.Rang != 0 && x.Intitule.size() > r) r = x.Intitule.size();
  return static_cast<Cardinal>(r);
}

void Requete(benchmark::State& AEtat) {
  TJeu& j = Jeu();
  const model::queries::TRequetesAppreciation& q = *j.Base->requetesAppreciation();
  if (q.TailleMaxPlusGrandeAppreciationBulletinProf() != j.Attendu) throw std::logic_error("wrong size");
  for (auto _ : AEtat) benchmark::DoNotOptimize(q.TailleMaxPlusGrandeAppreciationBulletinProf());
  AEtat.SetItemsProcessed(AEtat.iterations() * kAppreciations);
}
BENCHMARK(Requete)->Unit(benchmark::kMillisecond);

void Vecteur(benchmark::State& AEtat) {
  TJeu& j = Jeu();
  if (BoucleVecteur(j.Lignes) != j.Attendu) throw std::logic_error("wrong size");
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(j.Lignes.data());
    benchmark::DoNotOptimize(BoucleVecteur(j.Lignes));
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kAppreciations);
}
BENCHMARK(Vecteur)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
