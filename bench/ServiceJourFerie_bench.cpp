// Bringing 200 holidays inside the school year through the holidays'
// service (50 before the year and 50 after it, deleted; 98 inside; one
// across its first date and one across its last), beside the same reads,
// deletions and changes written by hand on the table; and 1 000 changes of
// the absence settings through their service beside the same 1 000 calls
// of the set's setter. The table keeps start and end dates unique, so only
// one holiday can be brought to each bound.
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
#include "services/shared/FormesOperations.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;

constexpr double kPremiere = 40787, kDerniere = 41095;  // 1 September 2011, 5 July 2012
constexpr int kHors = 50, kDedans = 98, kAppels = 1'000;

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
    const auto ferie = [&](double ADebut, double AFin) {
      as::TypeJourFerie j;
      j.Ident = t.GetIdentValide();
      j.DateDebut = ADebut;
      j.DateFin = AFin;
      t.CreerArticle(j);
    };
    for (int i = 0; i < kHors; ++i) ferie(kPremiere - 300 + i, kPremiere - 300 + i + 0.5);
    ferie(kPremiere - 3, kPremiere + 2);
    for (int i = 0; i < kDedans; ++i) ferie(kPremiere + 10 + i, kPremiere + 10 + i + 0.5);
    ferie(kDerniere - 3, kDerniere + 4);
    for (int i = 0; i < kHors; ++i) ferie(kDerniere + 10 + i, kDerniere + 10 + i + 0.5);
  }
  bool Rempli() const {
    return Base->XiJourFerie()->NombreArticles() == static_cast<Cardinal>(2 * kHors + kDedans + 2);
  }
  // Every holiday inside the year, as many as expected, the two across a
  // bound brought to it.
  bool Juste() const {
    auto& t = *Base->XiJourFerie();
    if (t.NombreArticles() != static_cast<Cardinal>(kDedans + 2)) return false;
    int bornes = 0;
    for (const Cardinal n : t.NumerosArticles()) {
      const as::TypeJourFerie j = t.Get(n);
      if (j.DateDebut < kPremiere || j.DateFin > kDerniere) return false;
      bornes += (j.DateDebut == kPremiere) + (j.DateFin == kDerniere);
    }
    return bornes == 2;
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

// Times AVerifier over a fresh set each iteration, the set checked whole
// before and the result checked after, both untimed.
template <class F>
void Mesurer(benchmark::State& AEtat, TJeu& AJeu, F&& AVerifier) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    AJeu.Remplir();
    if (!AJeu.Rempli()) {
      AEtat.SkipWithError("the set of holidays was not made whole");
      break;
    }
    AEtat.ResumeTiming();
    AVerifier();
    AEtat.PauseTiming();
    if (!AJeu.Juste()) {
      AEtat.SkipWithError("a holiday outside the year, or one too many or too few");
      break;
    }
    AJeu.Vider();
    AEtat.ResumeTiming();
  }
}

void BM_VerifierPourAnnee_Service(benchmark::State& AEtat) {
  TJeu jeu;
  Mesurer(AEtat, jeu, [&] { core::LeverSiErreur(jeu.Feries->VerifierPourAnnee()); });
}
BENCHMARK(BM_VerifierPourAnnee_Service)->Unit(benchmark::kMicrosecond);

void BM_VerifierPourAnnee_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& t = *jeu.Base->XiJourFerie();
  Mesurer(AEtat, jeu, [&] {
    // In one transaction, as the service keeps the year's check whole.
    services::shared::TGardeTransaction garde(jeu.Base->CreerTransaction(false));
    for (const Cardinal n : t.NumerosArticles()) {
      as::TypeJourFerie j = t.Get(n);
      if (j.DateFin < kPremiere || j.DateDebut > kDerniere) {
        t.DetruireCS(n);
        continue;
      }
      // One write per bound moved, as the service makes.
      if (j.DateDebut < kPremiere) {
        j.DateDebut = kPremiere;
        t.ModifierCS(n, j);
      }
      if (j.DateFin > kDerniere) {
        j.DateFin = kDerniere;
        t.ModifierCS(n, j);
      }
    }
    garde.Commit();
  });
}
BENCHMARK(BM_VerifierPourAnnee_Manuel)->Unit(benchmark::kMicrosecond);

void BM_ParametresAbsence_Service(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    for (int i = 1; i <= kAppels; ++i) jeu.Absences->ModifierDureeRetardDefaut(static_cast<Cardinal>(i));
    if (jeu.Base->ParametresAbsence()->DureeRetardDefaut() != kAppels) {
      AEtat.SkipWithError("the last value is not kept");
      break;
    }
  }
}
BENCHMARK(BM_ParametresAbsence_Service)->Unit(benchmark::kMicrosecond);

void BM_ParametresAbsence_Setter(benchmark::State& AEtat) {
  TJeu jeu;
  model::params::TParametresAbsence& a = *jeu.Base->ParametresAbsence();
  for (auto _ : AEtat) {
    for (int i = 1; i <= kAppels; ++i) a.SetDureeRetardDefaut(static_cast<Cardinal>(i));
    if (a.DureeRetardDefaut() != kAppels) {
      AEtat.SkipWithError("the last value is not kept");
      break;
    }
  }
}
BENCHMARK(BM_ParametresAbsence_Setter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
