// The walks at school scale: the benchmarks' school (EcoleVlq.h) with 900
// teaching services (ten per class, and for 100 groups a whole-group service
// with its two class parts).
// - ParcourirServicesDeLEleveCourant over the year for every student, beside
//   the same selection from std::multimap lookups over the same rows;
// - the students of every group over the year, direct and collected.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "EcoleVlq.h"
#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresVLQ_Notation.h"

namespace {

using core::Cardinal;
using core::TDateTime;
namespace a = model::assessment;
namespace b = business::assessment;

using namespace bench_vlq;

constexpr Cardinal kGroupesAvecServices = 100;
constexpr Cardinal kServicesParClasse = 10;

struct TEcole : TEcoleVlq {
  std::unique_ptr<a::TXiService> Services;
  std::vector<std::pair<Cardinal, a::TypeService>> LignesServices;
};

TEcole& Ecole() {
  static TEcole* e = [] {
    auto* r = new TEcole;
    r->Peupler();
    r->Services = std::make_unique<a::TXiService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr);
    auto service = [&](Cardinal AClasse, Cardinal AGroupe, Cardinal AMatiere, Cardinal APere) {
      a::TypeService s;
      s.Ident = r->Services->GetIdentValide();
      s.GenreService = a::TypeGenreService::GS_Matiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroMatiere = AMatiere;
      s.IdentServicePere = APere ? r->Services->NumeroEnIdent(APere) : s.Ident;
      const Cardinal n = r->Services->CreerArticle(s);
      r->LignesServices.emplace_back(n, s);
      return n;
    };
    for (Cardinal c = 1; c <= kClasses; ++c)
      for (Cardinal m = 1; m <= kServicesParClasse; ++m) service(c, 0, m, 0);
    for (Cardinal g = 1; g <= kGroupesAvecServices; ++g) {
      const Cardinal pere = service(0, g, 100 + g, 0);
      const Cardinal paire = (g - 1) / 4;
      service(2 * paire + 1, g, 100 + g, pere);
      service(2 * paire + 2, g, 100 + g, pere);
    }
    b::TBaseVlq vue;
    r->Remplir(vue);
    vue.Services = r->Services.get();
    b::InstallerBaseVlq(vue);
    return r;
  }();
  return *e;
}

void ServicesDeLEleve_Parcours(benchmark::State& AEtat) {
  TEcole& e = Ecole();
  Cardinal somme = 0, visites = 0;
  auto rappel = [&] {
    somme += e.Services->NumArticleCourant;
    ++visites;
    return false;
  };
  for (auto _ : AEtat)
    for (Cardinal i = 1; i <= kEleves; ++i) {
      e.Eleves->AccederParNumero(i);
      b::ParcourirServicesDeLEleveCourant(rappel, true, kDebut, kFin);
    }
  benchmark::DoNotOptimize(somme);
  AEtat.counters["services/eleve"] = double(visites) / double(AEtat.iterations()) / kEleves;
}
BENCHMARK(ServicesDeLEleve_Parcours)->Unit(benchmark::kMillisecond);

// The same selection: the student's class memberships, the whole-class
// services of each class, and for each group of the student over the part
// of the window in the class, the group's services of that class.
void ServicesDeLEleve_Multimap(benchmark::State& AEtat) {
  TEcole& e = Ecole();
  std::multimap<Cardinal, a::TypeRelationClasseEleve> classesParEleve;
  std::multimap<Cardinal, a::TypeRelationGroupeEleve> groupesParEleve;
  std::multimap<Cardinal, Cardinal> servicesDeClasse;
  std::multimap<std::pair<Cardinal, Cardinal>, Cardinal> servicesDeGroupeEtClasse;
  for (auto& m : e.LignesClasses) classesParEleve.emplace(m.NumeroEleve, m);
  for (auto& m : e.LignesGroupes) groupesParEleve.emplace(m.NumeroEleve, m);
  for (auto& [n, s] : e.LignesServices) {
    if (s.NumeroGroupe == 0) servicesDeClasse.emplace(s.NumeroClasse, n);
    else servicesDeGroupeEtClasse.emplace(std::pair(s.NumeroGroupe, s.NumeroClasse), n);
  }
  Cardinal somme = 0, visites = 0;
  std::vector<Cardinal> services, groupes;
  for (auto _ : AEtat)
    for (Cardinal i = 1; i <= kEleves; ++i) {
      e.Eleves->AccederParNumero(i);  // as the walk's caller does
      services.clear();
      for (auto [c, fc] = classesParEleve.equal_range(i); c != fc; ++c) {
        const auto& m = c->second;
        if (m.DateDebut > kFin || m.DateFin < kDebut) continue;
        for (auto [s, fs] = servicesDeClasse.equal_range(m.NumeroClasse); s != fs; ++s) services.push_back(s->second);
        const TDateTime de = std::max(kDebut, m.DateDebut), a = std::min(kFin, m.DateFin);
        groupes.clear();
        for (auto [g, fg] = groupesParEleve.equal_range(i); g != fg; ++g)
          if (g->second.DateDebut <= a && g->second.DateFin >= de) groupes.push_back(g->second.NumeroGroupe);
        std::sort(groupes.begin(), groupes.end());
        groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
        for (Cardinal g : groupes)
          for (auto [s, fs] = servicesDeGroupeEtClasse.equal_range({g, m.NumeroClasse}); s != fs; ++s)
            services.push_back(s->second);
      }
      std::sort(services.begin(), services.end());
      services.erase(std::unique(services.begin(), services.end()), services.end());
      for (Cardinal s : services) {
        e.Services->AccederParNumero(s);
        somme += e.Services->NumArticleCourant;
        ++visites;
      }
    }
  benchmark::DoNotOptimize(somme);
  AEtat.counters["services/eleve"] = double(visites) / double(AEtat.iterations()) / kEleves;
}
BENCHMARK(ServicesDeLEleve_Multimap)->Unit(benchmark::kMillisecond);

void ElevesDesGroupes(benchmark::State& AEtat) {
  TEcole& e = Ecole();
  const bool direct = AEtat.range(0) != 0;
  Cardinal somme = 0;
  auto rappel = [&] {
    somme += e.Eleves->NumArticleCourant;
    return false;
  };
  for (auto _ : AEtat)
    for (Cardinal g = 1; g <= kGroupes; ++g) {
      e.Groupes->AccederParNumero(g);
      b::ParcourirElevesDuGroupeEntreLesDates(rappel, direct, kDebut, kFin);
    }
  benchmark::DoNotOptimize(somme);
  AEtat.SetLabel(direct ? "direct" : "collected");
}
BENCHMARK(ElevesDesGroupes)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
