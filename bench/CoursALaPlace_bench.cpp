// The course of a student at a place at school scale: the benchmarks'
// school (EcoleVlq.h) with 30 courses per class and 10 per group on every
// week, odd or even weeks; in the measured week one class course in eight
// is cancelled, and for half of those a replacement course covers one of
// the groups drawing from the class, linked by a substitute row.
// - CoursDeLEleveALaPlaceAnnuelle for every student at every place of the week;
// - a brute-force scan of each student's memberships and courses kept in a
//   std::vector, with the same cancellation query and the same cover test
//   (a replacement course of a class or group of his over the places).
// Both give the same total of courses and offsets before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "EcoleVlq.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqCours.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Places.h"

namespace {

using core::Cardinal;
using core::Int64;
using core::Integer;
using core::TDateTime;
using core::TypeDomaine;
namespace a = model::assessment;
namespace b = business::assessment;

using namespace bench_vlq;

constexpr Cardinal kCoursParClasse = 30, kCoursParGroupe = 10;
constexpr Integer kSemaine = 10;

struct TEcole : TEcoleVlq {
  TEcole() : Annee(&Grille), Places(&Annee, &Grille, static_cast<const model::queries::TJoursFeries*>(nullptr)) {}
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  model::queries::TRequetesPlaces Places;
  std::unique_ptr<a::TXiCours> Cours;
  std::unique_ptr<a::TXiAnnulationCours> Annulations;
  std::unique_ptr<a::TXiRelationCoursSubstitut> Substituts;
  std::vector<std::pair<Cardinal, a::TypeCours>> LignesCours;
  Cardinal PremierePlace = 0;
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
    r->Annee.SetPremiereEtDerniereDate(kDebut, kFin, true);
    r->PremierePlace = static_cast<Cardinal>(kSemaine - 1) * r->Grille.PlacesParSemaineComplete();

    r->Cours = std::make_unique<a::TXiCours>(r->Classes.get(), r->Groupes.get(), nullptr);
    r->Annulations = std::make_unique<a::TXiAnnulationCours>(nullptr, r->Cours.get());
    r->Substituts = std::make_unique<a::TXiRelationCoursSubstitut>(r->Cours.get());
    TypeDomaine impaires, paires;
    for (Integer w = 1; w <= 52; ++w) (w % 2 ? impaires : paires).Inclure(w);
    const TypeDomaine semaines[] = {TypeDomaine::Plein(), impaires, paires};
    TypeDomaine semaine;
    semaine.Inclure(kSemaine);
    const Cardinal pps = r->Grille.PlacesParSemaine();
    Cardinal rang = 0;
    auto cours = [&](Cardinal AClasse, Cardinal AGroupe, Cardinal APlace, Cardinal ADuree, const TypeDomaine& AWeeks,
                     a::TypeStatutCours AStatut) {
      a::TypeCours x;
      x.Ident = r->Cours->GetIdentValide();
      x.NumeroMatiere = 1 + rang % 12;
      x.NumeroClasse = AClasse;
      x.NumeroGroupe = AGroupe;
      x.Place = APlace;
      x.Duree = ADuree;
      x.DomaineCours = AWeeks;
      x.StatutCours = AStatut;
      const Cardinal n = r->Cours->CreerArticle(x);
      r->LignesCours.emplace_back(n, x);
      ++rang;
      return n;
    };
    const auto normal = a::TypeStatutCours::CoursNormal;
    for (Cardinal c = 1; c <= kClasses; ++c)
      for (Cardinal k = 0; k < kCoursParClasse; ++k) {
        const Cardinal place = (k * 7 + c) % pps, duree = 1 + k % 2;
        const Cardinal n = cours(c, 0, place, duree, semaines[k % 3], normal);
        if (k % 8 != 3) continue;
        if (k % 16 == 3) {
          a::TypeAnnulationCours an;
          an.Ident = r->Annulations->GetIdentValide();
          an.NumeroCours = n;
          an.Domaine = semaine;
          r->Annulations->CreerArticle(an);
        } else {
          // Replaced for one of the class's groups.
          const Cardinal groupe = 4 * ((c - 1) / 2) + 1 + k % 4;
          const Cardinal s = cours(0, groupe, place, duree, semaine, a::TypeStatutCours::CoursRemplacement);
          a::TypeRelationCoursSubstitut lien;
          lien.Ident = r->Substituts->GetIdentValide();
          lien.NumeroCoursNormal = n;
          lien.NumeroCoursSubstitut = s;
          lien.Domaine = semaine;
          r->Substituts->CreerArticle(lien);
        }
      }
    for (Cardinal g = 1; g <= kGroupes; ++g)
      for (Cardinal k = 0; k < kCoursParGroupe; ++k) cours(0, g, (k * 11 + g * 3) % pps, 1, semaines[k % 3], normal);
    b::TBaseVlq vue;
    r->Remplir(vue);
    vue.Cours = r->Cours.get();
    vue.AnnulationsCours = r->Annulations.get();
    vue.RelationsCoursSubstitut = r->Substituts.get();
    vue.Annee = &r->Annee;
    vue.Grille = &r->Grille;
    vue.Places = &r->Places;
    b::InstallerBaseVlq(vue);
    auto& periode = b::TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
    periode.DateDebutNotation = kDebut;
    periode.DateFinNotation = kFin;
    return r;
  }();
  return *e;
}

