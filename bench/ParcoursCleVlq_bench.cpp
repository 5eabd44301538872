// The people layer's walk by key at scale: 100 000 class memberships in 100
// classes, each class walked by key (the table positioned on each row, the
// cursor saved and restored), beside a loop over std::multimap::equal_range
// on the same rows calling the same callback. The callback sums a field of
// the row it is given so that neither side can skip the read.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"

namespace {

using core::Cardinal;
namespace a = model::assessment;

constexpr Cardinal kClasses = 100, kLignes = 100000;
constexpr core::TDateTime kDebut = 46266, kFin = kDebut + 300;

struct TDonnees {
  std::unique_ptr<a::TXiRelationClasseEleve> Table;
  std::multimap<Cardinal, a::TypeRelationClasseEleve> Carte;
};

TDonnees& Donnees() {
  static TDonnees* d = [] {
    auto* r = new TDonnees;
    r->Table = std::make_unique<a::TXiRelationClasseEleve>(nullptr, nullptr);
    for (Cardinal i = 1; i <= kLignes; ++i) {
      a::TypeRelationClasseEleve l{};
      l.Ident = i;
      l.NumeroClasse = 1 + i % kClasses;
      l.NumeroEleve = i;
      l.DateDebut = kDebut;
      l.DateFin = kFin - (i % 7);
      r->Table->CreerArticle(l);
      r->Carte.emplace(l.NumeroClasse, l);
    }
    return r;
  }();
  return *d;
}

// The same work for both sides.
inline bool Rappel(const a::TypeRelationClasseEleve& ALigne, Cardinal& ASomme) {
  ASomme += ALigne.NumeroEleve;
  return false;
}

void ParcoursParCle(benchmark::State& AEtat) {
  TDonnees& d = Donnees();
  auto* t = d.Table.get();
  for (auto _ : AEtat) {
    Cardinal somme = 0;
    for (Cardinal c = 1; c <= kClasses; ++c) {
      a::TypeRelationClasseEleve cle{};
      cle.NumeroClasse = c;
      business::people::ParcourirParCle(t, t->IndexParClasseDateFinEtEleve(), cle, 1,
                                        [&] { return Rappel(t->ArticleCourant, somme); });
    }
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kLignes);
}
BENCHMARK(ParcoursParCle)->Unit(benchmark::kMillisecond);

void ParcoursMultimap(benchmark::State& AEtat) {
  TDonnees& d = Donnees();
  for (auto _ : AEtat) {
    Cardinal somme = 0;
    for (Cardinal c = 1; c <= kClasses; ++c) {
      const auto [debut, fin] = d.Carte.equal_range(c);
      for (auto it = debut; it != fin; ++it)
        if (Rappel(it->second, somme)) break;
    }
    benchmark::DoNotOptimize(somme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kLignes);
}
BENCHMARK(ParcoursMultimap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
