// The walk over the assignments of a service with its sub-subject services,
// de-duplicated: one class of 12 services, one subject service of which
// has 10 sub-subject services; its 500 assignments are each linked to it
// and to the 10 sub-subject services (5500 links, 500 visits).
// - ParcourirDevoirsDuService (AvecSousServices, de-duplicated), beside
// - the same walk written by hand over the link index with a
//   std::unordered_set, each new assignment made current as the walk does.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "business/assessment/VlqRelationDevoirService.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_Service.h"

namespace {

using core::Cardinal;
namespace a = model::assessment;
namespace b = business::assessment;

constexpr Cardinal kServices = 12;
constexpr Cardinal kSousServices = 10;
constexpr Cardinal kDevoirs = 500;

struct TEcole {
  std::unique_ptr<a::TXiService> Services;
  std::unique_ptr<a::TXiDevoir> Devoirs;
  std::unique_ptr<a::TXiRelationDevoirService> Liens;
  Cardinal Matiere = 0;
  std::vector<Cardinal> SousServices;
};

TEcole& Ecole() {
  static TEcole* e = [] {
    auto* r = new TEcole;
    r->Services = std::make_unique<a::TXiService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr);
    r->Devoirs = std::make_unique<a::TXiDevoir>(r->Services.get());
    r->Liens = std::make_unique<a::TXiRelationDevoirService>(r->Devoirs.get(), nullptr, r->Services.get());
    auto service = [&](a::TypeGenreService AGenre, Cardinal AMatiere, Cardinal APere) {
      a::TypeService s;
      s.Ident = r->Services->GetIdentValide();
      s.GenreService = AGenre;
      s.NumeroClasse = 1;
      s.NumeroMatiere = AMatiere;
      s.NumeroProfesseur = 1;
      s.IdentServicePere = APere ? r->Services->NumeroEnIdent(APere) : s.Ident;
      return r->Services->CreerArticle(s);
    };
    r->Matiere = service(a::TypeGenreService::GS_Matiere, 1, 0);
    for (Cardinal m = 2; m <= kServices - kSousServices; ++m) service(a::TypeGenreService::GS_Matiere, m, 0);
    for (Cardinal k = 1; k <= kSousServices; ++k)
      r->SousServices.push_back(service(a::TypeGenreService::GS_SousMatiere, k, r->Matiere));
    for (Cardinal i = 0; i < kDevoirs; ++i) {
      a::TypeDevoir d;
      d.Ident = r->Devoirs->GetIdentValide();
      d.NumeroService = r->Matiere;
      d.DateDevoir = 46266 + i % 200;
      const Cardinal n = r->Devoirs->CreerArticle(d);
      auto lien = [&](Cardinal AService) {
        a::TypeRelationDevoirService l;
        l.Ident = r->Liens->GetIdentValide();
        l.NumeroDevoir = n;
        l.NumeroService = AService;
        l.NumeroPeriodeNotationPrincipale = 1;
        r->Liens->CreerArticle(l);
      };
      lien(r->Matiere);
      for (Cardinal s : r->SousServices) lien(s);
    }
    b::TBaseVlq vue;
    vue.Services = r->Services.get();
    vue.Devoirs = r->Devoirs.get();
    vue.RelationsDevoirService = r->Liens.get();
    b::InstallerBaseVlq(vue);
    return r;
  }();
  return *e;
}

void DevoirsDuService_Parcours(benchmark::State& AEtat) {
  TEcole& e = Ecole();
  Cardinal somme = 0, visites = 0;
  auto rappel = [&] {
    somme += e.Devoirs->NumArticleCourant;
    ++visites;
    return false;
  };
  e.Services->AccederParNumero(e.Matiere);
  for (auto _ : AEtat) b::ParcourirDevoirsDuService(rappel, true, false, false, false, false);
  benchmark::DoNotOptimize(somme);
  AEtat.counters["devoirs"] = double(visites) / double(AEtat.iterations());
}
BENCHMARK(DevoirsDuService_Parcours)->Unit(benchmark::kMicrosecond);

// The service then its sub-subject services, each over its range of the
// (service, assignment) index, the link and the assignment made current
// for each new assignment. Not inlined, so that a profile counts it per call.
[[gnu::noinline]] void ParcourirALaMain(TEcole& e, const std::vector<Cardinal>& AServices, Cardinal& ASomme,
                                        Cardinal& AVisites) {
  auto* index = e.Liens->IndexParServiceEtDevoir();
  std::unordered_set<Cardinal> vus;
  for (Cardinal s : AServices) {
    a::TypeRelationDevoirService cle{};
    cle.NumeroService = s;
    for (Cardinal rang = index->RangArticle(&cle, 0, 1);; ++rang) {
      const Cardinal n = index->NumeroDuRang(rang);
      const a::TypeRelationDevoirService* l = n ? e.Liens->Lire(n) : nullptr;
      if (!l || l->NumeroService != s) break;
      if (!vus.insert(l->NumeroDevoir).second) continue;
      e.Liens->AccederParRang(index, rang);
      e.Devoirs->AccederParNumero(l->NumeroDevoir);
      ASomme += e.Devoirs->NumArticleCourant;
      ++AVisites;
    }
  }
}

void DevoirsDuService_UnorderedSet(benchmark::State& AEtat) {
  TEcole& e = Ecole();
  Cardinal somme = 0, visites = 0;
  std::vector<Cardinal> services{e.Matiere};
  services.insert(services.end(), e.SousServices.begin(), e.SousServices.end());
  e.Services->AccederParNumero(e.Matiere);
  for (auto _ : AEtat) ParcourirALaMain(e, services, somme, visites);
  benchmark::DoNotOptimize(somme);
  AEtat.counters["devoirs"] = double(visites) / double(AEtat.iterations());
}
BENCHMARK(DevoirsDuService_UnorderedSet)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
