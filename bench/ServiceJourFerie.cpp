// Bringing 200 holidays inside the school year through the holidays'
// service (50 before the year, deleted; 50 across its first date; 50 inside;
// 50 across its last date), beside the same reads, deletions and changes
// written by hand on the table; and 1 000 changes of the absence settings
// through their service beside the same 1 000 calls of the set's setter.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/product/ImplServiceVlq_JourFerie.h"
#include "services/product/ImplServiceVlq_ParametresAbsence.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;

constexpr double kPremiere = 40787, kDerniere = 41095;  // 1 September 2011, 5 July 2012
constexpr int kParQuart = 50, kAppels = 1'000;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    services::shared::essai::Persister(Net, Base.get(), Base->XiJourFerie(), u"JourFerie");
    Feries = services::shared::CreerService<services::product::TServiceJourFerie>(&Liste, Base.get(), &Net).Get();
    Absences =
        services::shared::CreerService<services::product::TServiceParametresAbsence>(&Liste, Base.get(), &Net).Get();
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(kPremiere, kDerniere, true);
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  void Remplir() {
    auto& t = *Base->XiJourFerie();
    const double debuts[] = {kPremiere - 300, kPremiere - 200, kPremiere + 10, kDerniere - 100};
    for (int q = 0; q < 4; ++q)
      for (int i = 0; i < kParQuart; ++i) {
        as::TypeJourFerie j;
        j.Ident = t.GetIdentValide();
        j.DateDebut = debuts[q] + i;
        j.DateFin = q == 1 ? kPremiere + 5 + i * 0.01 : q == 3 ? kDerniere + 5 + i * 0.01 : j.DateDebut + 0.5;
        t.CreerArticle(j);
      }
  }
  // Every holiday inside the year, and as many as expected.
  bool Juste() const {
    auto& t = *Base->XiJourFerie();
    if (t.NombreArticles() != 3 * kParQuart) return false;
    for (const Cardinal n : t.NumerosArticles()) {
      const as::TypeJourFerie j = t.Get(n);
      if (j.DateDebut < kPremiere || j.DateFin > kDerniere) return false;
    }
    return true;
  }
  void Vider() {
    auto& t = *Base->XiJourFerie();
    for (const Cardinal n : t.NumerosArticles()) t.DetruireArticle(n);
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  services::product::TServiceJourFerie* Feries = nullptr;
  services::product::TServiceParametresAbsence* Absences = nullptr;
};

void BM_VerifierPourAnnee_Service(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    jeu.Remplir();
    AEtat.ResumeTiming();
    jeu.Feries->VerifierPourAnnee();
    AEtat.PauseTiming();
    if (!jeu.Juste()) AEtat.SkipWithError("a holiday outside the year");
    jeu.Vider();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_VerifierPourAnnee_Service)->Unit(benchmark::kMicrosecond);

void BM_VerifierPourAnnee_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& t = *jeu.Base->XiJourFerie();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    jeu.Remplir();
    AEtat.ResumeTiming();
    for (const Cardinal n : t.NumerosArticles()) {
      as::TypeJourFerie j = t.Get(n);
      if (j.DateFin < kPremiere || j.DateDebut > kDerniere) {
        t.DetruireCS(n);
        continue;
      }
      if (j.DateDebut < kPremiere) j.DateDebut = kPremiere;
      if (j.DateFin > kDerniere) j.DateFin = kDerniere;
      t.ModifierCS(n, j);
    }
    AEtat.PauseTiming();
    if (!jeu.Juste()) AEtat.SkipWithError("a holiday outside the year");
    jeu.Vider();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_VerifierPourAnnee_Manuel)->Unit(benchmark::kMicrosecond);

void BM_ParametresAbsence_Service(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    for (int i = 1; i <= kAppels; ++i) jeu.Absences->ModifierDureeRetardDefaut(static_cast<Cardinal>(i));
    if (jeu.Base->ParametresAbsence()->DureeRetardDefaut() != kAppels) AEtat.SkipWithError("the last value is not kept");
  }
}
BENCHMARK(BM_ParametresAbsence_Service)->Unit(benchmark::kMicrosecond);

void BM_ParametresAbsence_Setter(benchmark::State& AEtat) {
  TJeu jeu;
  model::params::TParametresAbsence& a = *jeu.Base->ParametresAbsence();
  for (auto _ : AEtat) {
    for (int i = 1; i <= kAppels; ++i) a.SetDureeRetardDefaut(static_cast<Cardinal>(i));
    if (a.DureeRetardDefaut() != kAppels) AEtat.SkipWithError("the last value is not kept");
  }
}
BENCHMARK(BM_ParametresAbsence_Setter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
