// The class results of a class of 30 students and 12 services (5 graded
// assignments each, spread over 3 meta-subjects), beside the same 360
// student averages computed alone through the averages module.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/AnneeTrimestrielle.h"
#include "bench/CreerLigne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/TableauIndex.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "platform/Horloge.h"
#include "print/graphs/ResultatsImpression.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;
namespace as = business::assessment;
namespace pg = print::graphs;
using as::ConstruireNote;
using as::TypeNote;

constexpr int kEleves = 30;
constexpr int kServices = 12;
constexpr int kMetas = 3;
constexpr int kDevoirs = 5;

const auto Ligne = [](auto* ATable, auto ARemplir) { return bench_lignes::Creer(ATable, ARemplir); };

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TDateTime FinT1 = platform::EncoderDate(2026, 12, 1);
  Cardinal Classe = 0, T1 = 0;
  std::vector<Cardinal> Eleves, Services;
  std::vector<pg::TypeAffichageService> Lignes;

  TJeu() {
    const auto annee = bench_lignes::InstallerAnneeTrimestrielle(*Base, Premiere, Derniere, FinT1);
    T1 = annee.T1;
    Classe = annee.Classe;
    for (int e = 0; e < kEleves; ++e) {
      const Cardinal eleve = Ligne(Base->XiEleve(), [&](a::TypeEleve& x) { x.Nom = u"E" + String(1, char16_t(u'A' + e)); });
      Ligne(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
        r.NumeroClasse = Classe;
        r.NumeroEleve = eleve;
        r.DateDebut = Premiere;
        r.DateFin = Derniere;
      });
      Eleves.push_back(eleve);
    }
    const Cardinal prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur&) {});
    std::vector<Cardinal> metas;
    for (int m = 0; m < kMetas; ++m)
      metas.push_back(Ligne(Base->XiMetaMatiere(), [&](model::shared::TypeMetaMatiere& x) {
        x.Libelle = u"Meta" + String(1, char16_t(u'A' + m));
      }));
    std::mt19937 alea(12);
    for (int s = 0; s < kServices; ++s) {
      const Cardinal matiere = Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& x) {
        x.Libelle = u"M" + String(1, char16_t(u'A' + s));
        x.NumeroMetaMatiere = metas[s % kMetas];
      });
      const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& x) {
        x.GenreService = a::TypeGenreService::GS_Matiere;
        x.NumeroMatiere = matiere;
        x.NumeroClasse = Classe;
        x.NumeroProfesseur = prof;
        x.IdentServicePere = x.Ident;
      });
      Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = service;
        r.NumeroPeriodeNotation = T1;
      });
      for (int d = 0; d < kDevoirs; ++d) {
        const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& x) {
          x.NumeroService = service;
          x.DateDevoir = Premiere + 10 + d;
          x.Coefficient = ConstruireNote(1 + alea() % 3, 0);
          x.Bareme = ConstruireNote(20, 0);
        });
        Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
          r.NumeroDevoir = devoir;
          r.NumeroService = service;
          r.NumeroPeriodeNotationPrincipale = T1;
        });
        for (Cardinal eleve : Eleves)
          Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& x) {
            x.NumeroDevoir = devoir;
            x.NumeroEleve = eleve;
            x.Note = ConstruireNote(alea() % 20, alea() % 100);
          });
      }
      Services.push_back(service);
      pg::TypeAffichageService l;
      l.EstInfo = true;
      l.NumeroService = service;
      l.NumeroServicePere = service;
      l.RangMatiere = l.RangMatiereAffichage = Base->XiMatiere()->IndexCreation()->RangDuNumero(matiere);
      l.RangClasse = Base->XiClasse()->IndexCreation()->RangDuNumero(Classe);
      l.RangProfesseur = Base->XiProfesseur()->IndexCreation()->RangDuNumero(prof);
      Lignes.push_back(l);
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    auto& e = as::TContextePeriodeNotation::Courant();
    e.ChoixNotationCourant = as::TypeChoixNotation::NotationParDefaut;
    e.NumeroPeriodeNotationCourante = T1;
    e.PeriodeNotationCalculCourante = business::people::PeriodeCalculDePeriodeNotation(T1);
  }
  ~TJeu() { model::queries::TContexteBaseCourante::Retirer(*Base); }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

// The class table of the 12 rows, made and freed.
Cardinal ResultatsClasse(TJeu& AJeu) {
  core::TypeTableauIndices aucun;
  core::InitialiserTableauIndices(aucun);
  pg::TGardeTablesResultats garde;
  auto& table = pg::RecreerTableResultatsClasses();
  for (const auto& l : AJeu.Lignes) pg::AjouterLigneResultatClasse(l, table, aucun);
  Cardinal eleves = 0;
  for (Cardinal n : table.NumerosArticles())
    for (const auto& r : table.Lire(n)->InfosRessources)
      for (const auto& m : r.InfosMatieres)
        for (const auto& s : m.InfosServicesClasses)
          for (auto c : s.InfosMoyenne.PtrMoyennesClassees) eleves += c;
  return eleves;
}

void BM_ResultatsClasse(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat) {
    const Cardinal n = ResultatsClasse(jeu);
    benchmark::DoNotOptimize(n);
    if (n != kEleves * kServices) AEtat.SkipWithError("every student of every service is counted once");
  }
}
BENCHMARK(BM_ResultatsClasse)->Unit(benchmark::kMicrosecond);

// The same 360 averages, each computed alone.
void BM_MoyennesSeules(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  auto* eleves = jeu.Base->XiEleve();
  for (auto _ : AEtat) {
    for (Cardinal s : jeu.Services)
      for (Cardinal e : jeu.Eleves) {
        eleves->AccederParNumero(e);
        benchmark::DoNotOptimize(business::people::CalculerMoyennesEleveDuService(s, 0, jeu.Classe, true, true));
      }
  }
}
BENCHMARK(BM_MoyennesSeules)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