Int64 Places_Cours() {
  TEcole& e = Ecole();
  const Cardinal pps = e.Grille.PlacesParSemaineComplete();
  Int64 total = 0;
  for (Cardinal i = 1; i <= kEleves; ++i)
    for (Cardinal p = e.PremierePlace; p < e.PremierePlace + pps; ++p) {
      Integer decalage = 0;
      total += b::CoursDeLEleveALaPlaceAnnuelle(i, p, decalage) + static_cast<Cardinal>(decalage);
    }
  return total;
}

// Each student's memberships, in the order the walks meet them (by end
// date, then class or group), each with its courses by place.
struct TAppartenance {
  TDateTime De, A;
  Cardinal Numero;
  std::vector<std::pair<Cardinal, a::TypeCours>> Cours;
};
struct TEleveRef {
  std::vector<TAppartenance> Classes, Groupes;
};

struct TReference {
  std::vector<TEleveRef> Eleves;  // by student number - 1
  std::vector<std::pair<Cardinal, a::TypeCours>> Remplacements;
};

TReference& Reference() {
  static TReference* r = [] {
    TEcole& e = Ecole();
    auto* x = new TReference;
    x->Eleves.resize(kEleves);
    std::vector<std::pair<Cardinal, a::TypeCours>> lignes = e.LignesCours;
    // As the class and group indexes order them: place, then number.
    std::sort(lignes.begin(), lignes.end(), [](const auto& u, const auto& v) {
      return u.second.Place != v.second.Place ? u.second.Place < v.second.Place : u.first < v.first;
    });
    auto remplir = [&](TAppartenance& AApp, Cardinal a::TypeCours::*AChamp, Cardinal a::TypeCours::*AAutre) {
      for (auto& l : lignes)
        if (l.second.*AChamp == AApp.Numero && l.second.*AAutre == 0) AApp.Cours.push_back(l);
    };
    for (auto& m : e.LignesClasses) {
      TAppartenance app{m.DateDebut, m.DateFin, m.NumeroClasse, {}};
      remplir(app, &a::TypeCours::NumeroClasse, &a::TypeCours::NumeroGroupe);
      x->Eleves[m.NumeroEleve - 1].Classes.push_back(std::move(app));
    }
    for (auto& m : e.LignesGroupes) {
      TAppartenance app{m.DateDebut, m.DateFin, m.NumeroGroupe, {}};
      remplir(app, &a::TypeCours::NumeroGroupe, &a::TypeCours::NumeroClasse);
      x->Eleves[m.NumeroEleve - 1].Groupes.push_back(std::move(app));
    }
    const auto ordre = [](const TAppartenance& u, const TAppartenance& v) {
      return u.A != v.A ? u.A < v.A : u.Numero < v.Numero;
    };
    for (auto& el : x->Eleves) {
      std::sort(el.Classes.begin(), el.Classes.end(), ordre);
      std::sort(el.Groupes.begin(), el.Groupes.end(), ordre);
    }
    for (auto& l : lignes)
      if (l.second.StatutCours == a::TypeStatutCours::CoursRemplacement) x->Remplacements.push_back(l);
    return x;
  }();
  return *r;
}

