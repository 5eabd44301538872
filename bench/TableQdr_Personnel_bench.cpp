// Staff: 2 000 members over 20 functions. The members of each function are
// read from index 3 (NumerosArticlesDeFonctionNumero) beside a std::multimap
// keyed by (function, surname, first name) answering the same question with
// equal_range; both give the members in surname order. Then
// RangsArticlesDeGenreFonctionPersonnel, which walks index 2 once per
// function of the kind (5 functions of each of 4 kinds here).
#include <benchmark/benchmark.h>

#include <map>
#include <tuple>
#include <vector>

#include "model/shared/TableQdr_Personnel.h"

namespace {

using core::Cardinal;
using core::String;
namespace partage = model::shared;

constexpr Cardinal kMembres = 2000;
constexpr Cardinal kFonctions = 20;

String Nom(Cardinal i) {
  String s = u"Nom";
  for (Cardinal v = i * 7919u % 100003u; v; v /= 26) s += static_cast<char16_t>(u'a' + v % 26);
  return s;
}

struct TJeu {
  partage::TXiFonctionPersonnel fonctions;
  partage::TXiPersonnel personnel{nullptr, nullptr, nullptr, nullptr, &fonctions};
  std::vector<Cardinal> numerosFonctions;
  using TCle = std::tuple<Cardinal, String, String>;
  std::multimap<TCle, Cardinal> carte;

  TJeu() {
    for (Cardinal f = 0; f < kFonctions; ++f) {
      partage::TypeFonctionPersonnel r;
      fonctions.InitialiserArticle(r);
      r.Ident = fonctions.GetIdentValide();
      r.Nom = u"Fonction " + Nom(f);
      r.GenreFonction = static_cast<partage::TypeGenreFonctionPersonnel>(1 + f % 4);
      numerosFonctions.push_back(fonctions.CreerCS(r));
    }
    for (Cardinal i = 0; i < kMembres; ++i) {
      partage::TypePersonnel p;
      personnel.InitialiserArticle(p);
      p.Ident = personnel.GetIdentValide();
      p.Nom = Nom(i);
      p.Prenom = u"Prenom";
      p.NumeroFonction = numerosFonctions[i % kFonctions];
      const Cardinal n = personnel.CreerCS(p);
      carte.emplace(TCle{p.NumeroFonction, p.Nom, p.Prenom}, n);
    }
  }
};
TJeu& Jeu() {
  static TJeu j;
  return j;
}

void BM_Personnel_NumerosArticlesDeFonctionNumero(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    size_t total = 0;
    for (Cardinal f : j.numerosFonctions) total += j.personnel.NumerosArticlesDeFonctionNumero(f).size();
    if (total != kMembres) state.SkipWithError("members lost");
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kFonctions);
}
BENCHMARK(BM_Personnel_NumerosArticlesDeFonctionNumero);

void BM_Multimap_EqualRange(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    size_t total = 0;
    for (Cardinal f : j.numerosFonctions) {
      const auto debut = j.carte.lower_bound(TJeu::TCle{f, String(), String()});
      const auto fin = j.carte.lower_bound(TJeu::TCle{f + 1, String(), String()});
      std::vector<Cardinal> r;
      for (auto it = debut; it != fin; ++it) r.push_back(it->second);
      total += r.size();
    }
    if (total != kMembres) state.SkipWithError("members lost");
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kFonctions);
}
BENCHMARK(BM_Multimap_EqualRange);

void BM_Personnel_RangsArticlesDeGenreFonctionPersonnel(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    const auto rangs = j.personnel.RangsArticlesDeGenreFonctionPersonnel(partage::TypeGenreFonctionPersonnel::FP_Direction);
    if (rangs.size() != kMembres / 4) state.SkipWithError("ranks lost");
    benchmark::DoNotOptimize(rangs.data());
  }
}
BENCHMARK(BM_Personnel_RangsArticlesDeGenreFonctionPersonnel)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
