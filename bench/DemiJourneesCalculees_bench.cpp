// Calculated half-days of 300 000 absences of one to twenty places over the
// year, on a Monday-to-Friday grid of 8 places a day with a free Wednesday
// afternoon, beside the same arithmetic in a plain loop over day and
// half-day flags computed beforehand. Both sides must give the same total.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqAbsenceEleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
namespace bp = business::people;
namespace sl = model::schoollife;

constexpr Cardinal kAbsences = 300'000;
constexpr Cardinal kPpj = 8, kPdj = 4;

struct TJeu {
  TJeu() {
    constexpr bool O = true, F = false;
    auto& g = *Base->ParametresGrille();
    g.Initialiser();
    g.InitialiserJoursOuvres({O, O, O, O, O, F, F});
    g.InitialiserPlacesParSequence(2);
    g.InitialiserSequencesParJour(4);
    g.SetDemiPensionDebutFin(3, kPdj);
    model::params::TypeDemiJoursLibres libres{};
    libres[1][2] = true;  // Wednesday afternoon
    g.InitialiserJoursLibres(libres);
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(platform::EncoderDate(2026, 9, 1),
                                                       platform::EncoderDate(2027, 7, 4), true);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    bp::AffecterRangBaseCourante(0);
    if (g.PlacesParJour() != kPpj || g.PlaceDemiJournee() != kPdj) std::abort();
    const Cardinal jours = 300;
    std::mt19937 alea(87);
    Absences.resize(kAbsences);
    for (Cardinal i = 0; i < kAbsences; ++i) {
      auto& a = Absences[i];
      a.NumeroEleve = 1 + i % 1500;
      a.PlaceDebut = static_cast<Cardinal>(alea() % (jours * kPpj));
      a.PlaceFin = a.PlaceDebut + static_cast<Cardinal>(alea() % 20);
    }
    // The flags of each day: worked (an open weekday, no holiday) and the
    // two half-days free.
    const auto debut = Base->ParametresAnnee()->DateDebutPremiereSemaine();
    for (Cardinal d = 0; d < jours + 10; ++d) {
      const auto hebdo = g.DateEnJourHebdo(debut + d);
      const bool ouvert = g.EstOuvertHebdo(hebdo);
      const Cardinal zkt = ouvert ? static_cast<Cardinal>(g.JourHebdoEnJourZkT(hebdo)) : 0;
      Ouvert.push_back(ouvert);
      MatinLibre.push_back(ouvert && libres[0][zkt]);
      ApresMidiLibre.push_back(ouvert && libres[1][zkt]);
    }
  }
  ~TJeu() { model::queries::TContexteBaseCourante::Retirer(*Base); }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  std::vector<sl::TypeAbsenceEleve> Absences;
  std::vector<bool> Ouvert, MatinLibre, ApresMidiLibre;
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

Cardinal ArrondiPair(uint64_t A, uint64_t B) {
  uint64_t q = A / B;
  const uint64_t r = A % B;
  if (2 * r > B || (2 * r == B && (q & 1))) ++q;
  return static_cast<Cardinal>(q);
}

// The same counts over the flags: ends moved onto worked days, the first and
// last days cut, whole days between.
Cardinal Simple(const TJeu& J, const sl::TypeAbsenceEleve& A) {
  Cardinal s = A.PlaceDebut, r = A.PlaceFin;
  Cardinal j1 = s / kPpj, j2 = r / kPpj;
  if (!J.Ouvert[j2]) {
    do {
      if (j2 <= j1) return 0;
      --j2;
    } while (!J.Ouvert[j2]);
    r = j2 * kPpj + kPpj - 1;
  }
  if (!J.Ouvert[j1]) {
    while (j1 < j2 && !J.Ouvert[j1]) ++j1;
    s = j1 * kPpj;
  }
  Cardinal L = 0, M = 0;
  for (Cardinal d = j1; d <= j2; ++d) {
    if (!J.Ouvert[d]) continue;
    const bool matin = !J.MatinLibre[d], apres = !J.ApresMidiLibre[d];
    const Cardinal p = d * kPpj, der = p + kPpj - 1, t = p + kPdj;
    if (j1 == j2) {
      if (matin && s < t) L += r < t ? r - s + 1 : t - s;
      if (apres && r >= t) M += r - std::max(t, s) + 1;
    } else if (d == j1 && s != p) {
      if (s < t) {
        if (matin) L += t - s;
        if (apres) M += kPpj - kPdj;
      } else if (apres) {
        M += der - s + 1;
      }
    } else if (d == j2 && r != der) {
      if (r >= t) {
        if (matin) L += kPdj;
        if (apres) M += r - t + 1;
      } else if (matin) {
        L += r - p + 1;
      }
    } else {
      if (matin) L += kPdj;
      if (apres) M += kPpj - kPdj;
    }
  }
  return ArrondiPair(uint64_t{L} * 100 * (kPpj - kPdj) + uint64_t{M} * 100 * kPdj, uint64_t{kPdj} * (kPpj - kPdj));
}

uint64_t TotalMetier() {
  const TJeu& J = Jeu();
  const auto& g = *J.Base->ParametresGrille();
  uint64_t total = 0;
  for (const auto& a : J.Absences)
    total += bp::NombreDemiJourneesCalculeesAbsence(a, 0, bp::kPlaceFinAbsenceOuverte, g.JoursLibres(), g.JoursOuvres());
  return total;
}

uint64_t TotalSimple() {
  const TJeu& J = Jeu();
  uint64_t total = 0;
  for (const auto& a : J.Absences) total += Simple(J, a);
  return total;
}

void BM_NombreDemiJourneesCalculeesAbsence(benchmark::State& AEtat) {
  static const bool verifie = [] {
    if (TotalMetier() != TotalSimple()) {
      std::fprintf(stderr, "the two counts differ: %llu and %llu\n", static_cast<unsigned long long>(TotalMetier()),
                   static_cast<unsigned long long>(TotalSimple()));
      std::abort();
    }
    return true;
  }();
  (void)verifie;
  for (auto _ : AEtat) benchmark::DoNotOptimize(TotalMetier());
  AEtat.SetItemsProcessed(AEtat.iterations() * kAbsences);
}
BENCHMARK(BM_NombreDemiJourneesCalculeesAbsence)->Unit(benchmark::kMillisecond);

void BM_BoucleSurDrapeaux(benchmark::State& AEtat) {
  for (auto _ : AEtat) benchmark::DoNotOptimize(TotalSimple());
  AEtat.SetItemsProcessed(AEtat.iterations() * kAbsences);
}
BENCHMARK(BM_BoucleSurDrapeaux)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
