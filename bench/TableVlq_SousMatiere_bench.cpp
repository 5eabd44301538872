// The sub-subjects' label search with the accent flag against the exact
// lookup on the same index (5 000 sub-subjects of 200 subjects), and the
// size of one report-card model row beside the sum of its declared fields.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_SousMatiere.h"

namespace {

using core::Cardinal;
using core::String;
using model::assessment::TXiSousMatiere;
using model::assessment::TypeSousMatiere;

constexpr Cardinal kMatieres = 200;
constexpr Cardinal kSousMatieres = 5000;

String Libelle(Cardinal i) {
  static const char16_t* debuts[] = {u"\u00C9crit", u"Oral", u"Pratique", u"Th\u00E9orie", u"G\u00E9om\u00E9trie"};
  String s = debuts[i % 5];
  s += u' ';
  for (Cardinal v = i / 5 + 1; v; v /= 26) s += static_cast<char16_t>(u'a' + v % 26);
  return s;
}

TXiSousMatiere& Table() {
  static TXiSousMatiere* t = [] {
    // No subject table: the references are not declared, the rows name subjects 1 to 200.
    auto* x = new TXiSousMatiere(nullptr);
    for (Cardinal i = 0; i < kSousMatieres; ++i) {
      TypeSousMatiere s;
      s.Ident = x->GetIdentValide();
      s.NumeroMatiereMere = 1 + i % kMatieres;
      s.Libelle = Libelle(i);
      x->CreerArticle(s);
    }
    x->TrouverNumeroDeMatiereMereEtLibelle(1, Libelle(0), false);  // pending rows sorted in
    return x;
  }();
  return *t;
}

struct TRequete {
  Cardinal Matiere;
  String Libelle;
};
std::vector<TRequete> Requetes() {
  std::mt19937 g(7);
  std::vector<TRequete> r;
  for (int k = 0; k < 1024; ++k) {
    const Cardinal i = g() % kSousMatieres;
    r.push_back({1 + i % kMatieres, Libelle(i)});
  }
  return r;
}

void SousMatiereExacte(benchmark::State& s) {
  TXiSousMatiere& t = Table();
  const auto q = Requetes();
  size_t i = 0;
  for (auto _ : s) {
    const TRequete& r = q[i++ & 1023];
    benchmark::DoNotOptimize(t.TrouverNumeroDeMatiereMereEtLibelle(r.Matiere, r.Libelle, false));
  }
}
void SousMatiereSansAccents(benchmark::State& s) {
  TXiSousMatiere& t = Table();
  const auto q = Requetes();
  size_t i = 0;
  size_t trouves = 0;
  for (auto _ : s) {
    const TRequete& r = q[i++ & 1023];
    trouves += t.TrouverNumeroDeMatiereMereEtLibelle(r.Matiere, r.Libelle, true) != 0;
  }
  s.counters["trouves"] = benchmark::Counter(static_cast<double>(trouves), benchmark::Counter::kAvgIterations);
}

// Reported as counters: the row's bytes and the bytes of its declared fields.
void TailleLigneBulletin(benchmark::State& s) {
  const core::TDescriptionType& d = core::DescriptionDe<model::assessment::TypeBulletin>();
  size_t champs = 0;
  for (const core::TChampDescription& c : d.Champs) champs += static_cast<size_t>(c.Type->Taille);
  for (auto _ : s) benchmark::DoNotOptimize(champs);
  s.counters["octets_ligne"] = static_cast<double>(sizeof(model::assessment::TypeBulletin));
  s.counters["octets_champs"] = static_cast<double>(champs);
  s.counters["champs"] = static_cast<double>(d.Champs.size());
}

BENCHMARK(SousMatiereExacte);
BENCHMARK(SousMatiereSansAccents);
BENCHMARK(TailleLigneBulletin)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
