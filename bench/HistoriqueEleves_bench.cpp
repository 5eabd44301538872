// A school's multi-year history: 1 500 students over 5 years, each year a
// father row and one son per meta-subject (25), 195 000 rows. Per student,
// NumerosHistoriqueDeEleveNumero (every year, sons included) against
// std::multimap::equal_range on the same keys, both collecting the article
// numbers; then the same for one year, fathers only, against the multimap
// with the same two tests.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Texte.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;
using GE = as::TypeGenreEleveHistorique;
constexpr Cardinal kTous = as::TXiHistorique::kToutesLesAnnees;

constexpr int kEleves = 1500;
constexpr int kAnnees = 5;
constexpr int kMetaMatieres = 25;

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  std::vector<Cardinal> Eleves;
  // (student, year) -> (row, is a father), the baseline's keys.
  std::multimap<std::pair<Cardinal, Cardinal>, std::pair<Cardinal, bool>> Carte;

  TJeu() {
    std::vector<Cardinal> metas;
    for (int m = 0; m < kMetaMatieres; ++m)
      metas.push_back(objectdb::CreerLigneNeuve(*Base->XiMetaMatiere(), [&](model::shared::TypeMetaMatiere& x) {
        x.Libelle = decltype(x.Libelle)(u"META" + platform::U16(std::to_string(m)));
      }));
    auto& h = *Base->XiHistorique();
    for (int e = 0; e < kEleves; ++e) {
      const Cardinal eleve = objectdb::CreerLigneNeuve(
          *Base->XiEleve(), [&](as::TypeEleve& x) { x.Nom = u"ELEVE" + platform::U16(std::to_string(e)); });
      Eleves.push_back(eleve);
      for (Cardinal a = 2020; a < 2020 + kAnnees; ++a) {
        Cardinal identPere = 0;
        const Cardinal pere = objectdb::CreerLigneNeuve(h, [&](as::TypeHistorique& x) {
          x.EstPere = true;
          x.Annee = a;
          x.NumeroEleve = eleve;
          identPere = x.Ident;
        });
        Carte.emplace(std::pair{eleve, a}, std::pair{pere, true});
        for (const Cardinal m : metas) {
          const Cardinal fils = objectdb::CreerLigneNeuve(h, [&](as::TypeHistorique& x) {
            x.IdentHistoriquePere = identPere;
            x.Annee = a;
            x.NumeroEleve = eleve;
            x.NumeroMetaMatiere = m;
          });
          Carte.emplace(std::pair{eleve, a}, std::pair{fils, false});
        }
      }
    }
  }
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

void BM_TableTousLesRangs(benchmark::State& AEtat) {
  auto& j = Jeu();
  auto& h = *j.Base->XiHistorique();
  size_t total = 0;
  for (auto _ : AEtat)
    for (const Cardinal e : j.Eleves) {
      const auto r = h.NumerosHistoriqueDeEleveNumero(GE::EH_Eleve, e, kTous, true);
      total += r.size();
      benchmark::DoNotOptimize(r.data());
    }
  AEtat.counters["lignes"] = static_cast<double>(total) / static_cast<double>(AEtat.iterations());
}

void BM_MultimapTousLesRangs(benchmark::State& AEtat) {
  auto& j = Jeu();
  size_t total = 0;
  for (auto _ : AEtat)
    for (const Cardinal e : j.Eleves) {
      std::vector<Cardinal> r;
      for (auto it = j.Carte.lower_bound({e, 0}), fin = j.Carte.upper_bound({e, kTous}); it != fin; ++it)
        r.push_back(it->second.first);
      total += r.size();
      benchmark::DoNotOptimize(r.data());
    }
  AEtat.counters["lignes"] = static_cast<double>(total) / static_cast<double>(AEtat.iterations());
}

void BM_TableUneAnneePeres(benchmark::State& AEtat) {
  auto& j = Jeu();
  auto& h = *j.Base->XiHistorique();
  for (auto _ : AEtat)
    for (const Cardinal e : j.Eleves) {
      const auto r = h.NumerosHistoriqueDeEleveNumero(GE::EH_Eleve, e, 2022, false);
      benchmark::DoNotOptimize(r.data());
    }
}

void BM_MultimapUneAnneePeres(benchmark::State& AEtat) {
  auto& j = Jeu();
  for (auto _ : AEtat)
    for (const Cardinal e : j.Eleves) {
      std::vector<Cardinal> r;
      const auto [debut, fin] = j.Carte.equal_range({e, 2022});
      for (auto it = debut; it != fin; ++it)
        if (it->second.second) r.push_back(it->second.first);
      benchmark::DoNotOptimize(r.data());
    }
}

BENCHMARK(BM_TableTousLesRangs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultimapTousLesRangs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableUneAnneePeres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultimapUneAnneePeres)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
