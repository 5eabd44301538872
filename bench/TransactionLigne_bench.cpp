// One group membership created 1 000 times in the product base of the demo
// school (1 500 students, its stored base attached, so every change makes its
// command): by a plain CreerCS, by the same CreerCS in a transaction of its
// own, and by the membership service's Creer, which runs it in its
// transaction as the web server's calls do. A transaction should cost what
// its one table costs, not the whole base: the levels' counters show the
// tables it visited per row.
//
// Instructions per row: run under callgrind with
//   --collect-atstart=no --toggle-collect='*LigneDirecte*'
// (or LigneEnTransaction, LigneParService) and divide by the calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/InterfacesNetBase.h"
#include "formats/product/NetBaseVlq.h"
#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ServiceInvocable.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;
namespace sp = services::product;

constexpr Cardinal kLignes = 1'000;
// Dates no membership of the school ends on: the unique index never refuses.
constexpr core::TDateTime kDebut = 60000;

struct TJeu {
  TJeu() {
    demobase::TOptionsDemo o;
    o.Graine = 2027;
    o.NombreEleves = 1500;
    o.Date = demobase::DateDepuisTexte("2026-11-20");
    o.SecretsDeTest = true;
    Demo = demobase::GenererBaseDemo(o);
    auto& b = Demo->Xi();
    b.SetListeProxies(&Liste);
    Membres = services::shared::CreerService<sp::TServiceRelationGroupeEleve>(&Liste, &b, &Demo->Net()).Get();
    for (const Cardinal e : b.XiEleve()->NumerosArticles())
      Eleves.push_back(e);
    for (const Cardinal g : b.XiGroupe()->NumerosArticles())
      if (!b.XiGroupe()->EstLArticleVide(g)) Groupe = g;
  }
  ~TJeu() {
    Liste.Vider();
    Demo->Xi().SetListeProxies(nullptr);
  }
  as::TXiRelationGroupeEleve& Table() const { return *Demo->Xi().XiRelationGroupeEleve(); }
  Cardinal Eleve(Cardinal i) const { return Eleves[i % Eleves.size()]; }
  core::TDateTime Fin(Cardinal i) const { return kDebut + i; }

  std::unique_ptr<demobase::TBaseDemo> Demo;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  sp::TServiceRelationGroupeEleve* Membres = nullptr;
  std::vector<Cardinal> Eleves;
  Cardinal Groupe = 0;
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

[[gnu::noinline]] Cardinal LigneDirecte(TJeu& AJeu, Cardinal i) {
  as::TypeRelationGroupeEleve r;
  AJeu.Table().InitialiserArticle(r);
  r.NumeroGroupe = AJeu.Groupe;
  r.NumeroEleve = AJeu.Eleve(i);
  r.DateDebut = kDebut;
  r.DateFin = AJeu.Fin(i);
  return AJeu.Table().CreerCS(r);
}

[[gnu::noinline]] Cardinal LigneEnTransaction(TJeu& AJeu, Cardinal i) {
  services::shared::TGardeTransaction garde(AJeu.Demo->Xi().CreerTransaction(false));
  const Cardinal n = LigneDirecte(AJeu, i);
  garde.Commit();
  return n;
}

[[gnu::noinline]] Cardinal LigneParService(TJeu& AJeu, Cardinal i) {
  Cardinal n = 0;
  core::LeverSiErreur(AJeu.Membres->Creer(AJeu.Groupe, AJeu.Eleve(i), kDebut, AJeu.Fin(i), n));
  return n;
}

template <class F>
void Mesurer(benchmark::State& AEtat, F&& ACreer) {
  TJeu& jeu = Jeu();
  if (jeu.Eleves.size() < 1000 || jeu.Groupe == 0) {
    AEtat.SkipWithError("set-up: the demo school has no students or no group");
    return;
  }
  const objectdb::TNiveauxTransactionBase& niveaux = jeu.Demo->Xi().NiveauxTransaction();
  const uint64_t entreesAvant = niveaux.TablesEntrees(), termineesAvant = niveaux.TablesTerminees();
  const Cardinal avant = jeu.Table().NombreArticles();
  std::vector<Cardinal> crees(kLignes);
  uint64_t tours = 0;
  for (auto _ : AEtat) {
    for (Cardinal i = 0; i < kLignes; ++i) crees[i] = ACreer(jeu, i);
    AEtat.PauseTiming();
    ++tours;
    const bool complet = jeu.Table().NombreArticles() == avant + kLignes;
    for (const Cardinal n : crees)
      if (n != 0) jeu.Table().DetruireCS(n);
    if (!complet) {
      AEtat.SkipWithError("a row is missing");
      break;
    }
    AEtat.ResumeTiming();
  }
  const double appels = static_cast<double>(tours) * kLignes;
  if (appels == 0) return;
  // Deletions run outside any transaction and enter no level.
  AEtat.counters["tables_entrees"] = static_cast<double>(niveaux.TablesEntrees() - entreesAvant) / appels;
  AEtat.counters["tables_terminees"] = static_cast<double>(niveaux.TablesTerminees() - termineesAvant) / appels;
  AEtat.counters["tables_base"] = jeu.Demo->Xi().NombreTables();
  AEtat.SetItemsProcessed(static_cast<int64_t>(appels));
}

void BM_CreerCS_Direct(benchmark::State& AEtat) { Mesurer(AEtat, LigneDirecte); }
BENCHMARK(BM_CreerCS_Direct)->Unit(benchmark::kMicrosecond);

void BM_CreerCS_EnTransaction(benchmark::State& AEtat) { Mesurer(AEtat, LigneEnTransaction); }
BENCHMARK(BM_CreerCS_EnTransaction)->Unit(benchmark::kMicrosecond);

void BM_Creer_ParService(benchmark::State& AEtat) { Mesurer(AEtat, LigneParService); }
BENCHMARK(BM_Creer_ParService)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
