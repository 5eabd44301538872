// The weeks of a student's courses over the whole year at school scale:
// the benchmarks' school (EcoleVlq.h) with 20 000 courses (200 per class, 100 for each
// of 80 groups) on every week, odd or even weeks, with public holidays and
// one course in 25 cancelled on one week.
// - GetListeArticleDomaineDELeveSurLaPeriode for every student;
// - the same weeks from std::multimap lookups by class and group, with the
//   same tests of each week (weeks of the course, working place, not
//   cancelled), merged in a std::map.
// Both checks give the same total of course-weeks before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "EcoleVlq.h"
#include "business/assessment/VlqCours.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Places.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
using core::Integer;
using core::TDateTime;
using core::TypeDomaine;
namespace a = model::assessment;
namespace b = business::assessment;

using namespace bench_vlq;

constexpr Cardinal kGroupesAvecCours = 80;
constexpr Cardinal kCoursParClasse = 200, kCoursParGroupe = 100;

class TFeries : public model::queries::TJoursFeries {
 public:
  bool CEstUnFerie(TDateTime ADate) const override {
    return std::binary_search(Jours.begin(), Jours.end(), std::floor(ADate));
  }
  std::vector<TDateTime> Jours;
};

struct TEcole : TEcoleVlq {
  TEcole() : Annee(&Grille), Places(&Annee, &Grille, &Feries) {}
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  TFeries Feries;
  model::queries::TRequetesPlaces Places;
  std::unique_ptr<a::TXiCours> Cours;
  std::unique_ptr<a::TXiAnnulationCours> Annulations;
  std::vector<std::pair<Cardinal, a::TypeCours>> LignesCours;
  Cardinal PlaceFin = 0;
};

TEcole& Ecole() {
  static TEcole* e = [] {
    auto* r = new TEcole;
    constexpr bool O = true, F = false;
    r->Peupler();
    r->Grille.Initialiser();
    r->Grille.InitialiserJoursOuvres({O, O, O, O, O, F, F});
    r->Grille.InitialiserSequencesParJour(5);
    r->Grille.SetDemiPensionDebutFin(3, 5);
    r->Grille.SetJoursLibres(model::params::TypeDemiJournee::ApresMidi, 2, true);
    r->Annee.SetPremiereEtDerniereDate(kDebut, kFin, true);
    const TDateTime lundi = r->Annee.DateDebutPremiereSemaine();
    for (int j : {56, 57, 58, 59, 60, 112, 113, 114, 115, 116, 190, 231}) r->Feries.Jours.push_back(lundi + j);
    // The year's whole weeks, so that no week of the span is cut.
    r->PlaceFin = static_cast<Cardinal>(std::floor((kFin + 1 - lundi) / 7)) * r->Grille.PlacesParSemaineComplete() - 1;

    r->Cours = std::make_unique<a::TXiCours>(r->Classes.get(), r->Groupes.get(), nullptr);
    r->Annulations = std::make_unique<a::TXiAnnulationCours>(nullptr, r->Cours.get());
    TypeDomaine impaires, paires;
    for (Integer w = 1; w <= 52; ++w) (w % 2 ? impaires : paires).Inclure(w);
    const TypeDomaine semaines[] = {TypeDomaine::Plein(), impaires, paires};
    Cardinal rang = 0;
    auto cours = [&](Cardinal AClasse, Cardinal AGroupe) {
      a::TypeCours x;
      x.Ident = r->Cours->GetIdentValide();
      x.NumeroMatiere = 1 + rang % 12;
      x.NumeroClasse = AClasse;
      x.NumeroGroupe = AGroupe;
      x.Place = (rang * 7) % r->Grille.PlacesParSemaine();
      x.Duree = 1 + rang % 2;
      x.DomaineCours = semaines[rang % 3];
      const Cardinal n = r->Cours->CreerArticle(x);
      r->LignesCours.emplace_back(n, x);
      if (rang % 25 == 0) {
        a::TypeAnnulationCours an;
        an.Ident = r->Annulations->GetIdentValide();
        an.NumeroCours = n;
        an.Domaine.Inclure(static_cast<Integer>(1 + rang % 40));
        r->Annulations->CreerArticle(an);
      }
      ++rang;
    };
    for (Cardinal c = 1; c <= kClasses; ++c)
      for (Cardinal k = 0; k < kCoursParClasse; ++k) cours(c, 0);
    for (Cardinal g = 1; g <= kGroupesAvecCours; ++g)
      for (Cardinal k = 0; k < kCoursParGroupe; ++k) cours(0, g);
    b::TBaseVlq vue;
    r->Remplir(vue);
    vue.Cours = r->Cours.get();
    vue.AnnulationsCours = r->Annulations.get();
    vue.Annee = &r->Annee;
    vue.Grille = &r->Grille;
    vue.Places = &r->Places;
    b::InstallerBaseVlq(vue);
    return r;
  }();
  return *e;
}

Integer SemainesDuMapping(const b::TMappingCoursDomaine& AMapping) {
  Integer n = 0;
  for (Cardinal c : AMapping.Cles(false, false)) n += AMapping.GetValeur(c).NombreSemaines();
  return n;
}

