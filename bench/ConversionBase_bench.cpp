// The data conversions of a base read from files (ConvertirDonneesBase) over
// a generated school of 2 000 students being converted from a base stored
// at 10.0.0.0, through the local services, each step timed (its mean
// milliseconds as a counter); beside the service calls of the homework and
// login steps (30 and 31) made from a list prepared before the clock starts,
// the floor of those two steps, beside those two steps alone. Each run takes
// a fresh school.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include <functional>
#include <vector>

#include "basefiles/ConversionBase.h"
#include "bench/EcoleEnConversion.h"
#include "business/people/VlqCahierDeTexte.h"
#include "business/people/VlqCorrectionCahierDeTexte.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Coordonnees.h"

namespace {

const core::TypeVersion kVersion(10, 0, 0, 0);

struct TEcole : bench::TEcoleEnConversion {
  TEcole() : TEcoleEnConversion(2000) {}
};

void BM_ConvertirDonneesBase(benchmark::State& AEtat) {
  std::map<int, std::pair<std::string, double>> etapes;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto ecole = std::make_unique<TEcole>();
    AEtat.ResumeTiming();
    basefiles::ConvertirDonneesBase(kVersion, ecole->Base->Net(), [&](int N, const char* ANom, double S) {
      auto& e = etapes[N];
      e.first = ANom;
      e.second += S;
    });
    AEtat.PauseTiming();
    ecole.reset();
    AEtat.ResumeTiming();
  }
  // Mean milliseconds of each step that takes any.
  for (const auto& [n, e] : etapes)
    if (e.second * 1000 / static_cast<double>(AEtat.iterations()) >= 0.05)
      AEtat.counters[std::to_string(n) + "_" + e.first] = e.second * 1000 / static_cast<double>(AEtat.iterations());
}
BENCHMARK(BM_ConvertirDonneesBase)->Unit(benchmark::kMillisecond)->Iterations(5);

// Steps 30 and 31 alone, as ConvertirDonneesBase runs them, to set beside
// their prepared calls.
void BM_Etapes30Et31(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto ecole = std::make_unique<TEcole>();
    auto courante = std::make_unique<basefiles::TBaseCouranteConversion>(ecole->Base->Net());
    AEtat.ResumeTiming();
    business::people::CorrigerCahiersDeTexteApresChargement(kVersion);
    basefiles::ConvertirAuthentifiantsEtCoordonnees(kVersion);
    AEtat.PauseTiming();
    courante.reset();
    ecole.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_Etapes30Et31)->Unit(benchmark::kMillisecond)->Iterations(5);

// What steps 30 and 31 write on this school, found by reading the tables:
// each homework content wrapped in its page, then the unreferenced login
// and contact rows deleted one by one.
std::vector<std::function<void()>> AppelsPrepares(model::queries::TBaseXiVlq& ABase) {
  namespace mc = model::contracts;
  std::vector<std::function<void()>> r;
  auto* cahiers = ABase.XiCahierDeTexte();
  for (core::Cardinal n : cahiers->NumerosArticles())
    if (const auto* c = cahiers->Lire(n); c && !c->Contenu.empty()) {
      const core::String page = u"<html>\r\n<head></head><body>\r\n<div>" + c->Contenu + u"</div>\r\n</body></html>";
      r.push_back([n, page] { business::people::ModifierContenuCahierDeTexte(n, page); });
    }
  const auto* proxies = ABase.ListeProxies();
  for (core::Cardinal n : ABase.XiAuthentifiant()->NumerosArticles())
    if (!ABase.XiAuthentifiant()->ArticleEstReference(n))
      r.push_back([n, proxies] {
        mc::EnveloppeBooleenne<mc::IServiceAuthentifiant>(proxies, [n](mc::IServiceAuthentifiant& s) { return s.Supprimer(n); });
      });
  for (core::Cardinal n : ABase.XiCoordonnees()->NumerosArticles())
    if (!ABase.XiCoordonnees()->ArticleEstReference(n))
      r.push_back([n, proxies] {
        mc::EnveloppeBooleenne<mc::IServiceCoordonnees>(proxies, [n](mc::IServiceCoordonnees& s) { return s.Supprimer(n); });
      });
  return r;
}

[[gnu::noinline]] void Appeler(const std::vector<std::function<void()>>& AAppels) {
  for (const auto& a : AAppels) a();
}

void BM_Etapes30Et31_AppelsPrepares(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto ecole = std::make_unique<TEcole>();
    const auto appels = AppelsPrepares(ecole->Base->Xi());
    AEtat.counters["appels"] = static_cast<double>(appels.size());
    AEtat.ResumeTiming();
    Appeler(appels);
    AEtat.PauseTiming();
    ecole.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_Etapes30Et31_AppelsPrepares)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
