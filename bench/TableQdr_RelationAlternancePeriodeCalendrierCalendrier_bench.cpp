// Alternation-period-calendar links: over 60 calendars of 60 periods each
// and 3 000 links, the weeks of every alternation (DomaineDeLAlternance) and
// the periods of every calendar (NumerosPeriodesCalendrierDeCalendrier),
// against the same unions and sets computed from std::multimap's of the
// links and 64-bit week masks of the periods.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <set>
#include <vector>

#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace {

using core::Cardinal;
using namespace model::shared;

constexpr Cardinal kCalendriers = 60, kPeriodesParCalendrier = 60, kLiens = 3000, kAlternances = 50;

struct TJeu {
  TXiAlternance alternances;
  TXiCalendrier calendriers;
  TXiPeriodeCalendrier periodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier liens{&alternances, &calendriers, &periodes};
  std::vector<Cardinal> numAlternances, numCalendriers;
  std::vector<std::vector<Cardinal>> periodesDe;  // by calendar position
  // The same links and weeks, plainly.
  std::multimap<Cardinal, Cardinal> periodesDAlternance, periodesDeCalendrier;
  std::map<Cardinal, uint64_t> masques;

  TJeu() {
    for (Cardinal a = 0; a < kAlternances; ++a) {
      TypeAlternance r;
      alternances.InitialiserArticle(r);
      r.Ident = alternances.GetIdentValide();
      r.Code = u"A" + String(1, static_cast<char16_t>(u'0' + a / 10)) + String(1, static_cast<char16_t>(u'0' + a % 10));
      numAlternances.push_back(alternances.CreerCS(r));
    }
    periodesDe.resize(kCalendriers);
    for (Cardinal c = 0; c < kCalendriers; ++c) {
      TypeCalendrier r;
      r.Ident = calendriers.GetIdentValide();
      r.Rang = c + 1;
      numCalendriers.push_back(calendriers.CreerCS(r));
      for (Cardinal p = 0; p < kPeriodesParCalendrier; ++p) {
        TypePeriodeCalendrier q;
        periodes.InitialiserArticle(q);
        q.Ident = periodes.GetIdentValide();
        q.Libelle = u"P";
        const Integer debut = static_cast<Integer>(1 + (c * 7 + p * 3) % 50);
        q.DomainePeriode.InclurePlage(debut, std::min<Integer>(52, debut + static_cast<Integer>(p % 5)));
        q.DomainePeriode.Inclure(static_cast<Integer>(1 + (p * 11 + c) % 52));
        q.Libelle = u"P" + String(1, static_cast<char16_t>(u'A' + p % 26)) + String(1, static_cast<char16_t>(u'A' + p / 26)) +
                    String(1, static_cast<char16_t>(u'A' + c % 26)) + String(1, static_cast<char16_t>(u'A' + c / 26));
        const Cardinal n = periodes.CreerCS(q);
        periodesDe[c].push_back(n);
        masques[n] = q.DomainePeriode.ImageMasquee();
      }
    }
    std::set<std::tuple<Cardinal, Cardinal, Cardinal>> faits;
    for (Cardinal i = 0; faits.size() < kLiens; ++i) {
      const Cardinal a = numAlternances[(i * 7) % kAlternances], c = (i * 13) % kCalendriers;
      const Cardinal p = periodesDe[c][(i * 17 + i / 60) % kPeriodesParCalendrier];
      if (!faits.emplace(a, numCalendriers[c], p).second) continue;
      TypeRelationAlternancePeriodeCalendrierCalendrier l;
      l.Ident = liens.GetIdentValide();
      l.NumeroAlternance = a;
      l.NumeroCalendrier = numCalendriers[c];
      l.NumeroPeriodeCalendrier = p;
      liens.CreerCS(l);
      periodesDAlternance.emplace(a, p);
      periodesDeCalendrier.emplace(numCalendriers[c], p);
    }
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_DomainesEtPeriodesParLesLiens(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    uint64_t cumul = 0;
    size_t nombre = 0;
    for (Cardinal a : j.numAlternances) cumul ^= j.liens.DomaineDeLAlternance(a).Image();
    for (Cardinal c : j.numCalendriers)
      nombre += j.liens.NumerosPeriodesCalendrierDeCalendrier(c, TypeFiltrePeriodeCalendrier::tFPAvecAnneeComplete).size();
    benchmark::DoNotOptimize(cumul);
    benchmark::DoNotOptimize(nombre);
  }
}
BENCHMARK(BM_DomainesEtPeriodesParLesLiens);

void BM_DomainesEtPeriodesParMultimap(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    uint64_t cumul = 0;
    size_t nombre = 0;
    for (Cardinal a : j.numAlternances) {
      uint64_t m = 0;
      const auto [d, f] = j.periodesDAlternance.equal_range(a);
      for (auto it = d; it != f; ++it) m |= j.masques.at(it->second);
      cumul ^= m;
    }
    for (Cardinal c : j.numCalendriers) {
      std::vector<Cardinal> v;
      const auto [d, f] = j.periodesDeCalendrier.equal_range(c);
      for (auto it = d; it != f; ++it) v.push_back(it->second);
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
      nombre += v.size();
    }
    benchmark::DoNotOptimize(cumul);
    benchmark::DoNotOptimize(nombre);
  }
}
BENCHMARK(BM_DomainesEtPeriodesParMultimap);

}  // namespace

BENCHMARK_MAIN();
