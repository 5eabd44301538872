// The group-membership service placing 1 500 students into 10 groups, each
// student over three touching intervals of the year (September to November,
// December to March, April to June), which it merges into one row, beside
// creating the merged rows by hand (CreerCS of one row per student), in one
// transaction each. Each run is checked before its untimed rollback: one
// row per student, from the first day to the last, in his group.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/Texte.h"
#include "services/product/ImplServiceVlq_EleveTables_test.h"
#include "services/product/ImplServiceVlq_Groupe.h"
#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"
#include "services/shared/FauxServices_test.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;
namespace ss = services::shared;
namespace sp = services::product;

constexpr int kEleves = 1500;
constexpr int kGroupes = 10;
constexpr core::TDateTime kDebut = 45901, kFinNovembre = kDebut + 90, kFinMars = kDebut + 211, kFin = kDebut + 302;
constexpr std::pair<core::TDateTime, core::TDateTime> kIntervalles[] = {
    {kDebut, kFinNovembre}, {kFinNovembre + 1, kFinMars}, {kFinMars + 1, kFin}};

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    auto& b = *Base;
    sp::essai::PersisterTablesEleve(Net, b);
    ss::essai::Persister(Net, &b, b.XiGroupe(), u"Groupe");
    ss::essai::Persister(Net, &b, b.XiRelationGroupeEleve(), u"RelationGroupeEleve");
    b.SetListeProxies(&Liste);
    b.ParametresAnnee()->SetPremiereEtDerniereDate(kDebut, kDebut + 364, true);
    for (int i = 0; i < kGroupes; ++i)
      Groupes.push_back(bench_lignes::Creer(b.XiGroupe(), [&](as::TypeGroupe& g) { g.Nom = u"G" + core::String(1, char16_t(u'A' + i)); }));
    // Each student his own name: name, first name and birth date are unique.
    for (int i = 0; i < kEleves; ++i)
      Eleves.push_back(
          bench_lignes::Creer(b.XiEleve(), [&](as::TypeEleve& e) { e.Nom = u"E" + platform::U16(std::to_string(i)); }));
    Pret = std::find(Eleves.begin(), Eleves.end(), 0u) == Eleves.end();
    Membres = ss::CreerService<sp::TServiceRelationGroupeEleve>(&Liste, &b, &Net).Get();
    ss::CreerService<sp::TServiceGroupe>(&Liste, &b, &Net);
  }
  ~TJeu() {
    Liste.Vider();
    Base->SetListeProxies(nullptr);
    Net.SetBaseXi(nullptr);
  }
  Cardinal Groupe(int i) const { return Groupes[static_cast<size_t>(i % kGroupes)]; }
  bool PlacesCommeAttendu() const {
    auto& t = *Base->XiRelationGroupeEleve();
    if (t.NombreArticles() != kEleves) return false;
    for (int i = 0; i < kEleves; ++i) {
      const auto lignes = t.NumerosArticlesDEleveEtGroupe(Eleves[static_cast<size_t>(i)], Groupe(i));
      if (lignes.size() != 1) return false;
      const as::TypeRelationGroupeEleve& r = *t.Lire(lignes[0]);
      if (r.DateDebut != kDebut || r.DateFin != kFin) return false;
    }
    return true;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  sp::TServiceRelationGroupeEleve* Membres = nullptr;
  std::vector<Cardinal> Groupes, Eleves;
  bool Pret = false;  // every student made
};

template <class F>
void Mesurer(benchmark::State& AEtat, TJeu& AJeu, F&& APlacer) {
  if (!AJeu.Pret) {
    AEtat.SkipWithError("set-up: a student was not created");
    return;
  }
  for (auto _ : AEtat) {
    auto t = AJeu.Base->CreerTransaction(false);
    for (int i = 0; i < kEleves; ++i) APlacer(i);
    AEtat.PauseTiming();
    if (!AJeu.PlacesCommeAttendu()) {
      AEtat.SkipWithError("the students are not each in one merged row");
      break;
    }
    t->Rollback();
    AEtat.ResumeTiming();
  }
}

void BM_AjouterEleveAuGroupe_Service(benchmark::State& AEtat) {
  TJeu jeu;
  Mesurer(AEtat, jeu, [&](int i) {
    for (const auto& [d, f] : kIntervalles)
      core::LeverSiErreur(jeu.Membres->AjouterEleveAuGroupe(jeu.Eleves[static_cast<size_t>(i)], jeu.Groupe(i), d, f));
  });
}
BENCHMARK(BM_AjouterEleveAuGroupe_Service)->Unit(benchmark::kMillisecond);

void BM_AjouterEleveAuGroupe_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& t = *jeu.Base->XiRelationGroupeEleve();
  Mesurer(AEtat, jeu, [&](int i) {
    as::TypeRelationGroupeEleve r;
    t.InitialiserArticle(r);
    r.NumeroGroupe = jeu.Groupe(i);
    r.NumeroEleve = jeu.Eleves[static_cast<size_t>(i)];
    r.DateDebut = kDebut;
    r.DateFin = kFin;
    t.CreerCS(r);
  });
}
BENCHMARK(BM_AjouterEleveAuGroupe_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