Int64 Places_Vecteur() {
  TEcole& e = Ecole();
  TReference& ref = Reference();
  model::queries::TRequetesCours requetes(&e.Annee, e.Classes.get(), e.Cours.get(), nullptr, e.Annulations.get(),
                                          e.Substituts.get());
  const Cardinal pps = e.Grille.PlacesParSemaineComplete();
  const TDateTime ppj = e.Grille.PlacesParJour();
  Int64 total = 0;
  for (Cardinal i = 1; i <= kEleves; ++i) {
    const TEleveRef& el = ref.Eleves[i - 1];
    // A replacement of a class or group of his, over the calculation period (the year).
    const auto couvert = [&](const a::TypeCours& C, Integer w) {
      const Int64 d = C.Place, f = d + static_cast<Int64>(C.Duree) - 1;
      for (const auto& [n, x] : ref.Remplacements) {
        if (!x.DomaineCours.Contient(w)) continue;
        const Int64 xd = x.Place, xf = xd + static_cast<Int64>(x.Duree) - 1;
        if (!((xd >= d && xd <= f) || (xf >= d && xf <= f) || (xd <= d && xf >= f))) continue;
        for (const auto* liste : {&el.Classes, &el.Groupes})
          for (const TAppartenance& m : *liste)
            if (m.Numero == (liste == &el.Classes ? x.NumeroClasse : x.NumeroGroupe) && m.De <= kFin && m.A >= kDebut)
              return true;
      }
      return false;
    };
    for (Cardinal p = e.PremierePlace; p < e.PremierePlace + pps; ++p) {
      Cardinal semaine = 0;
      bool trouve = false;
      const Cardinal q = e.Places.PlaceAnnuelleEnPlaceZkT(p, semaine, trouve);
      if (!trouve) continue;
      const Integer w = static_cast<Integer>(semaine);
      const TDateTime debut = e.Places.PlaceAnnuelleEnDate(p), fin = debut + ppj - 1;
      Cardinal r = 0;
      Integer decalage = 0;
      for (const auto* liste : {&el.Classes, &el.Groupes}) {
        for (const TAppartenance& m : *liste) {
          if (m.De > fin || m.A < debut) continue;
          for (const auto& [n, c] : m.Cours) {
            if (q < c.Place || q >= c.Place + c.Duree || !c.DomaineCours.Contient(w)) continue;
            if (requetes.CoursEstAnnuleSurSemaine(n, w) && couvert(c, w)) continue;
            r = n;
            decalage = static_cast<Integer>(q - c.Place);
            break;
          }
          if (r) break;
        }
        if (r) break;
      }
      total += r + static_cast<Cardinal>(decalage);
    }
  }
  return total;
}

void Verifier() {
  static const bool ok = [] {
    const Int64 cours = Places_Cours(), reference = Places_Vecteur();
    if (cours != reference || cours == 0) {
      std::fprintf(stderr, "courses differ: %lld against %lld\n", static_cast<long long>(cours),
                   static_cast<long long>(reference));
      std::abort();
    }
    return true;
  }();
  (void)ok;
}

void CoursALaPlace_Cours(benchmark::State& AEtat) {
  Verifier();
  Int64 total = 0;
  for (auto _ : AEtat) total = Places_Cours();
  benchmark::DoNotOptimize(total);
}
BENCHMARK(CoursALaPlace_Cours)->Unit(benchmark::kMillisecond);

void CoursALaPlace_Vecteur(benchmark::State& AEtat) {
  Verifier();
  Int64 total = 0;
  for (auto _ : AEtat) total = Places_Vecteur();
  benchmark::DoNotOptimize(total);
}
BENCHMARK(CoursALaPlace_Vecteur)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
