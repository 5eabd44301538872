// Room groups: 2 000 rooms in three nesting levels (20 top groups of 10
// groups of 9 simple rooms), each room's kinds and each group's listing
// (its groups and their simple rooms, one level down) asked of the tables,
// beside the same answers from std::unordered_map of parents and children
// built once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/shared/TableQdr_RelationSalles.h"

namespace {

using core::Cardinal;
namespace ms = model::shared;
using G = ms::TypeGenreSalle;

constexpr int kRacines = 20, kSousGroupes = 10, kSalles = 9;

struct TJeuSalles {
  ms::TXiSite Sites;
  ms::TXiSalle Salles{nullptr, &Sites};
  ms::TXiRelationSalles Relations{&Salles};
  std::vector<Cardinal> ToutesLesSalles, Groupes;
  // The same structure, kept by hand: each room's parents by ascending
  // number, each group's children by ascending number.
  std::unordered_map<Cardinal, std::vector<Cardinal>> Parents, Enfants;
  std::unordered_map<Cardinal, Cardinal> Occurrences;

  Cardinal Salle(Cardinal AOccurrences) {
    ms::TypeSalle s;
    Salles.InitialiserArticle(s);
    s.Ident = Salles.GetIdentValide();
    s.Nom = u"S" + core::String(std::to_string(s.Ident).begin(), std::to_string(s.Ident).end());
    s.NombreDOccurences = AOccurrences;
    const Cardinal n = Salles.CreerCS(s);
    ToutesLesSalles.push_back(n);
    Occurrences[n] = AOccurrences;
    if (AOccurrences >= 2) Groupes.push_back(n);
    return n;
  }
  void Membre(Cardinal AGroupe, Cardinal ASalle) {
    ms::TypeRelationSalles r{Relations.GetIdentValide(), AGroupe, ASalle, 0};
    Relations.CreerCS(r);
    Parents[ASalle].push_back(AGroupe);
    Enfants[AGroupe].push_back(ASalle);
  }
  TJeuSalles() {
    for (int i = 0; i < kRacines; ++i) {
      const Cardinal racine = Salle(2);
      for (int j = 0; j < kSousGroupes; ++j) {
        const Cardinal groupe = Salle(2);
        Membre(racine, groupe);
        for (int k = 0; k < kSalles; ++k) Membre(groupe, Salle(1));
      }
    }
    for (auto& [n, v] : Parents) std::sort(v.begin(), v.end());
    for (auto& [n, v] : Enfants) std::sort(v.begin(), v.end());
  }

  Cardinal ParentDe(Cardinal ASalle) const {
    const auto p = Parents.find(ASalle);
    return p == Parents.end() || p->second.empty() ? 0 : p->second.front();
  }
  ms::TypeGenresSalle GenresParTables(Cardinal ASalle) const {
    const auto o = Occurrences.find(ASalle);
    if (o == Occurrences.end()) return {};
    const Cardinal g = ParentDe(ASalle);
    if (o->second >= 2) return g ? ms::TypeGenresSalle{G::GS_Groupe, G::GS_EstDansUnGroupe} : ms::TypeGenresSalle{G::GS_Groupe};
    if (g == 0) return {G::GS_SalleSimple};
    return ParentDe(g) ? ms::TypeGenresSalle{G::GS_SalleSimple, G::GS_EstDansUnGroupe, G::GS_EstDansUnGroupeDeGroupe}
                       : ms::TypeGenresSalle{G::GS_SalleSimple, G::GS_EstDansUnGroupe};
  }
  void ListeParTables(Cardinal AGroupe, bool AAvecSousSalles, std::vector<Cardinal>& AListe) const {
    const auto e = Enfants.find(AGroupe);
    if (e == Enfants.end()) return;
    for (const Cardinal m : e->second) {
      if (Occurrences.at(m) >= 2) {
        AListe.push_back(m);
        if (AAvecSousSalles) ListeParTables(m, false, AListe);
      } else {
        AListe.push_back(m);
      }
    }
  }
};

TJeuSalles& Jeu() {
  static TJeuSalles jeu;
  return jeu;
}

const ms::TypeGenresSalle kTout{G::GS_SalleSimple, G::GS_Groupe, G::GS_EstDansUnGroupe};

void BM_GenresSalle_Tables(benchmark::State& AEtat) {
  auto& j = Jeu();
  for (auto _ : AEtat)
    for (const Cardinal s : j.ToutesLesSalles) benchmark::DoNotOptimize(j.Relations.GenresSalle(s));
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(j.ToutesLesSalles.size()));
}
BENCHMARK(BM_GenresSalle_Tables);

void BM_GenresSalle_UnorderedMap(benchmark::State& AEtat) {
  auto& j = Jeu();
  for (auto _ : AEtat)
    for (const Cardinal s : j.ToutesLesSalles) benchmark::DoNotOptimize(j.GenresParTables(s));
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(j.ToutesLesSalles.size()));
}
BENCHMARK(BM_GenresSalle_UnorderedMap);

void BM_ListeSallesDeGroupe_Tables(benchmark::State& AEtat) {
  auto& j = Jeu();
  for (auto _ : AEtat)
    for (const Cardinal g : j.Groupes) benchmark::DoNotOptimize(j.Relations.ListeSallesDeGroupeDeSallesNumero(g, kTout));
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(j.Groupes.size()));
}
BENCHMARK(BM_ListeSallesDeGroupe_Tables);

void BM_ListeSallesDeGroupe_UnorderedMap(benchmark::State& AEtat) {
  auto& j = Jeu();
  for (auto _ : AEtat)
    for (const Cardinal g : j.Groupes) {
      std::vector<Cardinal> r;
      j.ListeParTables(g, true, r);
      benchmark::DoNotOptimize(r);
    }
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(j.Groupes.size()));
}
BENCHMARK(BM_ListeSallesDeGroupe_UnorderedMap);

// The two listings agree before anything is timed.
const bool kVerifie = [] {
  auto& j = Jeu();
  for (const Cardinal g : j.Groupes) {
    std::vector<Cardinal> r;
    j.ListeParTables(g, true, r);
    if (j.Relations.ListeSallesDeGroupeDeSallesNumero(g, kTout) != r) std::abort();
  }
  for (const Cardinal s : j.ToutesLesSalles)
    if (!(j.Relations.GenresSalle(s) == j.GenresParTables(s))) std::abort();
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
