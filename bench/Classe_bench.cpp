// The class service deleting 60 classes, each with 25 student memberships
// and its 8 grading-period relations, beside the same deletions by hand
// (memberships, period relations, class, DetruireCS each), in one
// transaction each. Each run is checked before its untimed rollback: no
// class, membership or period relation left.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/Texte.h"
#include "services/product/ImplServiceVlq_Classe.h"
#include "services/product/ImplServiceVlq_EleveTables_test.h"
#include "services/product/ImplServiceVlq_RelationClasseEleve.h"
#include "services/product/ImplServiceVlq_RelationPeriodeNotationClasse.h"
#include "services/shared/FauxServices_test.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;
namespace mc = model::contracts;
namespace ss = services::shared;
namespace sp = services::product;

constexpr int kClasses = 60;
constexpr int kElevesParClasse = 25;
constexpr int kPeriodes = 8;
constexpr core::TDateTime kDebut = 45901;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    auto& b = *Base;
    sp::essai::PersisterTablesEleve(Net, b);
    ss::essai::Persister(Net, &b, b.XiRelationPeriodeNotationClasse(), u"RelationPeriodeNotationClasse");
    ss::essai::Persister(Net, &b, b.XiBulletin(), u"Bulletin");
    b.SetListeProxies(&Liste);
    b.ParametresAnnee()->SetPremiereEtDerniereDate(kDebut, kDebut + 364, true);
    const Cardinal bulletin = bench_lignes::Creer(b.XiBulletin(), [](as::TypeBulletin& x) { x.Nom = u"Standard"; });
    b.XiBulletin()->SetNumeroStandard(bulletin);
    for (int p = 0; p < kPeriodes; ++p)
      Periodes.push_back(bench_lignes::Creer(b.XiPeriodeNotation(), [&](as::TypePeriodeNotation& x) {
        x.Libelle = u"P" + core::String(1, char16_t(u'A' + p));
        x.Modifiable = true;
      }));
    for (int c = 0; c < kClasses; ++c) {
      const Cardinal classe = bench_lignes::Creer(b.XiClasse(), [&](as::TypeClasse& x) {
        x.Nom = u"C" + core::String(1, char16_t(u'A' + c / 26)) + char16_t(u'A' + c % 26);
      });
      Classes.push_back(classe);
      for (const Cardinal p : Periodes)
        bench_lignes::Creer(b.XiRelationPeriodeNotationClasse(), [&](as::TypeRelationPeriodeNotationClasse& r) {
          r.NumeroClasse = classe;
          r.NumeroPeriodeNotation = p;
        });
      for (int e = 0; e < kElevesParClasse; ++e) {
        // Each student his own name: name, first name and birth date are unique.
        const Cardinal eleve = bench_lignes::Creer(b.XiEleve(), [&](as::TypeEleve& x) {
          x.Nom = u"E" + platform::U16(std::to_string(c * kElevesParClasse + e));
        });
        Pret = Pret && eleve != 0;
        Membres += bench_lignes::Creer(b.XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
          r.NumeroClasse = classe;
          r.NumeroEleve = eleve;
          r.DateDebut = kDebut;
          r.DateFin = kDebut + 364;
        }) != 0;
      }
    }
    Pret = Pret && Membres == kClasses * kElevesParClasse &&
           b.XiRelationPeriodeNotationClasse()->NombreArticles() == static_cast<Cardinal>(kClasses * kPeriodes);
    Faux.Recenser<mc::IServiceService>().Journaliser = false;
    ClassesService = ss::CreerService<sp::TServiceClasse>(&Liste, &b, &Net).Get();
    ss::CreerService<sp::TServiceRelationClasseEleve>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceRelationPeriodeNotationClasse>(&Liste, &b, &Net);
  }
  ~TJeu() {
    Liste.Vider();
    Base->SetListeProxies(nullptr);
    Net.SetBaseXi(nullptr);
  }
  bool ToutSupprime() const {
    auto& b = *Base;
    for (const Cardinal c : Classes)
      if (b.XiClasse()->Existe(c)) return false;
    return b.XiRelationClasseEleve()->NombreArticles() == 0 && b.XiRelationPeriodeNotationClasse()->NombreArticles() == 0;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  ss::essai::TFauxServices Faux{Liste};
  sp::TServiceClasse* ClassesService = nullptr;
  std::vector<Cardinal> Classes, Periodes;
  bool Pret = true;  // every student, membership and period relation made
  int Membres = 0;
};

template <class F>
void Mesurer(benchmark::State& AEtat, TJeu& AJeu, F&& ASupprimer) {
  if (!AJeu.Pret) {
    AEtat.SkipWithError("set-up: a student, membership or period relation was not made");
    return;
  }
  for (auto _ : AEtat) {
    auto t = AJeu.Base->CreerTransaction(false);
    for (const Cardinal c : AJeu.Classes) ASupprimer(c);
    AEtat.PauseTiming();
    if (!AJeu.ToutSupprime()) {
      AEtat.SkipWithError("a class, membership or period relation is left");
      break;
    }
    t->Rollback();
    AEtat.ResumeTiming();
  }
}

void BM_SupprimerClasses_Service(benchmark::State& AEtat) {
  TJeu jeu;
  Mesurer(AEtat, jeu, [&](Cardinal c) { core::LeverSiErreur(jeu.ClassesService->Supprimer(c)); });
}
BENCHMARK(BM_SupprimerClasses_Service)->Unit(benchmark::kMillisecond);

void BM_SupprimerClasses_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& b = *jeu.Base;
  Mesurer(AEtat, jeu, [&](Cardinal c) {
    for (const Cardinal m : b.XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(c))
      b.XiRelationClasseEleve()->DetruireCS(m);
    for (const Cardinal p : b.XiRelationPeriodeNotationClasse()->NumerosArticlesDeClasseNumero(c))
      b.XiRelationPeriodeNotationClasse()->DetruireCS(p);
    b.XiClasse()->DetruireCS(c);
  });
}
BENCHMARK(BM_SupprimerClasses_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