Integer Domaines_Cours() {
  TEcole& e = Ecole();
  b::TMappingCoursDomaine m;
  Integer semaines = 0;
  for (Cardinal i = 1; i <= kEleves; ++i) {
    b::TCours::GetListeArticleDomaineDELeveSurLaPeriode(i, 0, e.PlaceFin, false, m);
    semaines += SemainesDuMapping(m);
  }
  return semaines;
}

struct TReference {
  std::multimap<Cardinal, a::TypeRelationClasseEleve> ClassesParEleve;
  std::multimap<Cardinal, a::TypeRelationGroupeEleve> GroupesParEleve;
  std::multimap<Cardinal, std::pair<Cardinal, a::TypeCours>> CoursDeClasse, CoursDeGroupe;
};

TReference& Reference() {
  static TReference* r = [] {
    TEcole& e = Ecole();
    auto* x = new TReference;
    for (auto& m : e.LignesClasses) x->ClassesParEleve.emplace(m.NumeroEleve, m);
    for (auto& m : e.LignesGroupes) x->GroupesParEleve.emplace(m.NumeroEleve, m);
    for (auto& c : e.LignesCours) {
      if (c.second.NumeroClasse) x->CoursDeClasse.emplace(c.second.NumeroClasse, c);
      if (c.second.NumeroGroupe) x->CoursDeGroupe.emplace(c.second.NumeroGroupe, c);
    }
    return x;
  }();
  return *r;
}

// The span is the year's whole weeks: no week of it is cut.
Integer Domaines_Multimap() {
  TEcole& e = Ecole();
  TReference& ref = Reference();
  model::queries::TRequetesCours requetes(&e.Annee, e.Classes.get(), e.Cours.get(), nullptr, e.Annulations.get(),
                                          nullptr);
  const Cardinal derniere = std::min<Cardinal>(e.PlaceFin / e.Grille.PlacesParSemaineComplete() + 1, 55);
  std::map<Cardinal, TypeDomaine> domaines;
  std::vector<Cardinal> cibles;
  Integer semaines = 0;
  auto ajouter = [&](const std::pair<Cardinal, a::TypeCours>& ACours) {
    const auto& [n, c] = ACours;
    TypeDomaine d;
    for (Cardinal w = 1; w <= derniere; ++w)
      if (c.DomaineCours.Contient(static_cast<Integer>(w)) &&
          e.Places.PlaceAnnuelleValide(e.Places.PlaceZkTEnPlaceAnnuelle(c.Place, w)) &&
          !requetes.CoursEstAnnuleSurSemaine(n, static_cast<Integer>(w)))
        d.Inclure(static_cast<Integer>(w));
    if (d.EstVide()) return;
    TypeDomaine& v = domaines[n];
    v = TypeDomaine::DepuisImage((v.Image() | d.Image()) & TypeDomaine::kMasque);
  };
  for (Cardinal i = 1; i <= kEleves; ++i) {
    domaines.clear();
    cibles.clear();
    for (auto [m, f] = ref.ClassesParEleve.equal_range(i); m != f; ++m)
      if (std::find(cibles.begin(), cibles.end(), m->second.NumeroClasse) == cibles.end())
        cibles.push_back(m->second.NumeroClasse);
    for (Cardinal c : cibles)
      for (auto [x, f] = ref.CoursDeClasse.equal_range(c); x != f; ++x) ajouter(x->second);
    cibles.clear();
    for (auto [m, f] = ref.GroupesParEleve.equal_range(i); m != f; ++m)
      if (std::find(cibles.begin(), cibles.end(), m->second.NumeroGroupe) == cibles.end())
        cibles.push_back(m->second.NumeroGroupe);
    for (Cardinal g : cibles)
      for (auto [x, f] = ref.CoursDeGroupe.equal_range(g); x != f; ++x) ajouter(x->second);
    for (auto& [n, d] : domaines) semaines += d.NombreSemaines();
  }
  return semaines;
}

void Verifier() {
  static const bool ok = [] {
    const Integer cours = Domaines_Cours(), reference = Domaines_Multimap();
    if (cours != reference || cours == 0) {
      std::fprintf(stderr, "weeks differ: %d against %d\n", cours, reference);
      std::abort();
    }
    return true;
  }();
  (void)ok;
}

void DomaineDeLEleve_Cours(benchmark::State& AEtat) {
  Verifier();
  Integer semaines = 0;
  for (auto _ : AEtat) semaines = Domaines_Cours();
  benchmark::DoNotOptimize(semaines);
  AEtat.counters["semaines/eleve"] = double(semaines) / kEleves;
}
BENCHMARK(DomaineDeLEleve_Cours)->Unit(benchmark::kMillisecond);

void DomaineDeLEleve_Multimap(benchmark::State& AEtat) {
  Verifier();
  Integer semaines = 0;
  for (auto _ : AEtat) semaines = Domaines_Multimap();
  benchmark::DoNotOptimize(semaines);
  AEtat.counters["semaines/eleve"] = double(semaines) / kEleves;
}
BENCHMARK(DomaineDeLEleve_Multimap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
