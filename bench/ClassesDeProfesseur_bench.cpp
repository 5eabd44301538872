// The classes of each of 150 teachers, from their 900 services and the
// resources of 20 000 courses, beside the same sets built from std::multimap
// lookups of teacher to service class and teacher to course.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "business/people/VlqProfesseur.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"

namespace {

using core::Cardinal;
using core::String;
namespace a = model::assessment;

constexpr Cardinal kProfesseurs = 150;
constexpr Cardinal kServicesParProfesseur = 6;
constexpr Cardinal kCours = 20000;
constexpr Cardinal kClasses = 40;

template <class T, class F>
Cardinal Creer(T* ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return ATable->CreerArticle(r);
}

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  std::vector<Cardinal> Professeurs, Classes, Matieres, ClasseDuCours;
  std::multimap<Cardinal, Cardinal> ClassesDeServices;  // teacher -> class of a service
  std::multimap<Cardinal, Cardinal> CoursDeRessource;   // teacher -> course
  TJeu() {
    for (Cardinal c = 0; c < kClasses; ++c)
      Classes.push_back(Creer(Base->XiClasse(), [&](a::TypeClasse& k) {
        k.Nom = decltype(k.Nom)(u"C" + String(1, char16_t(u'A' + c % 26)) + String(1, char16_t(u'A' + c / 26)));
      }));
    for (Cardinal m = 0; m < kServicesParProfesseur; ++m)
      Matieres.push_back(Creer(Base->XiMatiere(), [&](model::shared::TypeMatiere& x) {
        x.Libelle = decltype(x.Libelle)(u"M" + String(1, char16_t(u'A' + m)));
      }));
    for (Cardinal p = 0; p < kProfesseurs; ++p)
      Professeurs.push_back(Creer(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& x) {
        x.Nom = decltype(x.Nom)(u"P" + String(1, char16_t(u'A' + p % 26)) + String(1, char16_t(u'A' + p / 26)));
      }));
    for (Cardinal p = 0; p < kProfesseurs; ++p)
      for (Cardinal k = 0; k < kServicesParProfesseur; ++k) {
        const Cardinal classe = Classes[(p * 7 + k * 3) % kClasses];
        Creer(Base->XiService(), [&](a::TypeService& s) {
          s.GenreService = a::TypeGenreService::GS_Matiere;
          s.IdentServicePere = s.Ident;
          s.NumeroMatiere = Matieres[k];
          s.NumeroClasse = classe;
          s.NumeroProfesseur = Professeurs[p];
        });
        ClassesDeServices.emplace(Professeurs[p], classe);
      }
    ClasseDuCours.resize(kCours + 1);
    for (Cardinal i = 0; i < kCours; ++i) {
      const Cardinal classe = Classes[(i * 13) % kClasses];
      const Cardinal cours = Creer(Base->XiCours(), [&](a::TypeCours& c) { c.NumeroClasse = classe; });
      const Cardinal professeur = Professeurs[(i * 31) % kProfesseurs];
      Creer(Base->XiRelationCoursRessource(), [&](a::TypeRelationCoursRessource& r) {
        r.NumeroCours = cours;
        r.NumeroProfesseur = professeur;
      });
      if (cours >= ClasseDuCours.size()) ClasseDuCours.resize(cours + 1);
      ClasseDuCours[cours] = classe;
      CoursDeRessource.emplace(professeur, cours);
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void AjouterUneFois(core::TCardinalDynArray& AListe, Cardinal ANumero) {
  if (ANumero != 0 && std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
}

void BM_ClassesDeProfesseur_Tables(benchmark::State& state) {
  TJeu& j = Jeu();
  size_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (Cardinal p : j.Professeurs)
      total += business::people::TListeProfesseur::GetTableauClassesDeProfesseur(p, true).size();
    benchmark::DoNotOptimize(total);
  }
  // The same count on both sides says both built the same sets.
  state.counters["classes"] = static_cast<double>(total);
  state.SetItemsProcessed(state.iterations() * kProfesseurs);
}
BENCHMARK(BM_ClassesDeProfesseur_Tables)->Unit(benchmark::kMillisecond);

void BM_ClassesDeProfesseur_Multimap(benchmark::State& state) {
  TJeu& j = Jeu();
  size_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (Cardinal p : j.Professeurs) {
      core::TCardinalDynArray classes;
      for (auto [it, fin] = j.ClassesDeServices.equal_range(p); it != fin; ++it) AjouterUneFois(classes, it->second);
      for (auto [it, fin] = j.CoursDeRessource.equal_range(p); it != fin; ++it)
        AjouterUneFois(classes, j.ClasseDuCours[it->second]);
      total += classes.size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["classes"] = static_cast<double>(total);
  state.SetItemsProcessed(state.iterations() * kProfesseurs);
}
BENCHMARK(BM_ClassesDeProfesseur_Multimap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
