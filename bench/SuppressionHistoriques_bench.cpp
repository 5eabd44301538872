// Deleting 10 000 history rows, 1 000 fathers with 9 children each, through
// the history service's array deletion given the fathers (each father's
// children deleted first, each in its own nested transaction, then the
// purges, which find nothing to purge), beside DetruireCS of the same rows,
// children first, written by hand in one transaction.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/product/ImplServiceVlq_Historique.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
using core::TCardinalDynArray;
namespace as = model::assessment;

constexpr int kPeres = 1'000, kFils = 9;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    using services::shared::essai::Persister;
    Persister(Net, Base.get(), Base->XiHistorique(), u"Historique");
    Persister(Net, Base.get(), Base->XiClasse(), u"Classe");
    Persister(Net, Base.get(), Base->XiEleve(), u"Eleve");
    Persister(Net, Base.get(), Base->XiProfesseur(), u"Professeur");
    Persister(Net, Base.get(), Base->XiMetaMatiere(), u"MetaMatiere");
    Persister(Net, Base.get(), Base->XiNiveau(), u"Niveau");
    Historiques =
        services::shared::CreerService<services::product::TServiceHistorique>(&Liste, Base.get(), &Net).Get();
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  Cardinal Ligne(bool AEstPere, Cardinal AIdentPere) {
    auto& t = *Base->XiHistorique();
    as::TypeHistorique r;
    t.InitialiserArticle(r);
    r.Ident = t.GetIdentValide();
    r.EstPere = AEstPere;
    r.IdentHistoriquePere = AIdentPere;
    return t.CreerArticle(r);
  }
  // The fathers, and into AFils their children, father by father.
  TCardinalDynArray Remplir(TCardinalDynArray& AFils) {
    TCardinalDynArray peres;
    AFils.clear();
    for (int p = 0; p < kPeres; ++p) {
      const Cardinal pere = Ligne(true, 0);
      peres.push_back(pere);
      const Cardinal ident = Base->XiHistorique()->Get(pere).Ident;
      for (int f = 0; f < kFils; ++f) AFils.push_back(Ligne(false, ident));
    }
    return peres;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  services::product::TServiceHistorique* Historiques = nullptr;
};

void BM_SupprimerHistoriques_Service(benchmark::State& AEtat) {
  TJeu jeu;
  TCardinalDynArray fils;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const TCardinalDynArray peres = jeu.Remplir(fils);
    AEtat.ResumeTiming();
    const core::TRef<core::IResultat> r =
        jeu.Historiques->SupprimerTableau(peres, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    AEtat.PauseTiming();
    if ((r && r->GetEstUneErreur()) || jeu.Base->XiHistorique()->NombreArticles() != 0)
      AEtat.SkipWithError("rows left after the deletion");
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_SupprimerHistoriques_Service)->Unit(benchmark::kMillisecond);

void BM_SupprimerHistoriques_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  TCardinalDynArray fils;
  auto& t = *jeu.Base->XiHistorique();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const TCardinalDynArray peres = jeu.Remplir(fils);
    AEtat.ResumeTiming();
    services::shared::TGardeTransaction garde(jeu.Base->CreerTransaction(false));
    for (const Cardinal n : fils) t.DetruireCS(n);
    for (const Cardinal n : peres) t.DetruireCS(n);
    garde.Commit();
    AEtat.PauseTiming();
    if (t.NombreArticles() != 0) AEtat.SkipWithError("rows left after the deletion");
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_SupprimerHistoriques_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
