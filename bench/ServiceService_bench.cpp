// The teaching-service service deleting 200 subject services of classes in
// one SupprimerTableau, each with its sub-subject service and two period
// rows (through the period rows' own service), beside the same deletions by
// hand (sub-subject service, period rows, service, DetruireCS each). Each
// run is checked before its untimed rollback: no service and no period row
// left.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "objectdb/BaseJouet_test.h"
#include "services/product/ImplServiceVlq_Service.h"
#include "services/product/ServiceRelationPeriodeNotationService.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;
namespace ss = services::shared;
namespace sp = services::product;

constexpr int kServices = 200;
constexpr int kPeriodes = 2;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    auto& b = *Base;
    const auto persister = [&](auto* ATable, const core::String& ANom) { ss::essai::Persister(Net, &b, ATable, ANom); };
    persister(b.XiService(), u"Service");
    persister(b.XiRelationPeriodeNotationService(), u"RelationPeriodeNotationService");
    persister(b.XiPeriodeNotation(), u"PeriodeNotation");
    persister(b.XiProfesseur(), u"Professeur");
    persister(b.XiSousMatiere(), u"SousMatiere");
    persister(b.XiSurMatiere(), u"SurMatiere");
    persister(b.XiClasse(), u"Classe");
    persister(b.XiMatiere(), u"Matiere");
    b.SetListeProxies(&Liste);
    const Cardinal matiere = bench_lignes::Creer(b.XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"M"; });
    const Cardinal sous = bench_lignes::Creer(b.XiSousMatiere(), [&](as::TypeSousMatiere& s) {
      s.NumeroMatiereMere = matiere;
      s.Libelle = u"S";
    });
    const Cardinal professeur = bench_lignes::Creer(b.XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"P"; });
    for (int p = 0; p < kPeriodes; ++p)
      Periodes.push_back(bench_lignes::Creer(b.XiPeriodeNotation(), [&](as::TypePeriodeNotation& x) {
        x.Libelle = u"P" + core::String(1, char16_t(u'A' + p));
        x.Modifiable = true;
      }));
    for (int c = 0; c < kServices; ++c) {
      const Cardinal classe = bench_lignes::Creer(b.XiClasse(), [&](as::TypeClasse& x) {
        x.Nom = u"C" + core::String(1, char16_t(u'A' + c / 26 / 26)) + char16_t(u'A' + c / 26 % 26) +
                char16_t(u'A' + c % 26);
      });
      const Cardinal service = bench_lignes::Creer(b.XiService(), [&](as::TypeService& s) {
        s.SetEstService(true);
        s.NumeroMatiere = matiere;
        s.NumeroProfesseur = professeur;
        s.NumeroClasse = classe;
        s.IdentServicePere = s.Ident;
      });
      const Cardinal identPere = b.XiService()->Get(service).Ident;
      Services.push_back(service);
      const Cardinal fils = bench_lignes::Creer(b.XiService(), [&](as::TypeService& s) {
        s.SetEstService(false);
        s.NumeroMatiere = sous;
        s.NumeroProfesseur = professeur;
        s.NumeroClasse = classe;
        s.IdentServicePere = identPere;
      });
      for (const Cardinal s : {service, fils})
        for (const Cardinal p : Periodes)
          bench_lignes::Creer(b.XiRelationPeriodeNotationService(), [&](as::TypeRelationPeriodeNotationService& r) {
            r.NumeroService = s;
            r.NumeroPeriodeNotation = p;
          });
    }
    ServicesService = ss::CreerService<sp::TServiceService>(&Liste, &b, &Net).Get();
    ss::CreerService<sp::TServiceRelationPeriodeNotationService>(&Liste, &b, &Net);
  }
  ~TJeu() {
    Liste.Vider();
    Base->SetListeProxies(nullptr);
    Net.SetBaseXi(nullptr);
  }
  bool ToutSupprime() const {
    return Base->XiService()->NombreArticles() == 0 && Base->XiRelationPeriodeNotationService()->NombreArticles() == 0;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  sp::TServiceService* ServicesService = nullptr;
  core::TCardinalDynArray Services, Periodes;
};

template <class F>
void Mesurer(benchmark::State& AEtat, TJeu& AJeu, F&& ASupprimer) {
  if (AJeu.Base->XiService()->NombreArticles() != 2 * kServices) {
    AEtat.SkipWithError("the services were not all created");
    return;
  }
  for (auto _ : AEtat) {
    auto t = AJeu.Base->CreerTransaction(false);
    ASupprimer();
    AEtat.PauseTiming();
    if (!AJeu.ToutSupprime()) {
      AEtat.SkipWithError("a service or a period row is left");
      break;
    }
    t->Rollback();
    AEtat.ResumeTiming();
  }
}

void BM_SupprimerServices_Service(benchmark::State& AEtat) {
  TJeu jeu;
  Mesurer(AEtat, jeu, [&] {
    try {
      const auto option = objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur;
      core::IgnorerResultat(jeu.ServicesService->SupprimerTableau(jeu.Services, option),
                            u"Mesurer checks after each pass that nothing is left");
    } catch (const std::exception&) {
    }
  });
}
BENCHMARK(BM_SupprimerServices_Service)->Unit(benchmark::kMillisecond);

void BM_SupprimerServices_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& b = *jeu.Base;
  auto& services = *b.XiService();
  auto& periodes = *b.XiRelationPeriodeNotationService();
  const auto detruire = [&](Cardinal s) {
    for (const Cardinal r : periodes.NumerosArticlesDeServiceNumero(s)) periodes.DetruireCS(r);
    services.DetruireCS(s);
  };
  Mesurer(AEtat, jeu, [&] {
    for (const Cardinal s : jeu.Services) {
      as::TypeService cle;
      cle.IdentServicePere = services.Get(s).Ident;
      cle.GenreService = as::TypeGenreService::GS_SousMatiere;
      for (const Cardinal f : services.IndexParServicePereEtGenreService()->TrouverNumeros(cle, 2)) detruire(f);
      detruire(s);
    }
  });
}
BENCHMARK(BM_SupprimerServices_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
