// The load-time correction of the teaching services of a generated school of
// about 3 000 services being converted from a base stored at 10.0.0.0,
// through the local services; beside the same service calls made from a
// list prepared before the clock starts (the floor: what the correction must
// at least spend in the services). The list is what one run of the
// correction changed on an identical school: the services it deleted,
// modified and created, then the period rows and teacher/meta-subject rows it
// created, each through the wrapper the correction uses. Both must leave the
// same rows.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "bench/EcoleEnConversion.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"
#include "business/assessment/ServiceVlq_RelationProfMetaMatiere.h"
#include "business/assessment/ServiceVlq_Service.h"
#include "business/assessment/VlqService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"

namespace {

namespace bp = business::people;
namespace ba = business::assessment;
using core::Cardinal;
using model::assessment::TypeService;

const core::TypeVersion kVersion(10, 0, 0, 0);
// About 3 000 services (2 487 at 6 000 students).
constexpr Cardinal kEleves = 7300;

struct TEcole : bench::TEcoleEnConversion {
  TEcole() : TEcoleEnConversion(kEleves) {}
  // What the correction leaves, to compare the two ways: row counts, and the
  // period rows and teacher/meta-subject rows by their keys.
  auto Empreinte() const {
    std::set<std::tuple<Cardinal, Cardinal, bool>> periodes;
    auto* rpns = X().XiRelationPeriodeNotationService();
    for (Cardinal n : rpns->NumerosArticles()) {
      const auto* r = rpns->Lire(n);
      periodes.emplace(r->NumeroPeriodeNotation, X().XiService()->NumeroEnIdent(r->NumeroService), r->PeriodeActive);
    }
    std::set<std::tuple<Cardinal, Cardinal, Cardinal>> profs;
    auto* rpm = X().XiRelationProfMetaMatiere();
    for (Cardinal n : rpm->NumerosArticles()) {
      const auto* r = rpm->Lire(n);
      profs.emplace(r->NumeroProfesseur, r->NumeroMetaMatiere, r->NumeroNiveau);
    }
    return std::make_tuple(X().XiService()->NombreArticles(), periodes.size(), profs);
  }
};

[[gnu::noinline]] void Corriger() { ba::CorrigerServicesApresChargement(kVersion, false); }

// What one correction changed, read from the tables around it.
struct TChangements {
  std::vector<Cardinal> Supprimes;
  std::vector<std::pair<Cardinal, TypeService>> Modifies;
  std::vector<std::pair<Cardinal, TypeService>> Crees;  // number after the run, row
  std::vector<model::assessment::TypeRelationPeriodeNotationService> Periodes;
  std::vector<model::assessment::TypeRelationProfMetaMatiere> Profs;
};

TChangements ChangementsDUneCorrection() {
  TEcole ecole;
  auto& x = ecole.X();
  std::map<Cardinal, TypeService> avant;
  for (Cardinal n : x.XiService()->NumerosArticles()) avant.emplace(n, *x.XiService()->Lire(n));
  std::set<Cardinal> periodesAvant, profsAvant;
  for (Cardinal n : x.XiRelationPeriodeNotationService()->NumerosArticles())
    periodesAvant.insert(x.XiRelationPeriodeNotationService()->Lire(n)->Ident);
  for (Cardinal n : x.XiRelationProfMetaMatiere()->NumerosArticles())
    profsAvant.insert(x.XiRelationProfMetaMatiere()->Lire(n)->Ident);
  Corriger();
  TChangements c;
  std::set<Cardinal> apres;
  for (Cardinal n : x.XiService()->NumerosArticles()) {
    const TypeService& s = *x.XiService()->Lire(n);
    apres.insert(s.Ident);
    const auto a = avant.find(n);
    if (a == avant.end() || a->second.Ident != s.Ident)
      c.Crees.emplace_back(n, s);
    else if (!x.XiService()->GetInfosChamps().CompareContenus(&a->second, &s).empty())
      c.Modifies.emplace_back(n, s);
  }
  for (const auto& [n, s] : avant)
    if (!apres.count(s.Ident)) c.Supprimes.push_back(n);
  for (Cardinal n : x.XiRelationPeriodeNotationService()->NumerosArticles())
    if (const auto* r = x.XiRelationPeriodeNotationService()->Lire(n); !periodesAvant.count(r->Ident))
      c.Periodes.push_back(*r);
  for (Cardinal n : x.XiRelationProfMetaMatiere()->NumerosArticles())
    if (const auto* r = x.XiRelationProfMetaMatiere()->Lire(n); !profsAvant.count(r->Ident)) c.Profs.push_back(*r);
  return c;
}

// The calls that make those changes on a fresh school; a service created
// here may get another number than in the run, so the period rows follow
// the numbers these creations give.
std::vector<std::function<void()>> AppelsPrepares(const TChangements& AChangements,
                                                  std::shared_ptr<std::map<Cardinal, Cardinal>> ANumeros) {
  std::vector<std::function<void()>> r;
  for (Cardinal n : AChangements.Supprimes) r.push_back([n] { ba::SupprimerService(n); });
  for (const auto& [n, s] : AChangements.Modifies) r.push_back([n = n, s = s] { ba::ModifierService(n, s); });
  for (const auto& [n, s] : AChangements.Crees)
    r.push_back([n = n, s = s, ANumeros] {
      Cardinal cree = 0;
      if (ba::CreerService(s, {}, cree)) (*ANumeros)[n] = cree;
    });
  for (const auto& p : AChangements.Periodes)
    r.push_back([p, ANumeros] {
      const auto m = ANumeros->find(p.NumeroService);
      const Cardinal service = m == ANumeros->end() ? p.NumeroService : m->second;
      Cardinal cree = 0;
      if (!ba::CreerRelationPeriodeNotationService(p.NumeroPeriodeNotation, service, cree)) return;
      ba::ModifierPeriodeActiveRelationPeriodeNotationService(cree, p.PeriodeActive);
      if (p.UniquementNotesSupA10) ba::ModifierUniquementNotesSupA10RelationPeriodeNotationService(cree, true);
    });
  for (const auto& p : AChangements.Profs)
    r.push_back([p] { ba::CreerRelationProfMetaMatiere(p.NumeroProfesseur, p.NumeroMetaMatiere, p.NumeroNiveau); });
  return r;
}

// Out of line, so that an instruction count can be taken on it alone.
[[gnu::noinline]] void Appeler(const std::vector<std::function<void()>>& AAppels) {
  for (const auto& a : AAppels) a();
}

void BM_CorrectionServices_ParLaRoutine(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto ecole = std::make_unique<TEcole>();
    AEtat.counters["services"] = static_cast<double>(ecole->X().XiService()->NombreArticles());
    AEtat.ResumeTiming();
    Corriger();
    AEtat.PauseTiming();
    ecole.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_CorrectionServices_ParLaRoutine)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CorrectionServices_AppelsDirects(benchmark::State& AEtat) {
  const TChangements changements = ChangementsDUneCorrection();
  const auto attendu = [] {
    TEcole ecole;
    Corriger();
    return ecole.Empreinte();
  }();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto ecole = std::make_unique<TEcole>();
    auto numeros = std::make_shared<std::map<Cardinal, Cardinal>>();
    const auto appels = AppelsPrepares(changements, numeros);
    AEtat.counters["appels"] = static_cast<double>(appels.size());
    AEtat.ResumeTiming();
    Appeler(appels);
    AEtat.PauseTiming();
    if (ecole->Empreinte() != attendu) AEtat.SkipWithError("the prepared calls left other rows than the correction");
    ecole.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_CorrectionServices_AppelsDirects)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
