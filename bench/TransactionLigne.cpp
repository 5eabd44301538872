// One row created in the product base (every table of it, the lateness one
// written to the base's file) 1 000 times: by a plain CreerCS, and by the
// same CreerCS in a transaction of its own, as a service's transactional
// creation runs it. The transaction should cost what its one table costs,
// not the whole base: the levels' counters check it visits that table only.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace sl = model::schoollife;
namespace as = model::assessment;

constexpr Cardinal kEleves = 200, kLignes = 1'000;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    namespace e = services::shared::essai;
    e::Persister(Net, Base.get(), Base->XiRetard(), u"Retard");
    e::Persister(Net, Base.get(), Base->XiEleve(), u"Eleve");
    for (Cardinal i = 0; i < kEleves; ++i) {
      as::TypeEleve x;
      Base->XiEleve()->InitialiserArticle(x);
      x.Ident = Base->XiEleve()->GetIdentValide();
      x.Nom = u"ELEVE";
      for (const char c : std::to_string(i)) x.Nom += static_cast<char16_t>(c);
      Eleves.push_back(Base->XiEleve()->CreerArticle(x));
    }
  }
  ~TJeu() { Net.SetBaseXi(nullptr); }
  void Creer(Cardinal i) {
    sl::TypeRetard r;
    Base->XiRetard()->InitialiserArticle(r);
    r.NumeroEleve = Eleves[i % kEleves];
    r.Place = i / kEleves + 1;
    r.Duree = 5;
    if (Base->XiRetard()->CreerCS(r) == 0) std::abort();
  }
  void Vider() {
    for (const Cardinal n : Base->XiRetard()->NumerosArticles()) Base->XiRetard()->DetruireArticle(n);
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  core::TCardinalDynArray Eleves;
};

template <class F>
void Mesurer(benchmark::State& AEtat, F&& ACreer) {
  TJeu jeu;
  const objectdb::TNiveauxTransactionBase& niveaux = jeu.Base->NiveauxTransaction();
  const uint64_t entreesAvant = niveaux.TablesEntrees(), termineesAvant = niveaux.TablesTerminees();
  uint64_t tours = 0;
  for (auto _ : AEtat) {
    for (Cardinal i = 0; i < kLignes; ++i) ACreer(jeu, i);
    AEtat.PauseTiming();
    ++tours;
    if (jeu.Base->XiRetard()->NombreArticles() != kLignes) {
      AEtat.SkipWithError("a row is missing");
      break;
    }
    jeu.Vider();
    AEtat.ResumeTiming();
  }
  const double appels = static_cast<double>(tours) * kLignes;
  if (appels == 0) return;
  AEtat.counters["tables_entrees"] = static_cast<double>(niveaux.TablesEntrees() - entreesAvant) / appels;
  AEtat.counters["tables_terminees"] = static_cast<double>(niveaux.TablesTerminees() - termineesAvant) / appels;
  AEtat.counters["tables_base"] = jeu.Base->NombreTables();
  AEtat.SetItemsProcessed(static_cast<int64_t>(appels));
}

void BM_CreerCS_Direct(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, Cardinal i) { AJeu.Creer(i); });
}
BENCHMARK(BM_CreerCS_Direct)->Unit(benchmark::kMicrosecond);

void BM_CreerCS_EnTransaction(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, Cardinal i) {
    services::shared::TGardeTransaction garde(AJeu.Base->CreerTransaction(false));
    AJeu.Creer(i);
    garde.Commit();
  });
}
BENCHMARK(BM_CreerCS_EnTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
