// Deleting a student-absence reason that 10 000 absences carry, through the
// local reason service (each absence cleared through the absence service,
// the imported and boarding absences looked up, one transaction), beside the
// same rows changed by hand (Get, reason 0, ModifierCS) and the reason
// deleted with DetruireCS in one transaction.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/product/ImplServiceVlq_AbsenceEleve.h"
#include "services/product/ImplServiceVlq_AbsenceFormatGEP.h"
#include "services/product/ImplServiceVlq_AbsenceInternat.h"
#include "services/product/ImplServiceVlq_MotifAbsenceEleve.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace sl = model::schoollife;
using bench_lignes::Creer;

constexpr Cardinal kEleves = 100, kAbsences = 10'000;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    namespace e = services::shared::essai;
    e::Persister(Net, Base.get(), Base->XiAbsenceEleve(), u"AbsenceEleve");
    e::Persister(Net, Base.get(), Base->XiMotifAbsenceEleve(), u"MotifAbsenceEleve");
    e::Persister(Net, Base.get(), Base->XiAbsenceFormatGEP(), u"AbsenceFormatGEP");
    e::Persister(Net, Base.get(), Base->XiAbsenceInternat(), u"AbsenceInternat");
    e::Persister(Net, Base.get(), Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    e::Persister(Net, Base.get(), Base->XiEleve(), u"Eleve");
    e::Persister(Net, Base.get(), Base->XiLettreType(), u"LettreType");
    e::Persister(Net, Base.get(), Base->XiSMSType(), u"SMSType");
    services::shared::CreerService<services::product::TServiceSuiviAbsenceRetard>(&Liste, Base.get(), &Net);
    services::shared::CreerService<services::product::TServiceAbsenceEleve>(&Liste, Base.get(), &Net);
    services::shared::CreerService<services::product::TServiceAbsenceFormatGEP>(&Liste, Base.get(), &Net);
    services::shared::CreerService<services::product::TServiceAbsenceInternat>(&Liste, Base.get(), &Net);
    Service = services::shared::CreerService<services::product::TServiceMotifAbsenceEleve>(&Liste, Base.get(), &Net)
                  .Get();
    for (Cardinal i = 0; i < kEleves; ++i)
      Eleves.push_back(Creer(Base->XiEleve(), [&](model::assessment::TypeEleve& x) {
        x.Nom = u"ELEVE";
        for (const char c : std::to_string(i)) x.Nom += static_cast<char16_t>(c);
      }));
    Autre = Creer(Base->XiMotifAbsenceEleve(), [](sl::TypeMotifAbsenceEleve& m) { m.Libelle = u"Autre"; });
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  // The reason and its absences, one a day per student; a few of another reason.
  void Preparer() {
    Motif = Creer(Base->XiMotifAbsenceEleve(), [](sl::TypeMotifAbsenceEleve& m) { m.Libelle = u"Maladie"; });
    for (Cardinal i = 0; i < kAbsences + kEleves; ++i)
      Creer(Base->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& a) {
        a.NumeroEleve = Eleves[i % kEleves];
        a.PlaceDebut = a.PlaceFin = (i / kEleves) * 8;
        a.NumeroMotif = i < kAbsences ? Motif : Autre;
        a.DemiJourneesBulletin = 100;
      });
  }
  bool Juste() const {
    const sl::TXiAbsenceEleve& t = *Base->XiAbsenceEleve();
    return !Base->XiMotifAbsenceEleve()->Existe(Motif) && t.NombreArticles() == kAbsences + kEleves &&
           const_cast<sl::TXiAbsenceEleve&>(t).NumerosArticlesDeMotifNumero(0).size() == kAbsences;
  }
  void Vider() {
    for (const Cardinal n : Base->XiAbsenceEleve()->NumerosArticles()) Base->XiAbsenceEleve()->DetruireArticle(n);
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  services::product::TServiceMotifAbsenceEleve* Service = nullptr;
  core::TCardinalDynArray Eleves;
  Cardinal Motif = 0, Autre = 0;
};

template <class F>
void Mesurer(benchmark::State& AEtat, F&& ASupprimer) {
  TJeu jeu;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    jeu.Preparer();
    AEtat.ResumeTiming();
    ASupprimer(jeu);
    AEtat.PauseTiming();
    if (!jeu.Juste()) {
      AEtat.SkipWithError("an absence kept its reason or the reason stayed");
      break;
    }
    jeu.Vider();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kAbsences);
}

void BM_Supprimer_Service(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu) { core::LeverSiErreur(AJeu.Service->Supprimer(AJeu.Motif)); });
}
BENCHMARK(BM_Supprimer_Service)->Unit(benchmark::kMillisecond);

void BM_Supprimer_ModifierCSALaMain(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu) {
    services::shared::TGardeTransaction garde(AJeu.Base->CreerTransaction(false));
    sl::TXiAbsenceEleve& t = *AJeu.Base->XiAbsenceEleve();
    for (const Cardinal n : t.NumerosArticlesDeMotifNumero(AJeu.Motif)) {
      sl::TypeAbsenceEleve a = t.Get(n);
      a.NumeroMotif = 0;
      t.ModifierCS(n, a);
    }
    AJeu.Base->XiMotifAbsenceEleve()->DetruireCS(AJeu.Motif);
    garde.Commit();
  });
}
BENCHMARK(BM_Supprimer_ModifierCSALaMain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
