// The dates of 10 000 detentions of three sessions each, through the
// punishments' display object, against the same dates formatted and joined
// by hand from an array: what the object adds is the walk of the sessions'
// index, the row reads and the joining resource text.
#include <benchmark/benchmark.h>

#include <array>

#include "core/Calendrier.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/RequetesVisu_Punition.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"

namespace model::queries {
namespace {

namespace sl = model::schoollife;

constexpr core::Cardinal kPunitions = 10000;
constexpr int kSeances = 3;

struct TBasePunitions {
  TBasePunitions() {
    sl::TypeNaturePunition nature;
    Base->XiNaturePunition()->InitialiserArticle(nature);
    nature.Ident = Base->XiNaturePunition()->GetIdentValide();
    nature.Libelle = u"Retenue";
    nature.GenrePunition = sl::TypeGenrePunition::GP_Retenues;
    const core::Cardinal retenue = Base->XiNaturePunition()->CreerArticle(nature);
    const core::TDateTime premierSamedi = 40614;  // 12/03/2011
    for (core::Cardinal i = 0; i < kPunitions; ++i) {
      sl::TypePunition p;
      Base->XiPunition()->InitialiserArticle(p);
      p.Ident = Base->XiPunition()->GetIdentValide();
      p.NumeroNaturePunition = retenue;
      const core::Cardinal n = Base->XiPunition()->CreerArticle(p);
      Numeros.push_back(n);
      std::array<core::TDateTime, kSeances> dates;
      // Made in reverse, so that the index orders them.
      for (int s = kSeances - 1; s >= 0; --s) {
        sl::TypeProgrammationPunition q;
        Base->XiProgrammationPunition()->InitialiserArticle(q);
        q.Ident = Base->XiProgrammationPunition()->GetIdentValide();
        q.NumeroPunition = n;
        q.DateExecution = dates[s] = premierSamedi + 7 * (s + static_cast<int>(i % 20));
        q.PlaceExecution = 1;
        Base->XiProgrammationPunition()->CreerArticle(q);
      }
      Dates.push_back(dates);
    }
  }
  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
  std::vector<core::Cardinal> Numeros;
  std::vector<std::array<core::TDateTime, kSeances>> Dates;
};

TBasePunitions& Donnees() {
  static TBasePunitions d;
  return d;
}

void BM_DatesProgrammeesPunitionNumero(benchmark::State& AState) {
  TBasePunitions& d = Donnees();
  const TRequetesVisuPunition& v = *d.Base->RequetesVisuPunition();
  for (auto _ : AState)
    for (core::Cardinal n : d.Numeros) benchmark::DoNotOptimize(v.DatesProgrammeesPunitionNumero(n, false));
  AState.SetItemsProcessed(AState.iterations() * kPunitions);
}
BENCHMARK(BM_DatesProgrammeesPunitionNumero)->Unit(benchmark::kMillisecond);

void BM_DatesFormateesEtJointesALaMain(benchmark::State& AState) {
  TBasePunitions& d = Donnees();
  for (auto _ : AState)
    for (const auto& dates : d.Dates) {
      core::String texte = core::TMethodesCalendrier::DateCourte(dates[0]);
      texte += u", ";
      texte += core::TMethodesCalendrier::DateCourte(dates[1]);
      texte += u" et ";
      texte += core::TMethodesCalendrier::DateCourte(dates[2]);
      benchmark::DoNotOptimize(texte);
    }
  AState.SetItemsProcessed(AState.iterations() * kPunitions);
}
BENCHMARK(BM_DatesFormateesEtJointesALaMain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace model::queries

BENCHMARK_MAIN();
