// The walks at school scale: 1 500 students in 60 classes (one in ten
// changes class in January), 120 groups of 25 (each student in two), 900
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

constexpr Cardinal kEleves = 1500, kClasses = 60, kGroupes = 120, kGroupesAvecServices = 100;
constexpr Cardinal kServicesParClasse = 10;
constexpr TDateTime kDebut = 46266, kFin = kDebut + 300, kChangement = kDebut + 130;

struct TEcole {
  model::params::TParametresNotation Notation;
  std::unique_ptr<a::TXiEleve> Eleves;
  std::unique_ptr<a::TXiClasse> Classes;
  std::unique_ptr<a::TXiGroupe> Groupes;
  std::unique_ptr<a::TXiRelationClasseEleve> RelationsClasseEleve;
  std::unique_ptr<a::TXiRelationGroupeEleve> RelationsGroupeEleve;
  std::unique_ptr<a::TXiService> Services;
  std::vector<a::TypeRelationClasseEleve> LignesClasses;
  std::vector<a::TypeRelationGroupeEleve> LignesGroupes;
  std::vector<std::pair<Cardinal, a::TypeService>> LignesServices;
};

Cardinal ClasseDe(Cardinal AEleve) { return 1 + (AEleve - 1) % kClasses; }

TEcole& Ecole() {
  static TEcole* e = [] {
    auto* r = new TEcole;
    r->Notation.Initialiser();
    r->Eleves = std::make_unique<a::TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr);
    r->Classes = std::make_unique<a::TXiClasse>(nullptr, &r->Notation, nullptr, nullptr, nullptr, nullptr, nullptr);
    r->Groupes = std::make_unique<a::TXiGroupe>(&r->Notation);
    r->RelationsClasseEleve = std::make_unique<a::TXiRelationClasseEleve>(r->Classes.get(), r->Eleves.get());
    r->RelationsGroupeEleve = std::make_unique<a::TXiRelationGroupeEleve>(r->Eleves.get(), r->Groupes.get());
    r->Services = std::make_unique<a::TXiService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr);
    for (Cardinal i = 1; i <= kEleves; ++i) {
      // Unique on every unique index: names, numbers and logins.
      const core::String k = core::String(u"E") + core::String(1, char16_t(u'A' + i % 26)) +
                             char16_t(u'A' + i / 26 % 26) + char16_t(u'A' + i / 676);
      a::TypeEleve x;
      x.Ident = i;
      x.Nom = k;
      x.Prenom = k;
      x.NumEleveGEP = i;
      x.IdentSconet = i;
      x.NumeroNational = k;
      x.Login = core::ChaineVersLoginCrypte(k);
      x.LoginENT = core::ChaineVersLoginCrypte(k + u"E");
      x.LoginCAS = core::ChaineVersLoginCrypte(k + u"C");
      if (r->Eleves->CreerArticle(x) != i) std::abort();
    }
    for (Cardinal c = 1; c <= kClasses; ++c) {
      a::TypeClasse x;
      x.Ident = c;
      x.Nom = u"C" + core::String(1, char16_t(u'A' + c / 26)) + char16_t(u'A' + c % 26);
      r->Classes->CreerArticle(x);
    }
    for (Cardinal g = 1; g <= kGroupes; ++g) {
      a::TypeGroupe x;
      x.Ident = g;
      x.Nom = u"G" + core::String(1, char16_t(u'A' + g / 26)) + char16_t(u'A' + g % 26);
      r->Groupes->CreerArticle(x);
    }
    auto classe = [&](Cardinal AEleve, Cardinal AClasse, TDateTime ADe, TDateTime AA) {
      a::TypeRelationClasseEleve m;
      m.Ident = r->RelationsClasseEleve->GetIdentValide();
      m.NumeroClasse = AClasse;
      m.NumeroEleve = AEleve;
      m.DateDebut = ADe;
      m.DateFin = AA;
      r->RelationsClasseEleve->CreerArticle(m);
      r->LignesClasses.push_back(m);
    };
    for (Cardinal i = 1; i <= kEleves; ++i) {
      const Cardinal c = ClasseDe(i);
      if (i % 10 == 0) {
        classe(i, c, kDebut, kChangement - 1);
        classe(i, c % kClasses + 1, kChangement, kFin);
      } else {
        classe(i, c, kDebut, kFin);
      }
      // Classes 2p and 2p+1 share groups 4p..4p+3; each student is in two of them.
      const Cardinal paire = (c - 1) / 2, k = (i - 1) / kClasses;
      for (Cardinal g : {4 * paire + 1 + k % 2, 4 * paire + 3 + (k / 2) % 2}) {
        a::TypeRelationGroupeEleve m;
        m.Ident = r->RelationsGroupeEleve->GetIdentValide();
        m.NumeroGroupe = g;
        m.NumeroEleve = i;
        m.DateDebut = kDebut;
        m.DateFin = kFin;
        r->RelationsGroupeEleve->CreerArticle(m);
        r->LignesGroupes.push_back(m);
      }
    }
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
    vue.Eleves = r->Eleves.get();
    vue.Classes = r->Classes.get();
    vue.Groupes = r->Groupes.get();
    vue.RelationsClasseEleve = r->RelationsClasseEleve.get();
    vue.RelationsGroupeEleve = r->RelationsGroupeEleve.get();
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
