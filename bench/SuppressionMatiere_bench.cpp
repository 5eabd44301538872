// Deleting a subject named by 2 000 teaching services, 5 000 courses and
// 20 000 history rows: through the subjects' service, its cascades going to
// fakes of the product services that delete their rows, beside the same
// reverse lookups and DetruireCS calls written by hand in one transaction.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ImplServiceQdr_Matiere.h"
#include "services/shared/ImplServiceQdr_MetaMatiere.h"

namespace {

using core::Cardinal;
using core::TCardinalDynArray;
namespace as = model::assessment;
namespace sh = model::shared;
namespace mc = model::contracts;
using services::shared::essai::TFauxService;
using services::shared::essai::TFauxServices;

constexpr int kServices = 2'000, kCours = 5'000, kHistoriques = 20'000;

// A row of ATable from its blank record, with its ident.
template <class X, class F>
Cardinal Ligne(X* ATable, F ARemplir) {
  typename X::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return ATable->CreerArticle(r);
}

// The numbers of a call's array argument, or its one number.
const TCardinalDynArray& Tableau(void* const* A) { return *static_cast<const TCardinalDynArray*>(A[1]); }
Cardinal Numero(void* const* A) { return *static_cast<const Cardinal*>(A[1]); }

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    services::shared::essai::PersisterTablesMatieres(Net, *Base);
    Matieres = services::shared::CreerService<services::shared::TServiceMatiere>(&Liste, Base.get(), &Net).Get();
    services::shared::CreerService<services::shared::TServiceMetaMatiere>(&Liste, Base.get(), &Net);
    for (auto* f : {&Faux.Recenser<mc::IServiceProfesseur>(), &Faux.Recenser<mc::IServiceCoefficientGeneral>(),
                    &Faux.Recenser<mc::IServiceSousMatiere>(), &Faux.Recenser<mc::IServiceRelationMatiereEleve>(),
                    &Faux.Recenser<mc::IServiceRelationMatiereMEF>(),
                    &Faux.Recenser<mc::IServiceRelationMetaMatiereEleve>()})
      f->Journaliser = false;
    Reagir<mc::IServiceService>([this](void* const* A) {
      for (const Cardinal n : Tableau(A)) Base->XiService()->DetruireCS(n);
    });
    Reagir<mc::IServiceCours>([this](void* const* A) { Base->XiCours()->DetruireCS(Numero(A)); });
    Reagir<mc::IServiceHistorique>([this](void* const* A) { Base->XiHistorique()->DetruireCS(Numero(A)); });
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  template <class I, class F>
  void Reagir(F AReaction) {
    TFauxService& f = Faux.Recenser<I>();
    f.Journaliser = false;
    f.Reaction = [AReaction](const std::string&, void* const* A) { AReaction(A); };
  }
  // A subject and the rows that name it.
  Cardinal Remplir() {
    const Cardinal meta = Ligne(Base->XiMetaMatiere(), [](sh::TypeMetaMatiere& m) { m.Libelle = u"HISTOIRE"; });
    const Cardinal s = Ligne(Base->XiMatiere(), [&](sh::TypeMatiere& m) {
      m.Libelle = u"HISTOIRE";
      m.Code = u"HIS";
      m.NumeroMetaMatiere = meta;
    });
    for (int i = 0; i < kServices; ++i) Ligne(Base->XiService(), [&](as::TypeService& x) { x.NumeroMatiere = s; });
    for (int i = 0; i < kCours; ++i) Ligne(Base->XiCours(), [&](as::TypeCours& x) { x.NumeroMatiere = s; });
    for (int i = 0; i < kHistoriques; ++i)
      Ligne(Base->XiHistorique(), [&](as::TypeHistorique& x) { x.NumeroMatiere = s; });
    return s;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxServices Faux{Liste};
  services::shared::TServiceMatiere* Matieres = nullptr;
};

void BM_SupprimerMatiere_Service(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const Cardinal s = jeu.Remplir();
    AEtat.ResumeTiming();
    jeu.Matieres->Supprimer(s);
  }
}
BENCHMARK(BM_SupprimerMatiere_Service)->Unit(benchmark::kMillisecond);

// The same lookups, in the same order, and only the deletions.
void BM_SupprimerMatiere_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& b = *jeu.Base;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const Cardinal s = jeu.Remplir();
    AEtat.ResumeTiming();
    services::shared::TGardeTransaction garde(b.CreerTransaction(false));
    benchmark::DoNotOptimize(b.XiProfesseur()->NumerosArticlesDeMatierePrefNumero(s));
    benchmark::DoNotOptimize(b.XiCoefficientGeneral()->NumerosArticlesDeMatiereNumero(s));
    benchmark::DoNotOptimize(b.XiSousMatiere()->NumerosArticlesDeMatiereMereNumero(s));
    for (const Cardinal n : b.XiService()->NumerosArticlesDeMatiereNumero(s)) b.XiService()->DetruireCS(n);
    benchmark::DoNotOptimize(b.XiRelationMatiereEleve()->NumerosArticlesDeMatiereNumero(s));
    benchmark::DoNotOptimize(b.XiRelationMatiereMEF()->NumerosArticlesDeMatiereNumero(s));
    benchmark::DoNotOptimize(b.XiRelationMetaMatiereEleve()->NumerosArticlesDeMatiereNumero(s));
    for (const Cardinal n : b.XiCours()->NumerosArticlesDeMatiereNumero(s)) b.XiCours()->DetruireCS(n);
    for (const Cardinal n : b.XiHistorique()->NumerosArticlesDeMatiereNumero(s)) b.XiHistorique()->DetruireCS(n);
    b.XiMatiere()->DetruireCS(s);
    garde.Commit();
  }
}
BENCHMARK(BM_SupprimerMatiere_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
