// Finding each grade of one base in another: RechercheDepuisNumero of the
// grades' comparer for every grade of the demo school, between two copies
// of it (the student and the assignment translated through their own
// comparers), against a join of std::map on the same natural keys (student:
// name, first name, birth date; assignment: creation date-time; grade:
// assignment and student) built from the destination in the same benchmark.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "bench/ComparateursBanc.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_NoteDEleve.h"

namespace {

using core::Cardinal;
using core::String;
namespace as = model::assessment;

using banc::TComparateursBanc;

struct TJeu {
  std::unique_ptr<demobase::TBaseDemo> Src, Dest;
  std::unique_ptr<TComparateursBanc> Comparateurs;
  std::map<std::tuple<String, String, core::TDateTime>, Cardinal> Eleves;
  std::map<core::TDateTime, Cardinal> Devoirs;
  std::map<std::pair<Cardinal, Cardinal>, Cardinal> Notes;

  TJeu() : Src(banc::GenererEcoleDemo()), Dest(banc::GenererEcoleDemo()) {
    model::queries::TContexteBaseCourante::Recenser(Dest->Xi());
    Comparateurs = core::Creer<TComparateursBanc>(Src->Xi(), Dest->Xi());
    auto& d = Dest->Xi();
    for (const Cardinal n : d.XiEleve()->NumerosArticles()) {
      const as::TypeEleve& e = *d.XiEleve()->Lire(n);
      Eleves.emplace(std::tuple{e.Nom, e.Prenom, e.InfoNaissance.Date}, n);
    }
    for (const Cardinal n : d.XiDevoir()->NumerosArticles()) Devoirs.emplace(d.XiDevoir()->Lire(n)->DateCreation, n);
    for (const Cardinal n : d.XiNoteDEleve()->NumerosArticles()) {
      const as::TypeNoteDEleve& x = *d.XiNoteDEleve()->Lire(n);
      Notes.emplace(std::pair{x.NumeroDevoir, x.NumeroEleve}, n);
    }
  }
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

void BM_RechercheDepuisNumero(benchmark::State& AEtat) {
  auto& j = Jeu();
  const auto notes = compare::InterfaceComparateur(*j.Comparateurs->FTables.at(typeid(as::TXiNoteDEleve)));
  const auto numeros = j.Src->Xi().XiNoteDEleve()->NumerosArticles();
  Cardinal trouves = 0;
  for (auto _ : AEtat) {
    trouves = 0;
    for (const Cardinal n : numeros) {
      Cardinal d = 0;
      trouves += notes->RechercheDepuisNumero(n, d, false);
    }
    benchmark::DoNotOptimize(trouves);
  }
  AEtat.counters["lignes"] = static_cast<double>(numeros.size());
  AEtat.counters["trouvees"] = static_cast<double>(trouves);
}
BENCHMARK(BM_RechercheDepuisNumero)->Unit(benchmark::kMillisecond);

void BM_JointureStdMap(benchmark::State& AEtat) {
  auto& j = Jeu();
  auto& src = j.Src->Xi();
  const auto numeros = src.XiNoteDEleve()->NumerosArticles();
  Cardinal trouves = 0;
  for (auto _ : AEtat) {
    trouves = 0;
    for (const Cardinal n : numeros) {
      const as::TypeNoteDEleve* x = src.XiNoteDEleve()->Lire(n);
      if (!x) continue;
      const as::TypeEleve* e = src.XiEleve()->Lire(x->NumeroEleve);
      const as::TypeDevoir* v = src.XiDevoir()->Lire(x->NumeroDevoir);
      if (!e || !v) continue;
      const auto ie = j.Eleves.find(std::tuple{e->Nom, e->Prenom, e->InfoNaissance.Date});
      const auto iv = j.Devoirs.find(v->DateCreation);
      if (ie == j.Eleves.end() || iv == j.Devoirs.end()) continue;
      trouves += j.Notes.count(std::pair{iv->second, ie->second});
    }
    benchmark::DoNotOptimize(trouves);
  }
  AEtat.counters["lignes"] = static_cast<double>(numeros.size());
  AEtat.counters["trouvees"] = static_cast<double>(trouves);
}
BENCHMARK(BM_JointureStdMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
