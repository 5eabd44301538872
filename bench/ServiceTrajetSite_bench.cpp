// The travel-time service filling the table for 30 sites (870 ordered
// pairs) from empty, beside CreerCS of the same rows by hand. The rows are
// removed, untimed, before each run; each run's table is checked after it.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <utility>

#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Site.h"
#include "model/shared/TableQdr_TrajetSite.h"
#include "objectdb/BaseJouet_test.h"
#include "services/shared/ImplServiceQdr_TrajetSite.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace sh = model::shared;
namespace ss = services::shared;

constexpr int kSites = 30;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    ss::essai::Persister(Net, Base.get(), Base->XiSite(), u"Site");
    ss::essai::Persister(Net, Base.get(), Base->XiTrajetSite(), u"TrajetSite");
    for (int i = 0; i < kSites; ++i) {
      sh::TypeSite s;
      Base->XiSite()->InitialiserArticle(s);
      s.Nom = u"SITE" + core::String(1, char16_t(u'A' + i / 26)) + char16_t(u'A' + i % 26);
      Base->XiSite()->CreerCS(s);
    }
    Trajets = ss::CreerService<ss::TServiceTrajetSite>(&Liste, Base.get(), &Net).Get();
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  void Vider() {
    for (const Cardinal n : Base->XiTrajetSite()->NumerosArticles()) Base->XiTrajetSite()->DetruireCS(n);
  }
  // Every ordered pair of distinct sites once, at zero.
  bool Complet() const {
    std::set<std::pair<Cardinal, Cardinal>> paires;
    for (const Cardinal n : Base->XiTrajetSite()->NumerosArticles()) {
      const auto& t = Base->XiTrajetSite()->Get(n);
      if (t.NumeroSiteA == t.NumeroSiteB || t.DureeTrajet.FValeur != 0) return false;
      paires.emplace(t.NumeroSiteA, t.NumeroSiteB);
    }
    return paires.size() == kSites * (kSites - 1) && Base->XiTrajetSite()->NombreArticles() == paires.size();
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  ss::TServiceTrajetSite* Trajets = nullptr;
};

template <class F>
void Mesurer(benchmark::State& AEtat, F&& ARemplir) {
  TJeu jeu;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    jeu.Vider();
    AEtat.ResumeTiming();
    ARemplir(jeu);
    AEtat.PauseTiming();
    if (!jeu.Complet()) AEtat.SkipWithError("a pair is missing, repeated or not at zero");
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kSites * (kSites - 1));
}

void BM_CreerDesSitesExistants_Service(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu) { AJeu.Trajets->CreerDesSitesExistants(); });
}
BENCHMARK(BM_CreerDesSitesExistants_Service)->Unit(benchmark::kMillisecond);

void BM_CreerDesSitesExistants_Manuel(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu) {
    auto& sites = *AJeu.Base->XiSite();
    auto& trajets = *AJeu.Base->XiTrajetSite();
    for (const Cardinal a : sites.NumerosArticles())
      for (const Cardinal b : sites.NumerosArticles()) {
        if (a == b) continue;
        sh::TypeTrajetSite t;
        trajets.InitialiserArticle(t);
        t.NumeroSiteA = a;
        t.NumeroSiteB = b;
        trajets.CreerCS(t);
      }
  });
}
BENCHMARK(BM_CreerDesSitesExistants_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
