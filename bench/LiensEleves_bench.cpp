// Group memberships and guardian links, read as the group queries and the
// parent login read them, beside std::multimap::equal_range over the same
// keys. 1 500 students, each in 20 groups (of 400) twice, with two end
// dates: 60 000 memberships, asked for every (student, group) pair; and
// 2 800 guardian links, asked for every student's guardians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"

namespace {

using core::Cardinal;
namespace a = model::assessment;

constexpr Cardinal kEleves = 1'500;
constexpr Cardinal kGroupes = 400;
constexpr Cardinal kGroupesParEleve = 20;
constexpr Cardinal kLiensResponsables = 2'800;
constexpr double kFinPremierSemestre = 45'310;
constexpr double kFinAnnee = 45'480;

struct TJeuLiens {
  a::TXiRelationGroupeEleve Membres{nullptr, nullptr};
  a::TXiRelationEleveResponsable Responsables{nullptr, nullptr, nullptr};
  std::multimap<std::pair<Cardinal, Cardinal>, Cardinal> MembresParPaire;
  std::multimap<Cardinal, Cardinal> ResponsablesParEleve;
  std::vector<std::pair<Cardinal, Cardinal>> Paires;

  TJeuLiens() {
    std::mt19937 alea(36);
    std::vector<a::TypeRelationGroupeEleve> membres;
    for (Cardinal e = 1; e <= kEleves; ++e)
      for (Cardinal k = 0; k < kGroupesParEleve; ++k) {
        const Cardinal g = 1 + (e * 7 + k * 13) % kGroupes;
        Paires.emplace_back(e, g);
        for (double fin : {kFinPremierSemestre, kFinAnnee}) {
          a::TypeRelationGroupeEleve r;
          r.NumeroEleve = e;
          r.NumeroGroupe = g;
          r.DateDebut = fin - 150;
          r.DateFin = fin;
          membres.push_back(r);
        }
      }
    // Received in no particular order, as a base stream brings them.
    std::shuffle(membres.begin(), membres.end(), alea);
    for (a::TypeRelationGroupeEleve r : membres) {
      r.Ident = Membres.GetIdentValide();
      Membres.CreerCS(r);
    }
    // The map keeps equal keys in insertion order: insert by end date so
    // that both give the same answer.
    std::vector<std::pair<double, Cardinal>> tous;
    for (Cardinal n : Membres) tous.push_back({Membres.Lire(n)->DateFin, n});
    std::stable_sort(tous.begin(), tous.end());
    for (const auto& [fin, n] : tous) {
      const a::TypeRelationGroupeEleve* r = Membres.Lire(n);
      MembresParPaire.emplace(std::make_pair(r->NumeroEleve, r->NumeroGroupe), n);
    }

    for (Cardinal i = 0; i < kLiensResponsables; ++i) {
      a::TypeRelationEleveResponsable r;
      r.Ident = Responsables.GetIdentValide();
      r.NumeroEleve = 1 + static_cast<Cardinal>(alea() % kEleves);
      r.NumeroResponsable = 1 + static_cast<Cardinal>(alea() % 2'000);
      r.ResponsableLegal = 1 + i % 3;
      if (Responsables.CreerCS(r) != 0) ResponsablesParEleve.emplace(r.NumeroEleve, r.NumeroResponsable);
    }
  }
};

TJeuLiens& Jeu() {
  static TJeuLiens jeu;
  return jeu;
}

void BM_NumerosArticlesDEleveEtGroupe_Table(benchmark::State& state) {
  TJeuLiens& j = Jeu();
  for (auto _ : state) {
    size_t total = 0;
    for (const auto& [e, g] : j.Paires) total += j.Membres.NumerosArticlesDEleveEtGroupe(e, g).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * j.Paires.size());
}
BENCHMARK(BM_NumerosArticlesDEleveEtGroupe_Table)->Unit(benchmark::kMillisecond);

void BM_NumerosArticlesDEleveEtGroupe_Multimap(benchmark::State& state) {
  TJeuLiens& j = Jeu();
  for (auto _ : state) {
    size_t total = 0;
    for (const auto& paire : j.Paires) {
      std::vector<Cardinal> r;
      const auto [debut, fin] = j.MembresParPaire.equal_range(paire);
      for (auto it = debut; it != fin; ++it) r.push_back(it->second);
      total += r.size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * j.Paires.size());
}
BENCHMARK(BM_NumerosArticlesDEleveEtGroupe_Multimap)->Unit(benchmark::kMillisecond);

void BM_NumerosResponsablesDEleveNumero_Table(benchmark::State& state) {
  TJeuLiens& j = Jeu();
  for (auto _ : state) {
    size_t total = 0;
    for (Cardinal e = 1; e <= kEleves; ++e) total += j.Responsables.NumerosResponsablesDEleveNumero(e).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kEleves);
}
BENCHMARK(BM_NumerosResponsablesDEleveNumero_Table)->Unit(benchmark::kMicrosecond);

void BM_NumerosResponsablesDEleveNumero_Multimap(benchmark::State& state) {
  TJeuLiens& j = Jeu();
  for (auto _ : state) {
    size_t total = 0;
    for (Cardinal e = 1; e <= kEleves; ++e) {
      std::vector<Cardinal> r;
      const auto [debut, fin] = j.ResponsablesParEleve.equal_range(e);
      for (auto it = debut; it != fin; ++it) r.push_back(it->second);
      total += r.size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kEleves);
}
BENCHMARK(BM_NumerosResponsablesDEleveNumero_Multimap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
