// Finding each row of one base in another: RechercheDepuisNumero of the
// guardians' and the student-history rows' comparers for every row of the
// demo school, between two copies of it, against a std::map on the same
// natural keys (name, first names, first address line cut to 32 characters;
// name, first name, birth date) built from the destination in the same
// benchmark, read the same way from each source row.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>

#include "bench/ComparateursBanc.h"
#include "model/queries/Requetes_Personne.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_Responsable.h"

namespace {

using core::Cardinal;
using core::String;
namespace sh = model::shared;

using banc::TComparateursBanc;

using banc::Adresse1Responsable;

struct TJeu {
  std::unique_ptr<demobase::TBaseDemo> Src, Dest;
  std::unique_ptr<TComparateursBanc> Comparateurs;
  std::map<std::tuple<String, String, String>, Cardinal> Responsables;
  std::map<std::tuple<String, String, core::TDateTime>, Cardinal> Historiques;

  TJeu() : Src(banc::GenererEcoleDemo()), Dest(banc::GenererEcoleDemo()) {
    model::queries::TContexteBaseCourante::Recenser(Dest->Xi());
    Comparateurs = core::Creer<TComparateursBanc>(Src->Xi(), Dest->Xi());
    auto& d = Dest->Xi();
    for (const Cardinal n : d.XiResponsable()->NumerosArticles()) {
      const sh::TypeResponsable& r = *d.XiResponsable()->Lire(n);
      Responsables.emplace(std::tuple{r.Nom, r.Prenoms, Adresse1Responsable(d, n)}, n);
    }
    for (const Cardinal n : d.XiEleveHistorique()->NumerosArticles()) {
      const sh::TypeEleveHistorique& h = *d.XiEleveHistorique()->Lire(n);
      Historiques.emplace(std::tuple{h.Nom, h.Prenom, h.DateDeNaissance}, n);
    }
  }
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

void BM_RechercheDepuisNumero(benchmark::State& AEtat) {
  auto& j = Jeu();
  auto& src = j.Src->Xi();
  const auto responsables = compare::InterfaceComparateur(*j.Comparateurs->FTables.at(typeid(sh::TXiResponsable)));
  const auto historiques = compare::InterfaceComparateur(*j.Comparateurs->FTables.at(typeid(sh::TXiEleveHistorique)));
  const auto nr = src.XiResponsable()->NumerosArticles();
  const auto nh = src.XiEleveHistorique()->NumerosArticles();
  Cardinal trouves = 0;
  for (auto _ : AEtat) {
    trouves = 0;
    for (const Cardinal n : nr) {
      Cardinal d = 0;
      trouves += responsables->RechercheDepuisNumero(n, d, false);
    }
    for (const Cardinal n : nh) {
      Cardinal d = 0;
      trouves += historiques->RechercheDepuisNumero(n, d, false);
    }
    benchmark::DoNotOptimize(trouves);
  }
  AEtat.counters["lignes"] = static_cast<double>(nr.size() + nh.size());
  AEtat.counters["trouvees"] = static_cast<double>(trouves);
}
BENCHMARK(BM_RechercheDepuisNumero)->Unit(benchmark::kMillisecond);

void BM_CarteStdMap(benchmark::State& AEtat) {
  auto& j = Jeu();
  auto& src = j.Src->Xi();
  const auto nr = src.XiResponsable()->NumerosArticles();
  const auto nh = src.XiEleveHistorique()->NumerosArticles();
  Cardinal trouves = 0;
  for (auto _ : AEtat) {
    trouves = 0;
    for (const Cardinal n : nr) {
      sh::TypeResponsable r;
      if (!src.XiResponsable()->TryGet(n, r)) continue;
      const auto it = j.Responsables.find(std::tuple{r.Nom, r.Prenoms, Adresse1Responsable(src, n)});
      trouves += it != j.Responsables.end();
    }
    for (const Cardinal n : nh) {
      sh::TypeEleveHistorique h;
      if (!src.XiEleveHistorique()->TryGet(n, h)) continue;
      const auto it = j.Historiques.find(std::tuple{h.Nom, h.Prenom, h.DateDeNaissance});
      trouves += it != j.Historiques.end();
    }
    benchmark::DoNotOptimize(trouves);
  }
  AEtat.counters["lignes"] = static_cast<double>(nr.size() + nh.size());
  AEtat.counters["trouvees"] = static_cast<double>(trouves);
}
BENCHMARK(BM_CarteStdMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
