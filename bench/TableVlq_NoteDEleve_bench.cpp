// The mark table at school-base scale: 1 000 000 marks over 1 500 students
// and 50 000 assignments.
// - loading the rows with their two indexes, beside the same inserts into
//   two std::multimaps (counter: heap bytes per row, indexes included, beside
//   the row's own size);
// - per student NumerosArticlesDEleveNumero and
//   ListeNotesDEleveDeLeleveEntreLesDates, per assignment
//   NumerosElevesDeDevoirNumero, beside std::multimap::equal_range.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "model/assessment/TableVlq_NoteDEleve.h"

namespace {

using core::Cardinal;
using model::assessment::TXiDevoir;
using model::assessment::TXiNoteDEleve;
using model::assessment::TypeDevoir;
using model::assessment::TypeNoteDEleve;
using objectdb::TCardinalDynArray;

constexpr Cardinal kEleves = 1500;
constexpr Cardinal kDevoirs = 50000;
constexpr Cardinal kNotes = 1000000;
constexpr double kDebut = 45000;

// Assignment d (1-based) is dated kDebut + d % 300.
double DateDevoir(Cardinal ADevoir) { return kDebut + ADevoir % 300; }

const std::vector<TypeNoteDEleve>& Notes() {
  static const std::vector<TypeNoteDEleve> r = [] {
    std::vector<TypeNoteDEleve> v;
    v.reserve(kNotes);
    // Each assignment marks 20 consecutive students: no (assignment, student) twice.
    for (Cardinal d = 1; d <= kDevoirs; ++d)
      for (Cardinal k = 0; k < kNotes / kDevoirs; ++k) {
        TypeNoteDEleve n;
        n.NumeroDevoir = d;
        n.NumeroEleve = 1 + (d * 7 + k) % kEleves;
        n.Note = static_cast<core::Word>((d + k) % 20 * 256);
        v.push_back(n);
      }
    std::shuffle(v.begin(), v.end(), std::mt19937(3));
    return v;
  }();
  return r;
}

size_t Tas() { return mallinfo2().uordblks; }

TXiDevoir* Devoirs() {
  static TXiDevoir* t = [] {
    auto* x = new TXiDevoir(nullptr);
    for (Cardinal d = 1; d <= kDevoirs; ++d) {
      TypeDevoir r;
      x->InitialiserArticle(r);
      r.Ident = x->GetIdentValide();
      r.NumeroService = 1;
      r.DateDevoir = DateDevoir(d);
      x->CreerArticle(r);
    }
    return x;
  }();
  return t;
}

void Charger(TXiNoteDEleve& ATable) {
  for (TypeNoteDEleve n : Notes()) {
    n.Ident = ATable.GetIdentValide();
    ATable.CreerArticle(n);
  }
  benchmark::DoNotOptimize(ATable.NumerosArticlesDEleveNumero(1).size());  // pending rows sorted in
}

void ChargementTable(benchmark::State& s) {
  Notes();
  Devoirs();
  double octets = 0;
  for (auto _ : s) {
    const size_t avant = Tas();
    TXiNoteDEleve t(Devoirs(), nullptr);
    Charger(t);
    octets = static_cast<double>(Tas() - avant) / kNotes;
  }
  s.counters["octets_par_note"] = octets;
  s.counters["taille_ligne"] = sizeof(TypeNoteDEleve);
  s.SetItemsProcessed(static_cast<int64_t>(s.iterations()) * kNotes);
}

using TMultimap = std::multimap<Cardinal, Cardinal>;

void ChargementMultimaps(benchmark::State& s) {
  Notes();
  double octets = 0;
  for (auto _ : s) {
    const size_t avant = Tas();
    std::vector<TypeNoteDEleve> lignes;
    lignes.reserve(kNotes);
    TMultimap parEleve, parDevoir;
    Cardinal numero = 0;
    for (const TypeNoteDEleve& n : Notes()) {
      lignes.push_back(n);
      ++numero;
      parEleve.emplace(n.NumeroEleve, numero);
      parDevoir.emplace(n.NumeroDevoir, numero);
    }
    octets = static_cast<double>(Tas() - avant) / kNotes;
    benchmark::DoNotOptimize(parEleve.size() + parDevoir.size());
  }
  s.counters["octets_par_note"] = octets;
  s.SetItemsProcessed(static_cast<int64_t>(s.iterations()) * kNotes);
}

TXiNoteDEleve* Table() {
  static TXiNoteDEleve* t = [] {
    auto* x = new TXiNoteDEleve(Devoirs(), nullptr);
    Charger(*x);
    return x;
  }();
  return t;
}

struct TMultimaps {
  std::vector<TypeNoteDEleve> Lignes{TypeNoteDEleve{}};  // numbered from 1
  TMultimap ParEleve, ParDevoir;
};
const TMultimaps& Multimaps() {
  static const TMultimaps* m = [] {
    auto* x = new TMultimaps;
    for (const TypeNoteDEleve& n : Notes()) {
      const auto numero = static_cast<Cardinal>(x->Lignes.size());
      x->Lignes.push_back(n);
      x->ParEleve.emplace(n.NumeroEleve, numero);
      x->ParDevoir.emplace(n.NumeroDevoir, numero);
    }
    return x;
  }();
  return *m;
}

void NotesDEleveTable(benchmark::State& s) {
  TXiNoteDEleve* t = Table();
  size_t n = 0;
  for (auto _ : s)
    for (Cardinal e = 1; e <= kEleves; ++e) n += t->NumerosArticlesDEleveNumero(e).size();
  benchmark::DoNotOptimize(n);
}

void NotesDEleveMultimap(benchmark::State& s) {
  const TMultimaps& m = Multimaps();
  size_t n = 0;
  for (auto _ : s)
    for (Cardinal e = 1; e <= kEleves; ++e) {
      TCardinalDynArray r;
      const auto [debut, fin] = m.ParEleve.equal_range(e);
      for (auto it = debut; it != fin; ++it) r.push_back(it->second);
      n += r.size();
    }
  benchmark::DoNotOptimize(n);
}

void NotesEntreLesDatesTable(benchmark::State& s) {
  TXiNoteDEleve* t = Table();
  size_t n = 0;
  for (auto _ : s)
    for (Cardinal e = 1; e <= kEleves; ++e) n += t->ListeNotesDEleveDeLeleveEntreLesDates(e, kDebut + 90, kDebut + 180).size();
  s.counters["trouves"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
}

void NotesEntreLesDatesMultimap(benchmark::State& s) {
  const TMultimaps& m = Multimaps();
  TXiDevoir* devoirs = Devoirs();
  size_t n = 0;
  for (auto _ : s)
    for (Cardinal e = 1; e <= kEleves; ++e) {
      TCardinalDynArray r;
      const auto [debut, fin] = m.ParEleve.equal_range(e);
      for (auto it = debut; it != fin; ++it) {
        const TypeDevoir* d = devoirs->Lire(m.Lignes[it->second].NumeroDevoir);
        if (d && d->DateDevoir >= kDebut + 90 && d->DateDevoir <= kDebut + 180) r.push_back(it->second);
      }
      n += r.size();
    }
  s.counters["trouves"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgIterations);
}

void ElevesDeDevoirTable(benchmark::State& s) {
  TXiNoteDEleve* t = Table();
  size_t n = 0;
  for (auto _ : s)
    for (Cardinal d = 1; d <= kDevoirs; ++d) n += t->NumerosElevesDeDevoirNumero(d).size();
  benchmark::DoNotOptimize(n);
}

void ElevesDeDevoirMultimap(benchmark::State& s) {
  const TMultimaps& m = Multimaps();
  size_t n = 0;
  for (auto _ : s)
    for (Cardinal d = 1; d <= kDevoirs; ++d) {
      TCardinalDynArray r;
      const auto [debut, fin] = m.ParDevoir.equal_range(d);
      for (auto it = debut; it != fin; ++it) r.push_back(m.Lignes[it->second].NumeroEleve);
      n += r.size();
    }
  benchmark::DoNotOptimize(n);
}

BENCHMARK(ChargementTable)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ChargementMultimaps)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(NotesDEleveTable)->Unit(benchmark::kMillisecond);
BENCHMARK(NotesDEleveMultimap)->Unit(benchmark::kMillisecond);
BENCHMARK(NotesEntreLesDatesTable)->Unit(benchmark::kMillisecond);
BENCHMARK(NotesEntreLesDatesMultimap)->Unit(benchmark::kMillisecond);
BENCHMARK(ElevesDeDevoirTable)->Unit(benchmark::kMillisecond);
BENCHMARK(ElevesDeDevoirMultimap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
