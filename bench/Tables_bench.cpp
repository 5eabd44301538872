// Tables: 1 million creations into a table with three indexes (unique text
// key, non-unique integer, date), then 1 million lookups by each index, beside
// std::map / std::multimap keyed the same way (text keys through the same
// collation); a transaction of 100 000 modifications rolled back against the
// time the modifications took; bytes per record.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "objectdb/DescriptionsChamps.h"
#include "objectdb/XiClientServeur.h"
#include "platform/Texte.h"

namespace {

using core::Cardinal;
using core::Integer;
using core::String;
using objectdb::TIndexComparaison;

struct TypeLigneBench {
  Cardinal Numero = 0;
  String Nom;
  Integer Entier = 0;
  core::TDateTime Date = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLigneBench, Numero, Nom, Entier, Date)

class TXiBench : public objectdb::TXiClientServeur<TypeLigneBench> {
 public:
  TXiBench() {
    FIndexParNom = CreerIndex(true, {u"Nom"}, 2);
    FIndexParEntier = CreerIndex(false, {u"Entier"}, 3);
    FIndexParDate = CreerIndex(false, {u"Date"}, 4);
  }
  TIndexComparaison<TypeLigneBench>* FIndexParNom;
  TIndexComparaison<TypeLigneBench>* FIndexParEntier;
  TIndexComparaison<TypeLigneBench>* FIndexParDate;
};

std::vector<TypeLigneBench> Lignes(size_t n) {
  std::mt19937 g(42);
  std::vector<TypeLigneBench> v(n);
  for (size_t i = 0; i < n; ++i) {
    v[i].Numero = static_cast<Cardinal>(i + 1);
    // Distinct names in random order, shaped like people's names: random
    // letters, a distinct number at the end (the index is unique).
    std::string nom;
    for (int k = 0; k < 6; ++k) nom += static_cast<char>((k == 0 ? 'A' : 'a') + static_cast<char>(g() % 26));
    v[i].Nom = platform::U16(nom + " " + std::to_string((i * 7919u + 13u) % n));
    v[i].Entier = static_cast<Integer>(g() % 5000);
    v[i].Date = 45000.0 + static_cast<double>(g() % 3650) + static_cast<double>(g() % 96) / 96.0;
  }
  return v;
}

const std::vector<TypeLigneBench>& Donnees() {
  static const std::vector<TypeLigneBench> v = Lignes(1000000);
  return v;
}

struct MoinsTexte {
  bool operator()(const String& a, const String& b) const { return objectdb::ComparerTexteIndex(&a, &b) < 0; }
};

// The same work on standard containers: records in a vector, three maps.
struct TableStd {
  std::vector<TypeLigneBench> lignes;
  std::map<String, Cardinal, MoinsTexte> parNom;
  std::multimap<Integer, Cardinal> parEntier;
  std::multimap<double, Cardinal> parDate;
  void Creer(const TypeLigneBench& l) {
    lignes.push_back(l);
    const Cardinal n = static_cast<Cardinal>(lignes.size());
    parNom.emplace(l.Nom, n);
    parEntier.emplace(l.Entier, n);
    parDate.emplace(l.Date, n);
  }
};

void BM_Creations_Xi(benchmark::State& state) {
  const auto& d = Donnees();
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<TXiBench>();
    state.ResumeTiming();
    for (const auto& l : d) t->CreerArticle(l);
    // The non-unique indexes sort their pending records at the first read.
    benchmark::DoNotOptimize(t->FIndexParEntier->Count() + t->FIndexParDate->Count());
    state.PauseTiming();
    size_t octets = t->MemoireOctets();
    for (auto* ix : {t->FIndexParNom, t->FIndexParEntier, t->FIndexParDate}) octets += ix->MemoireOctets();
    size_t chaines = 0;
    for (Cardinal n = 1; n <= t->NombreArticles(); ++n) {
      const String& s = t->Lire(n)->Nom;
      if (s.capacity() > 7) chaines += (s.capacity() + 1) * sizeof(char16_t);
    }
    state.counters["octets_par_article"] = static_cast<double>(octets + chaines) / static_cast<double>(d.size());
    state.counters["octets_hors_chaines"] = static_cast<double>(octets) / static_cast<double>(d.size());
    state.counters["taille_enregistrement"] = sizeof(TypeLigneBench);
    t.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Creations_Xi)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Creations_Std(benchmark::State& state) {
  const auto& d = Donnees();
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<TableStd>();
    state.ResumeTiming();
    for (const auto& l : d) t->Creer(l);
    benchmark::DoNotOptimize(t->parDate.size());
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Creations_Std)->Iterations(1)->Unit(benchmark::kMillisecond);

TXiBench& TableXiPleine() {
  static std::unique_ptr<TXiBench> t = [] {
    auto x = std::make_unique<TXiBench>();
    for (const auto& l : Donnees()) x->CreerArticle(l);
    x->FIndexParEntier->Count();
    x->FIndexParDate->Count();
    return x;
  }();
  return *t;
}

TableStd& TableStdPleine() {
  static std::unique_ptr<TableStd> t = [] {
    auto x = std::make_unique<TableStd>();
    for (const auto& l : Donnees()) x->Creer(l);
    return x;
  }();
  return *t;
}

void BM_Recherches_Xi(benchmark::State& state) {
  TXiBench& t = TableXiPleine();
  const auto& d = Donnees();
  TIndexComparaison<TypeLigneBench>* ix[] = {t.FIndexParNom, t.FIndexParEntier, t.FIndexParDate};
  TIndexComparaison<TypeLigneBench>* index = ix[state.range(0)];
  for (auto _ : state) {
    Cardinal somme = 0;
    for (const auto& l : d) somme += index->TrouverNumero(l);
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(static_cast<int64_t>(d.size()) * state.iterations());
}
BENCHMARK(BM_Recherches_Xi)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Recherches_Std(benchmark::State& state) {
  TableStd& t = TableStdPleine();
  const auto& d = Donnees();
  for (auto _ : state) {
    Cardinal somme = 0;
    for (const auto& l : d) {
      switch (state.range(0)) {
        case 0: somme += t.parNom.find(l.Nom)->second; break;
        case 1: somme += t.parEntier.lower_bound(l.Entier)->second; break;
        default: somme += t.parDate.lower_bound(l.Date)->second; break;
      }
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(static_cast<int64_t>(d.size()) * state.iterations());
}
BENCHMARK(BM_Recherches_Std)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// 100 000 modifications of the integer and date keys inside one level, then
// the rollback of that level: each timed on its own.
void Modifier(TXiBench& t, int decalage) {
  for (Cardinal n = 1; n <= 100000; ++n) {
    TypeLigneBench l = *t.Lire(n);
    l.Entier += decalage;
    l.Date += 1.0;
    t.ModifierArticle(n, l);
  }
}

void BM_Transaction100k_Modifications(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<TXiBench>();
    for (size_t i = 0; i < 200000; ++i) t->CreerArticle(Donnees()[i]);
    t->FIndexParEntier->Count();
    t->FIndexParDate->Count();
    t->InitTransaction();
    state.ResumeTiming();
    Modifier(*t, 7);
    t->FIndexParEntier->Count();
    t->FIndexParDate->Count();
    state.PauseTiming();
    t->Rollback();
    t.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Transaction100k_Modifications)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Transaction100k_Rollback(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto t = std::make_unique<TXiBench>();
    for (size_t i = 0; i < 200000; ++i) t->CreerArticle(Donnees()[i]);
    t->FIndexParEntier->Count();
    t->FIndexParDate->Count();
    t->InitTransaction();
    Modifier(*t, 7);
    t->FIndexParEntier->Count();
    t->FIndexParDate->Count();
    state.ResumeTiming();
    t->Rollback();
    benchmark::DoNotOptimize(t->FIndexParEntier->Count());
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Transaction100k_Rollback)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
