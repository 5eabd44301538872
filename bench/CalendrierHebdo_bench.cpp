// A weekly calendar of 52 weeks rebuilt through ReinitialiserDeModele
// (periods, alternations and links through the local proxies), against the
// same rows created by hand with CreerCS in one transaction (and deleted
// again, as the rebuild deletes the previous ones).
#include <benchmark/benchmark.h>

#include "services/shared/CoteCalendriers_test.h"

namespace {

using namespace services::shared;
using namespace services::shared::essai;

constexpr core::Integer kSemaines = 52;

struct TDonnees {
  TDonnees() {
    C.Base->ParametresAnnee()->SetNombreSemaines(kSemaines);
    C.Calendrier(u"Semaines", TypeModeleCalendrier::Hebdomadaire, 1);
  }
  TCoteCalendriers C;
};

void ReinitialiserCalendrierHebdo(benchmark::State& AEtat) {
  TDonnees d;
  for (auto _ : AEtat) d.C.Reinitialiser(TypeModeleCalendrier::Hebdomadaire, kSemaines);
  AEtat.SetItemsProcessed(AEtat.iterations() * kSemaines);
}
BENCHMARK(ReinitialiserCalendrierHebdo)->Unit(benchmark::kMicrosecond);

String EnTexte(core::Integer AValeur) {
  const std::string t = std::to_string(AValeur);
  return String(t.begin(), t.end());
}

void CreerLesLignesALaMain(benchmark::State& AEtat) {
  TDonnees d;
  auto& c = d.C;
  const Cardinal hebdo = c.Calendriers().NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire);
  auto service = mc::Acceder<mc::IServicePeriodeCalendrier>(c.Liste);
  const auto& transactionnel = dynamic_cast<TServicePeriodeCalendrier&>(*service);
  for (auto _ : AEtat) {
    core::TCardinalDynArray periodes, alternances, liens;
    EnTransaction(transactionnel, [&] {
      for (core::Integer n = 1; n <= kSemaines; ++n) {
        const String code = EnTexte(n);
        sh::TypeAlternance a;
        c.Alternances().InitialiserArticle(a);
        a.OrigineCreation = OA::OCA_Expl_Hebdo;
        a.Code = code;
        a.Numerateur = 1;
        a.DomaineAlternance = SemainesDe({n});
        alternances.push_back(c.Alternances().CreerCS(a));
        sh::TypePeriodeCalendrier p;
        c.Periodes().InitialiserArticle(p);
        p.OrigineCreation = OP::OCPC_Expl_Hebdo;
        p.Libelle = u"Semaine " + code;
        p.Abreviation = code;
        p.LibelleRacine = code;
        p.DomainePeriode = SemainesDe({n});
        periodes.push_back(c.Periodes().CreerCS(p));
        for (const Cardinal alt : {c.Vide, alternances.back()}) {
          sh::TypeRelationAlternancePeriodeCalendrierCalendrier l;
          c.Liens().InitialiserArticle(l);
          l.OrigineCreation = OR::OCRAPCC_Expl_Hebdo;
          l.NumeroAlternance = alt;
          l.NumeroPeriodeCalendrier = periodes.back();
          l.NumeroCalendrier = hebdo;
          liens.push_back(c.Liens().CreerCS(l));
        }
      }
      for (const Cardinal l : liens) c.Liens().DetruireCS(l);
      for (const Cardinal p : periodes) c.Periodes().DetruireCS(p);
      for (const Cardinal a : alternances) c.Alternances().DetruireCS(a);
    });
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * kSemaines);
}
BENCHMARK(CreerLesLignesALaMain)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
