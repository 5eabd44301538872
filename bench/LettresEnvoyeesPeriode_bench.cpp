// The sent letters of one kind of recipient over one month, among 100 000
// letters spread over the eight kinds and a school year, through the table's
// lookup, beside a std::multimap keyed by (kind, date) walked over the same
// window. Both answer the article numbers in ascending order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <utility>

#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "objectdb/BaseXi.h"

namespace {

namespace ms = model::shared;
using core::Cardinal;
using core::Integer;
using core::TDateTime;
using GIM = ms::TypeGenreIndividuMessage;

constexpr Cardinal kLettres = 100000;
constexpr TDateTime kRentree = 46265;  // the school year's first day
constexpr TDateTime kJoursAnnee = 310;
constexpr TDateTime kDebutMois = kRentree + 92;
constexpr TDateTime kFinMois = kDebutMois + 30;
constexpr GIM kGenre = GIM::GIM_Responsable;

class TBaseLettres : public objectdb::TBaseXi {
 public:
  TBaseLettres() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Fichiers = Ajouter(std::make_unique<ms::TXiFichierExterne>());
    Modeles = Ajouter(std::make_unique<ms::TXiLettreTypeQDR>(Fichiers));
    Lettres = Ajouter(std::make_unique<ms::TXiLettreEnvoyeeQDR>(Fichiers, Modeles));
  }
  ms::TXiFichierExterne* Fichiers = nullptr;
  ms::TXiLettreTypeQDR* Modeles = nullptr;
  ms::TXiLettreEnvoyeeQDR* Lettres = nullptr;
};

using TCle = std::pair<Integer, TDateTime>;

struct TLettres {
  TBaseLettres Base;
  std::multimap<TCle, Cardinal> Carte;
  TLettres() {
    ms::TypeFichierExterne f;
    f.Ident = Base.Fichiers->GetIdentValide();
    f.Genre = ms::kGenreFichierLettreEnvoyee;
    f.CheminRelatif = u"lettre.pdf";
    const Cardinal fichier = Base.Fichiers->CreerCS(f);
    std::mt19937 alea(82);
    std::uniform_int_distribution<Integer> genre(0, 7);
    std::uniform_real_distribution<TDateTime> date(kRentree, kRentree + kJoursAnnee);
    for (Cardinal i = 0; i < kLettres; ++i) {
      ms::TypeLettreEnvoyee l;
      l.Ident = Base.Lettres->GetIdentValide();
      l._GenreDestinataire = genre(alea);
      l.DateEnvoi = date(alea);
      l.NumeroFichierExterne = fichier;
      l.NomDestinataire = u"M. et Mme Martin";
      const Cardinal n = Base.Lettres->CreerCS(l);
      Carte.emplace(TCle{l._GenreDestinataire, l.DateEnvoi}, n);
    }
  }
  objectdb::TCardinalDynArray ParCarte() const {
    const Integer g = static_cast<Integer>(kGenre);
    objectdb::TCardinalDynArray r;
    const auto fin = Carte.upper_bound(TCle{g, kFinMois});
    for (auto it = Carte.lower_bound(TCle{g, kDebutMois}); it != fin; ++it) r.push_back(it->second);
    std::sort(r.begin(), r.end());
    return r;
  }
};

TLettres& Lettres() {
  static TLettres l;
  return l;
}

void BM_LettresDuMoisParTable(benchmark::State& state) {
  auto& l = Lettres();
  if (l.Base.Lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(kGenre, kDebutMois, kFinMois) != l.ParCarte())
    state.SkipWithError("answers differ");
  size_t n = 0;
  for (auto _ : state) {
    auto r = l.Base.Lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(kGenre, kDebutMois, kFinMois);
    n = r.size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["lettres"] = static_cast<double>(n);
}
BENCHMARK(BM_LettresDuMoisParTable)->Unit(benchmark::kMicrosecond);

void BM_LettresDuMoisParMultimap(benchmark::State& state) {
  auto& l = Lettres();
  size_t n = 0;
  for (auto _ : state) {
    auto r = l.ParCarte();
    n = r.size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["lettres"] = static_cast<double>(n);
}
BENCHMARK(BM_LettresDuMoisParMultimap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
