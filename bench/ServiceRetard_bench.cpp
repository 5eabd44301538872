// 1 000 lateness entered through the local lateness service (its checks,
// its templates, the guardians' SMS question, its follow-up through the
// follow-up service, one transaction each) beside the same two rows written
// by hand with two CreerCS in one transaction each, for 200 students who
// each have a guardian taking SMS.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Responsable.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/product/ImplServiceVlq_Retard.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace sl = model::schoollife;
namespace sh = model::shared;
namespace as = model::assessment;

constexpr Cardinal kEleves = 200, kRetards = 1'000;

template <class T, class F>
Cardinal Ligne(T* ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return ATable->CreerArticle(r);
}

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    namespace e = services::shared::essai;
    e::Persister(Net, Base.get(), Base->XiRetard(), u"Retard");
    e::Persister(Net, Base.get(), Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    e::Persister(Net, Base.get(), Base->XiEleve(), u"Eleve");
    e::Persister(Net, Base.get(), Base->XiMotifRetard(), u"MotifRetard");
    services::shared::CreerService<services::product::TServiceSuiviAbsenceRetard>(&Liste, Base.get(), &Net);
    Service = services::shared::CreerService<services::product::TServiceRetard>(&Liste, Base.get(), &Net).Get();
    Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
    for (Cardinal i = 0; i < kEleves; ++i) {
      const Cardinal e = Ligne(Base->XiEleve(), [&](as::TypeEleve& x) {
        x.Nom = u"ELEVE";
        for (const char c : std::to_string(i)) x.Nom += static_cast<char16_t>(c);
      });
      const Cardinal c = Ligne(Base->XiCoordonnees(), [](sh::TypeCoordonnees& x) {
        x.TelephonePortable.Numero = u"0612345678";
        x.SMSAutorise = true;
      });
      const Cardinal r = Ligne(Base->XiResponsable(), [&](sh::TypeResponsable& x) {
        x.Nom = u"PARENT";
        x.NumeroCoordonnees = c;
      });
      Ligne(Base->XiRelationEleveResponsable(), [&](as::TypeRelationEleveResponsable& x) {
        x.NumeroEleve = e;
        x.NumeroResponsable = r;
        x.ResponsableLegal = 1;
      });
      Eleves.push_back(e);
    }
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  bool Juste() const {
    return Base->XiRetard()->NombreArticles() == kRetards && Base->XiSuiviAbsenceRetard()->NombreArticles() == kRetards;
  }
  void Vider() {
    for (objectdb::TXiClientServeur_* t :
         std::initializer_list<objectdb::TXiClientServeur_*>{Base->XiSuiviAbsenceRetard(), Base->XiRetard()})
      for (const Cardinal n : t->NumerosArticles()) t->DetruireArticle(n);
  }
  Cardinal Eleve(Cardinal AIndice) const { return Eleves[AIndice % kEleves]; }
  static Cardinal Place(Cardinal AIndice) { return AIndice / kEleves + 1; }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  services::product::TServiceRetard* Service = nullptr;
  core::TCardinalDynArray Eleves;
};

template <class F>
void Mesurer(benchmark::State& AEtat, F&& ACreer) {
  TJeu jeu;
  for (auto _ : AEtat) {
    for (Cardinal i = 0; i < kRetards; ++i) ACreer(jeu, i);
    AEtat.PauseTiming();
    if (!jeu.Juste()) {
      AEtat.SkipWithError("a lateness or a follow-up is missing");
      break;
    }
    jeu.Vider();
    AEtat.ResumeTiming();
  }
}

void BM_Creer_Service(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, Cardinal i) {
    Cardinal n = 0;
    core::LeverSiErreur(AJeu.Service->Creer(AJeu.Eleve(i), TJeu::Place(i), 0, 5, u"", 0, n));
  });
}
BENCHMARK(BM_Creer_Service)->Unit(benchmark::kMicrosecond);

void BM_Creer_DeuxCreerCS(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, Cardinal i) {
    services::shared::TGardeTransaction garde(AJeu.Base->CreerTransaction(false));
    sl::TypeRetard r;
    AJeu.Base->XiRetard()->InitialiserArticle(r);
    r.NumeroEleve = AJeu.Eleve(i);
    r.Place = TJeu::Place(i);
    r.Duree = 5;
    const Cardinal n = AJeu.Base->XiRetard()->CreerCS(r);
    sl::TypeSuiviAbsenceRetard s;
    AJeu.Base->XiSuiviAbsenceRetard()->InitialiserArticle(s);
    s.GenreSuivi = sl::TypeGenreSuivi::SuiviRetard;
    s.NumeroElement = n;
    AJeu.Base->XiSuiviAbsenceRetard()->CreerCS(s);
    garde.Commit();
  });
}
BENCHMARK(BM_Creer_DeuxCreerCS)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
