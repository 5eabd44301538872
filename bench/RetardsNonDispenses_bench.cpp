// The unexcused latenesses of each of 1 500 students over the school year
// (40 a student, a third of them under an excusing reason), counted by
// NombreRetardsNonDispensesEleveCourant with the student table on each
// student, beside a hand loop over the same (student, place) index with the
// same date window and the same reason test.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/CreerLigne.h"
#include "business/people/VlqRetard.h"
#include "model/queries/Requetes_Places.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace sl = model::schoollife;

constexpr Cardinal kEleves = 1'500, kRetardsParEleve = 40;

using bench_lignes::Creer;

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  std::vector<Cardinal> Eleves;
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);

  TJeu() {
    auto& grille = *Base->ParametresGrille();
    grille.Initialiser();
    grille.InitialiserJoursOuvres(grille.JoursOuvres());
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    const Cardinal excuse = Creer(Base->XiMotifRetard(), [](sl::TypeMotifRetard& m) {
      m.Libelle = u"Transport";
      m.Dispense = true;
    });
    const Cardinal nonExcuse = Creer(Base->XiMotifRetard(), [](sl::TypeMotifRetard& m) { m.Libelle = u"Réveil"; });
    const Cardinal ppj = grille.PlacesParJour();
    const auto& places = *Base->RequetesPlaces();
    const Cardinal premiere = static_cast<Cardinal>(places.DateEnPlaceAnnuelle(Premiere));
    for (Cardinal e = 0; e < kEleves; ++e) {
      Eleves.push_back(Creer(Base->XiEleve(), [&](model::assessment::TypeEleve& x) { x.Nom = u"E" + String(1, u'a' + e % 26); }));
      for (Cardinal k = 0; k < kRetardsParEleve; ++k)
        Creer(Base->XiRetard(), [&](sl::TypeRetard& r) {
          r.NumeroEleve = Eleves.back();
          // Every seventh day or so, at a place of the morning.
          r.Place = premiere + (k * 7 + e % 5) * ppj + k % 3;
          r.NumeroMotif = k % 3 == 0 ? excuse : k % 3 == 1 ? nonExcuse : 0;
        });
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
  }
  ~TJeu() { model::queries::TContexteBaseCourante::Retirer(*Base); }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_NombreRetardsNonDispensesEleveCourant(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  auto* eleves = jeu.Base->XiEleve();
  for (auto _ : AEtat) {
    Cardinal total = 0;
    for (Cardinal e : jeu.Eleves) {
      eleves->AccederParNumero(e);
      total += business::people::NombreRetardsNonDispensesEleveCourant(jeu.Premiere, jeu.Derniere);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_NombreRetardsNonDispensesEleveCourant);

void BM_BoucleALaMainSurLIndex(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  auto* eleves = jeu.Base->XiEleve();
  const sl::TXiRetard& retards = *jeu.Base->XiRetard();
  const Cardinal ppj = jeu.Base->ParametresGrille()->PlacesParJour();
  const TDateTime lundi = jeu.Base->ParametresAnnee()->DateDebutPremiereSemaine();
  const Cardinal premiere = static_cast<Cardinal>(jeu.Base->RequetesPlaces()->DateEnPlaceAnnuelle(jeu.Premiere));
  for (auto _ : AEtat) {
    Cardinal total = 0;
    for (Cardinal e : jeu.Eleves) {
      eleves->AccederParNumero(e);
      sl::TypeRetard cle;
      cle.NumeroEleve = eleves->NumArticleCourant;
      cle.Place = premiere;
      objectdb::TypeXiSearch_ curseur;
      curseur.InitSearch(retards.IndexParEleveEtPlace(), &cle, 2);
      while (curseur.Next()) {
        const sl::TypeRetard& r = *retards.Lire(curseur.FNumero);
        if (r.NumeroEleve != cle.NumeroEleve) break;
        const TDateTime date = lundi + r.Place / ppj;
        if (date > jeu.Derniere) break;
        if (date >= jeu.Premiere && !retards.EstUnRetardDispense(curseur.FNumero)) ++total;
      }
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_BoucleALaMainSurLIndex);

}  // namespace

BENCHMARK_MAIN();
