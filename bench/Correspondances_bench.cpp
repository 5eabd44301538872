// The timetable correspondences' lookup by kind and Ident and the
// meta-subject correspondences' search by normalised label, each over
// 100 000 rows, beside a std::multimap over the same keys answering the
// same thing (the same numbers, the same copied row): one random key of a
// fixed draw per iteration.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/queries/BaseXiVlq.h"

namespace {

using core::Cardinal;
using core::String;
using objectdb::TCardinalDynArray;
namespace as = model::assessment;
using Genre = as::TypeCorrespondanceRessourceZkT;

constexpr Cardinal kRangees = 100000;
// Two rows per kind and ident.
constexpr Cardinal kIdentsParGenre = kRangees / 8;
constexpr size_t kTirages = 4096;

String Texte(const char* APrefixe, Cardinal ANumero) {
  const std::string s = APrefixe + std::to_string(ANumero);
  return String(s.begin(), s.end());
}

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  std::multimap<std::pair<Genre, Cardinal>, Cardinal> ParGenreEtIdent;
  std::multimap<String, as::TypeCorrespondanceMetaMatiere> ParLibelle;
  std::vector<std::pair<Genre, Cardinal>> Cles;
  std::vector<String> Libelles;

  TJeu() {
    auto& edt = *Base->XiCorrespondance();
    auto& metas = *Base->XiCorrespondanceMetaMatiere();
    for (Cardinal i = 0; i < kRangees; ++i) {
      as::TypeCorrespondance c;
      edt.InitialiserArticle(c);
      c.Ident = edt.GetIdentValide();
      c.Genre = static_cast<Genre>(i % 4);
      c.IdentVLQ = 1 + (i / 4) % kIdentsParGenre;
      c.Libelle1ZkT = Texte("RES ", i);
      const Cardinal n = edt.CreerArticle(c);
      ParGenreEtIdent.emplace(std::pair{c.Genre, c.IdentVLQ}, n);

      as::TypeCorrespondanceMetaMatiere m;
      metas.InitialiserArticle(m);
      m.Ident = metas.GetIdentValide();
      m.LibelleMatiere = Texte("SUJET ", i);
      m.LibelleCourtMeta = Texte("META ", i % 500);
      m.LibelleLongMeta = Texte("FAMILLE DE SUJETS ", i % 500);
      metas.CreerArticle(m);
      ParLibelle.emplace(m.LibelleMatiere.VersChaine(), m);
    }
    std::mt19937 alea(20261231);
    for (size_t k = 0; k < kTirages; ++k) {
      Cles.emplace_back(static_cast<Genre>(alea() % 4), 1 + alea() % kIdentsParGenre);
      Libelles.push_back(Texte(k % 8 ? "SUJET " : "Sujet ", alea() % kRangees));  // one in eight in another case
    }
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_GenreEtIdentTable(benchmark::State& state) {
  TJeu& j = Jeu();
  auto& edt = *j.Base->XiCorrespondance();
  size_t k = 0;
  for (auto _ : state) {
    const auto& [g, ident] = j.Cles[k++ % kTirages];
    TCardinalDynArray r = edt.NumerosArticlesDuGenreEtDIdentVLQ(g, ident);
    benchmark::DoNotOptimize(r.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenreEtIdentTable);

void BM_GenreEtIdentMultimap(benchmark::State& state) {
  TJeu& j = Jeu();
  size_t k = 0;
  for (auto _ : state) {
    const auto [debut, fin] = j.ParGenreEtIdent.equal_range(j.Cles[k++ % kTirages]);
    TCardinalDynArray r;
    for (auto i = debut; i != fin; ++i) r.push_back(i->second);
    benchmark::DoNotOptimize(r.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenreEtIdentMultimap);

void BM_LibelleNormaliseTable(benchmark::State& state) {
  TJeu& j = Jeu();
  auto& metas = *j.Base->XiCorrespondanceMetaMatiere();
  size_t k = 0;
  for (auto _ : state) {
    as::TypeCorrespondanceMetaMatiere r;
    benchmark::DoNotOptimize(metas.RechercheCorrespondanceDuLibelleMatiere(j.Libelles[k++ % kTirages], r));
    benchmark::DoNotOptimize(&r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibelleNormaliseTable);

// The same normalisation and cut to 30 units, then the exact key: the
// multimap orders code units, so a label in another case is not found
// (the table finds it; the map does less).
void BM_LibelleNormaliseMultimap(benchmark::State& state) {
  TJeu& j = Jeu();
  size_t k = 0;
  for (auto _ : state) {
    as::TypeCorrespondanceMetaMatiere r;
    r.LibelleMatiere =
        as::TypeChaineCourte30(as::TXiCorrespondanceMetaMatiere::NormaliserLibelleMatiere(j.Libelles[k++ % kTirages]));
    const auto i = j.ParLibelle.find(r.LibelleMatiere.VersChaine());
    if (i != j.ParLibelle.end()) r = i->second;
    benchmark::DoNotOptimize(&r);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LibelleNormaliseMultimap);

}  // namespace

BENCHMARK_MAIN();
