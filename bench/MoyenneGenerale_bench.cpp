// The general average of a student over 12 services of 10 assignments each,
// read from the base's tables, beside CalculerMoyenne over the same grades
// gathered by hand into one series per service and one general series.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/AnneeTrimestrielle.h"
#include "bench/CreerLigne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;
namespace as = business::assessment;
using as::ConstruireNote;
using as::TypeNote;

constexpr int kServices = 12;
constexpr int kDevoirs = 10;
constexpr TypeNote kUn = ConstruireNote(1, 0);

const auto Ligne = [](auto* ATable, auto ARemplir) { return bench_lignes::Creer(ATable, ARemplir); };

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TDateTime FinT1 = platform::EncoderDate(2026, 12, 1);
  Cardinal Eleve = 0, Classe = 0, T1 = 0;
  // Per service, the grades and coefficients as drawn.
  std::vector<std::vector<std::pair<TypeNote, TypeNote>>> Notes;

  TJeu() {
    const auto annee = bench_lignes::InstallerAnneeTrimestrielle(*Base, Premiere, Derniere, FinT1);
    T1 = annee.T1;
    Classe = annee.Classe;
    Eleve = Ligne(Base->XiEleve(), [](a::TypeEleve& e) { e.Nom = u"X"; });
    Ligne(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
      r.NumeroClasse = Classe;
      r.NumeroEleve = Eleve;
      r.DateDebut = Premiere;
      r.DateFin = Derniere;
    });
    const Cardinal prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur&) {});
    std::mt19937 alea(12);
    for (int s = 0; s < kServices; ++s) {
      const Cardinal matiere = Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
        m.Libelle = decltype(m.Libelle)(u"M" + String(1, char16_t(u'A' + s)));
      });
      auto* services = Base->XiService();
      const Cardinal service = Ligne(services, [&](a::TypeService& x) {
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
      Notes.emplace_back();
      for (int d = 0; d < kDevoirs; ++d) {
        const TypeNote note = ConstruireNote(alea() % 20, alea() % 100);
        const TypeNote coefficient = ConstruireNote(1 + alea() % 3, 0);
        const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& x) {
          x.NumeroService = service;
          x.DateDevoir = Premiere + 10 + d;
          x.Coefficient = coefficient;
          x.Bareme = ConstruireNote(20, 0);
        });
        Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
          r.NumeroDevoir = devoir;
          r.NumeroService = service;
          r.NumeroPeriodeNotationPrincipale = T1;
        });
        Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& x) {
          x.NumeroDevoir = devoir;
          x.NumeroEleve = Eleve;
          x.Note = note;
        });
        Notes.back().emplace_back(note, coefficient);
      }
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    auto& e = as::TContextePeriodeNotation::Courant();
    e.ChoixNotationCourant = as::TypeChoixNotation::NotationParDefaut;
    e.NumeroPeriodeNotationCourante = T1;
    e.PeriodeNotationCalculCourante = business::people::PeriodeCalculDePeriodeNotation(T1);
    Base->XiEleve()->AccederParNumero(Eleve);
  }
  ~TJeu() { model::queries::TContexteBaseCourante::Retirer(*Base); }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

// The same two steps by hand: each service's net average, then their plain mean.
TypeNote ParSeries(const TJeu& AJeu) {
  as::TypeTableauDeNotes generale, service;
  as::InitialiserTableauDeNotes(generale);
  for (const auto& notes : AJeu.Notes) {
    as::InitialiserTableauDeNotes(service);
    for (const auto& [note, coefficient] : notes)
      as::AjouterNote(note, coefficient, false, false, false, ConstruireNote(20, 0), false, service);
    as::AjouterNote(as::CalculerMoyenne(service, true, kUn, kUn, as::TypeArrondi::PasDArrondi), kUn, false, false,
                    false, ConstruireNote(20, 0), false, generale);
  }
  return as::CalculerMoyenne(generale, true, kUn, kUn, as::TypeArrondi::PasDArrondi);
}

void BM_MoyenneGeneraleDepuisLaBase(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  const TypeNote attendu = ParSeries(jeu);
  for (auto _ : AEtat) {
    const auto m = business::people::CalculerMoyenneGeneraleEleve(0, jeu.Classe);
    benchmark::DoNotOptimize(m);
    if (m.Nette != attendu) AEtat.SkipWithError("averages differ");
  }
}
BENCHMARK(BM_MoyenneGeneraleDepuisLaBase)->Unit(benchmark::kMicrosecond);

void BM_MoyenneGeneraleParSeries(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat) benchmark::DoNotOptimize(ParSeries(jeu));
}
BENCHMARK(BM_MoyenneGeneraleParSeries)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
