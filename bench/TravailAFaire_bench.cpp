// Homework items: 20 000 diary entries carrying 200 000 items (ten each on
// average, due over the school year), the items of each entry by due date
// (NumerosArticlesDeCahierDeTexteNumero) and the items due within each week
// of the year (the business objects' GetListeArticlesSurDates), beside
// std::multimaps keyed by (entry, date, label) and by date answering the
// same questions.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "business/people/VlqTravailAFaire.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "platform/Texte.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace sl = model::schoollife;

constexpr Cardinal kEntrees = 20'000;
constexpr Cardinal kTravaux = 200'000;
constexpr TDateTime kPremierJour = 46'265;  // a Monday
constexpr int kSemaines = 40;

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  std::multimap<std::tuple<Cardinal, TDateTime, String>, Cardinal> ParCahier;
  std::multimap<TDateTime, Cardinal> ParDate;
  std::vector<Cardinal> Cahiers;
  TJeu() {
    std::mt19937_64 alea(131);
    auto* cahiers = Base->XiCahierDeTexte();
    for (Cardinal e = 0; e < kEntrees; ++e) {
      sl::TypeCahierDeTexte c;
      c.Ident = cahiers->GetIdentValide();
      c.NumeroCours = 1 + e % 2000;
      c.Domaine.Inclure(1 + static_cast<int>(e % kSemaines));
      Cahiers.push_back(cahiers->CreerArticle(c));
    }
    auto* travaux = Base->XiTravailAFaire();
    const char16_t* libelles[] = {u"Exercices", u"Le\u00E7on du jour", u"Chapitre", u"R\u00E9daction", u"Fiche"};
    for (Cardinal t = 0; t < kTravaux; ++t) {
      sl::TypeTravailAFaire r;
      r.Ident = travaux->GetIdentValide();
      r.NumeroCahierDeTexte = Cahiers[alea() % kEntrees];
      r.Date = kPremierJour + static_cast<TDateTime>(alea() % (7 * kSemaines));
      r.Libelle = String(libelles[alea() % 5]) + u" " + platform::U16(std::to_string(t % 97));
      r.GenreTAF = static_cast<sl::TypeGenreTravailAFaire>(1 + alea() % 2);
      const Cardinal n = travaux->CreerArticle(r);
      if (n == 0) continue;  // one text twice on one day of one entry
      ParCahier.emplace(std::make_tuple(r.NumeroCahierDeTexte, r.Date, r.Libelle), n);
      ParDate.emplace(r.Date, n);
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_TravauxDeChaqueCahier_Table(benchmark::State& AState) {
  TJeu& j = Jeu();
  auto* travaux = j.Base->XiTravailAFaire();
  for (auto _ : AState) {
    size_t total = 0;
    for (const Cardinal c : j.Cahiers) total += travaux->NumerosArticlesDeCahierDeTexteNumero(c).size();
    benchmark::DoNotOptimize(total);
  }
  AState.SetItemsProcessed(AState.iterations() * kEntrees);
  AState.counters["travaux"] = static_cast<double>(travaux->NombreArticles());
}
BENCHMARK(BM_TravauxDeChaqueCahier_Table)->Unit(benchmark::kMillisecond);

void BM_TravauxDeChaqueCahier_Multimap(benchmark::State& AState) {
  TJeu& j = Jeu();
  for (auto _ : AState) {
    size_t total = 0;
    for (const Cardinal c : j.Cahiers) {
      std::vector<Cardinal> r;
      for (auto it = j.ParCahier.lower_bound(std::make_tuple(c, TDateTime{-1e9}, String()));
           it != j.ParCahier.end() && std::get<0>(it->first) == c; ++it)
        r.push_back(it->second);
      total += r.size();
    }
    benchmark::DoNotOptimize(total);
  }
  AState.SetItemsProcessed(AState.iterations() * kEntrees);
}
BENCHMARK(BM_TravauxDeChaqueCahier_Multimap)->Unit(benchmark::kMillisecond);

void BM_TravauxDeChaqueSemaine_Objets(benchmark::State& AState) {
  Jeu();
  for (auto _ : AState) {
    size_t total = 0;
    for (int s = 0; s < kSemaines; ++s) {
      const TDateTime lundi = kPremierJour + 7 * s;
      total += business::people::TTravailAFaire::GetListeArticlesSurDates(lundi, lundi + 6).size();
    }
    benchmark::DoNotOptimize(total);
  }
  AState.SetItemsProcessed(AState.iterations() * kSemaines);
}
BENCHMARK(BM_TravauxDeChaqueSemaine_Objets)->Unit(benchmark::kMillisecond);

void BM_TravauxDeChaqueSemaine_Multimap(benchmark::State& AState) {
  TJeu& j = Jeu();
  for (auto _ : AState) {
    size_t total = 0;
    for (int s = 0; s < kSemaines; ++s) {
      const TDateTime lundi = kPremierJour + 7 * s;
      std::vector<Cardinal> r;
      for (auto it = j.ParDate.lower_bound(lundi); it != j.ParDate.end() && it->first <= lundi + 6; ++it)
        r.push_back(it->second);
      total += r.size();
    }
    benchmark::DoNotOptimize(total);
  }
  AState.SetItemsProcessed(AState.iterations() * kSemaines);
}
BENCHMARK(BM_TravauxDeChaqueSemaine_Multimap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
