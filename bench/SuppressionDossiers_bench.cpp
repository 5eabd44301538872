// 1 000 disciplinary files deleted through the local file service, each
// holding one punishment whose reason requires a file (the element, then
// the punishment through the punishment service with its session through
// the sessions' service, then the file, one transaction each), beside the
// same four rows deleted by hand with DetruireCS in one transaction per file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/product/ImplServiceVlq_Dossier.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_ProgrammationPunition.h"
#include "services/product/ImplServiceVlq_Punition.h"
#include "services/product/ImplServiceVlq_ReportPunition.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace sl = model::schoollife;
namespace sh = model::shared;
namespace as = model::assessment;

constexpr Cardinal kEleves = 200, kDossiers = 1'000;

template <class T, class F>
Cardinal Ligne(T* ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return ATable->CreerArticle(r);
}

// What one file holds: its element, its punishment and the punishment's session.
struct TContenu {
  Cardinal Dossier, Element, Punition, Programmation;
};

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    namespace e = services::shared::essai;
    e::Persister(Net, Base.get(), Base->XiDossier(), u"Dossier");
    e::Persister(Net, Base.get(), Base->XiElementDossier(), u"ElementDossier");
    e::Persister(Net, Base.get(), Base->XiPunition(), u"Punition");
    e::Persister(Net, Base.get(), Base->XiProgrammationPunition(), u"ProgrammationPunition");
    e::Persister(Net, Base.get(), Base->XiReportPunition(), u"ReportPunition");
    e::Persister(Net, Base.get(), Base->XiEleve(), u"Eleve");
    e::Persister(Net, Base.get(), Base->XiObjetDossier(), u"ObjetDossier");
    e::Persister(Net, Base.get(), Base->XiNaturePunition(), u"NaturePunition");
    using namespace services::product;
    services::shared::CreerService<TServiceElementDossier>(&Liste, Base.get(), &Net);
    services::shared::CreerService<TServiceProgrammationPunition>(&Liste, Base.get(), &Net);
    services::shared::CreerService<TServiceReportPunition>(&Liste, Base.get(), &Net);
    services::shared::CreerService<TServicePunition>(&Liste, Base.get(), &Net);
    Service = services::shared::CreerService<TServiceDossier>(&Liste, Base.get(), &Net).Get();
    Motif = Ligne(Base->XiObjetDossier(), [](sh::TypeObjetDossier& o) {
      o.Libelle = u"Violence";
      o.DossierObligatoire = true;
    });
    Nature = Ligne(Base->XiNaturePunition(), [](sl::TypeNaturePunition& n) {
      n.Libelle = u"Retenue";
      n.GenrePunition = sl::TypeGenrePunition::GP_Retenues;
    });
    for (Cardinal i = 0; i < kEleves; ++i)
      Eleves.push_back(Ligne(Base->XiEleve(), [&](as::TypeEleve& x) {
        x.Nom = u"ELEVE";
        for (const char c : std::to_string(i)) x.Nom += static_cast<char16_t>(c);
      }));
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  void Remplir() {
    Contenus.clear();
    for (Cardinal i = 0; i < kDossiers; ++i) {
      TContenu c{};
      c.Punition = Ligne(Base->XiPunition(), [&](sl::TypePunition& p) {
        p.NumeroEleve = Eleves[i % kEleves];
        p.NumeroNaturePunition = Nature;
        p.NumeroObjetDossier = Motif;
        p.DateDemande = 45930 + i / kEleves;
      });
      c.Programmation = Ligne(Base->XiProgrammationPunition(),
                              [&](sl::TypeProgrammationPunition& p) { p.NumeroPunition = c.Punition; });
      c.Dossier = Ligne(Base->XiDossier(), [&](sl::TypeDossier& d) {
        d.NumeroEleve = Eleves[i % kEleves];
        d.NumeroObjetDossier = Motif;
      });
      c.Element = Ligne(Base->XiElementDossier(), [&](sl::TypeElementDossier& e) {
        e.NumeroDossier = c.Dossier;
        e.GenreElement = sl::TypeGenreElementDossier::GE_Punition;
        e.NumeroElement = c.Punition;
      });
      Contenus.push_back(c);
    }
  }
  bool Vide() const {
    return Base->XiDossier()->NombreArticles() == 0 && Base->XiElementDossier()->NombreArticles() == 0 &&
           Base->XiPunition()->NombreArticles() == 0 && Base->XiProgrammationPunition()->NombreArticles() == 0;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  services::product::TServiceDossier* Service = nullptr;
  Cardinal Motif = 0, Nature = 0;
  core::TCardinalDynArray Eleves;
  std::vector<TContenu> Contenus;
};

template <class F>
void Mesurer(benchmark::State& AEtat, F&& ASupprimer) {
  TJeu jeu;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    jeu.Remplir();
    AEtat.ResumeTiming();
    for (const TContenu& c : jeu.Contenus) ASupprimer(jeu, c);
    AEtat.PauseTiming();
    if (!jeu.Vide()) {
      AEtat.SkipWithError("a file, an element, a punishment or a session is left");
      break;
    }
    AEtat.ResumeTiming();
  }
}

void BM_Supprimer_Service(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, const TContenu& c) { core::LeverSiErreur(AJeu.Service->Supprimer(c.Dossier)); });
}
BENCHMARK(BM_Supprimer_Service)->Unit(benchmark::kMicrosecond);

void BM_Supprimer_QuatreDetruireCS(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, const TContenu& c) {
    services::shared::TGardeTransaction garde(AJeu.Base->CreerTransaction(false));
    AJeu.Base->XiElementDossier()->DetruireCS(c.Element);
    AJeu.Base->XiProgrammationPunition()->DetruireCS(c.Programmation);
    AJeu.Base->XiPunition()->DetruireCS(c.Punition);
    AJeu.Base->XiDossier()->DetruireCS(c.Dossier);
    garde.Commit();
  });
}
BENCHMARK(BM_Supprimer_QuatreDetruireCS)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
