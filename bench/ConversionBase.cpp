// The data conversions of a base read from files (ConvertirDonneesBase) over
// a generated school of 2 000 students being converted from a base stored
// at 10.0.0.0, through the local services, each step timed; beside the same
// service calls of the steps that write on this school, made from a list
// prepared before the clock starts (the floor: what the conversion must at
// least spend in the services). Each run takes a fresh school.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "basefiles/ConversionBase.h"
#include "bench/EcoleEnConversion.h"
#include "business/assessment/VlqInfosBrevetEleve.h"
#include "business/people/EnveloppesServices.h"
#include "business/people/VlqClasse.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Classe.h"
#include "model/queries/Requetes_CompetenceEleve.h"

namespace {

namespace bp = business::people;
namespace ba = business::assessment;
using core::Cardinal;

const core::TypeVersion kVersion(10, 0, 0, 0);

struct TEcole : bench::TEcoleEnConversion {
  TEcole() : TEcoleEnConversion(2000) {}
};

// The students' national identifiers reset and their missing exam
// information made: the writes of the students' step on this school.
std::vector<std::function<void()>> AppelsPrepares(model::queries::TBaseXiVlq& ABase) {
  std::vector<std::function<void()>> r;
  auto* eleves = ABase.XiEleve();
  const core::TCardinalDynArray tous = eleves->IndexCreation()->NumerosArticles();
  for (Cardinal e : tous) r.push_back([e] { bp::ModifierIdentSconetEleve(e, 4294967295u); });
  auto* relations = ABase.XiRelationClasseEleve();
  const core::TDateTime premiere = bp::PremiereDateAnnee(ABase), derniere = bp::DerniereDateAnnee(ABase);
  for (Cardinal e : tous) {
    if (ba::TInfosBrevetEleve::GetArticleNumero(e) != 0) continue;
    Cardinal classe = 0;
    core::TDateTime fin = 0;
    for (Cardinal n : relations->NumerosArticlesDEleveNumero(e)) {
      const auto* m = relations->Lire(n);
      if (m->DateDebut <= derniere && m->DateFin >= premiere && m->DateFin >= fin) {
        fin = m->DateFin;
        classe = m->NumeroClasse;
      }
    }
    const Cardinal pilier = classe != 0 && ABase.RequetesClasse()->LaClasseEstDeNiveauCollege(classe)
                                ? ABase.RequetesCompetenceEleve()->NumeroRelationElevePilierLV1ParDefautDElevePourLVEA2Brevet(e)
                                : 0;
    r.push_back([e, pilier] { ba::CreerInfosBrevetEleve(e, pilier); });
  }
  auto* classes = ABase.XiClasse();
  const Cardinal standard = ABase.XiMaquetteReleve() ? ABase.XiMaquetteReleve()->NumeroStandard() : 0;
  for (Cardinal c : classes->IndexParNom()->NumerosArticles())
    if (!bp::ClasseAMaquetteReleve(c)) r.push_back([c, standard] { bp::ModifierMaquetteReleveClasse(c, standard); });
  return r;
}

[[gnu::noinline]] void Appeler(const std::vector<std::function<void()>>& AAppels) {
  for (const auto& a : AAppels) a();
}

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

void BM_AppelsPrepares(benchmark::State& AEtat) {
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
BENCHMARK(BM_AppelsPrepares)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
