// The upkeep after a base load. The catalogue of list columns: its four
// routines (titles, rights, display and print layouts) over the 1004 rows,
// beside one walk of index 1 writing each row back through the window, the
// floor of any work that visits every row; and the same four right after a
// build, when the titles are read from the dictionary. The imported absences: 10 000
// rows of the national format converted through the local services of a
// generated school (the grid adapted, each row made an absence or a
// lateness and deleted, then both recomputed over the working days).
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <utility>

#include "business/assessment/VlqInfosColonnes.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqAbsencesFormatGEP.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "objectdb/FenetreArticles.h"
#include "platform/ContexteProcessus.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

namespace ba = business::assessment;
using core::Cardinal;
using core::TDateTime;

void Conditions() {
  auto& c = ba::ConditionsColonnes();
  c.AdministrateurDuMonoProfil = [] { return true; };
  c.AdministrateurAvecGestionENT = [] { return false; };
  c.DroitGroupeUtilisateurConnecte = [] { return true; };
  c.SansProfesseurCourant = [] { return true; };
}

void BM_Colonnes_QuatreRoutines(benchmark::State& AEtat) {
  ba::CreerInfosColonnes();
  Conditions();
  for (auto _ : AEtat) ba::MettreAJourInfosColonnes();
  if (!ba::ChercherInfosColonne(ba::TypeEnumereListe::ListeAffichageDevoir, u"ColNoteHauteDuDevoir") ||
      ba::InfosColonnes()->ArticleCourant.LibelleCourt != u"+")
    AEtat.SkipWithError("the titles were not given");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * 1004);
}
BENCHMARK(BM_Colonnes_QuatreRoutines)->Unit(benchmark::kMicrosecond);

// The first upkeep after a fresh build, its titles read from the dictionary
// rather than from the previous upkeep's.
void BM_Colonnes_QuatreRoutinesApresConstruction(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    platform::ReinitialiserContexteProcessus();
    (void)ba::InfosColonnes();
    Conditions();
    AEtat.ResumeTiming();
    ba::MettreAJourInfosColonnes();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * 1004);
}
BENCHMARK(BM_Colonnes_QuatreRoutinesApresConstruction)->Unit(benchmark::kMicrosecond);

void BM_Colonnes_ParcoursIndex1(benchmark::State& AEtat) {
  ba::CreerInfosColonnes();
  ba::TXiInfosColonne& t = *ba::InfosColonnes();
  Cardinal lignes = 0;
  for (auto _ : AEtat) {
    lignes = 0;
    t.AccederAuPremier(t.IndexParListeEtNom());
    while (objectdb::FenetreXi::ResultatCourant() > 0) {
      t.ModifierArticleCourant();
      ++lignes;
      t.Avancer(t.IndexParListeEtNom());
    }
  }
  if (lignes != 1004) AEtat.SkipWithError("a row was missed");
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * 1004);
}
BENCHMARK(BM_Colonnes_ParcoursIndex1)->Unit(benchmark::kMicrosecond);

constexpr Cardinal kImportees = 10'000;

// A generated school with its local services, current at rank 0.
struct TEcole {
  TEcole() {
    demobase::TOptionsDemo o;
    o.Graine = 5;
    o.NombreEleves = 300;
    o.Date = demobase::DateDepuisTexte("2026-11-20");
    o.SecretsDeTest = true;
    Base = demobase::GenererBaseDemo(o);
    Services = std::make_unique<services::product::TProxiesServicesLocauxVlq>(&Base->Xi(), &Base->Net());
    Base->Xi().SetListeProxies(Services.get());
    model::queries::TContexteBaseCourante::Recenser(Base->Xi());
    business::people::AffecterRangBaseCourante(0);
    Eleves = Base->Xi().XiEleve()->NumerosArticles();
    // The grid made fit once: the timed conversions then change nothing of it.
    Importer(1);
    business::people::AdapterGrilleAuxAbsencesFormatGEP();
    Base->Xi().XiAbsenceFormatGEP()->Vider();
  }
  ~TEcole() {
    model::queries::TContexteBaseCourante::Retirer(Base->Xi());
    business::people::AffecterRangBaseCourante(0);
    Base->Xi().SetListeProxies(nullptr);
  }
  // ANombre rows of hour-long absences and latenesses over the first
  // weeks of the year, spread over the students.
  void Importer(Cardinal ANombre) {
    auto* t = Base->Xi().XiAbsenceFormatGEP();
    const TDateTime premier = Base->Xi().ParametresAnnee()->DateDebutPremiereSemaine();
    for (Cardinal i = 0; i < ANombre; ++i) {
      model::schoollife::TypeAbsenceFormatGEP a;
      t->InitialiserArticle(a);
      a.Ident = t->GetIdentValide();
      a.NumeroEleve = Eleves[i % Eleves.size()];
      // One row per student and week, 34 weeks at most.
      const TDateTime jour = premier + 7 * static_cast<double>(i / Eleves.size() % 34) + i % 5;
      a.Genre = i % 4 == 0 ? model::schoollife::TypeGenreAbsence::T_Retard : model::schoollife::TypeGenreAbsence::T_Absence;
      a.DateHeureDebut = jour + (9 + i % 3) / 24.0;
      a.DateHeureFin = a.DateHeureDebut + 1 / 24.0;
      a.DjAjustees = 0.5f;
      a.NbRetards = 1;
      t->CreerArticle(a);
    }
  }
  std::unique_ptr<demobase::TBaseDemo> Base;
  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Services;
  core::TCardinalDynArray Eleves;
};

void BM_ConversionGEP_ServicesLocaux(benchmark::State& AEtat) {
  TEcole ecole;
  auto& xi = ecole.Base->Xi();
  std::set<std::pair<const void*, Cardinal>> avant;
  for (const Cardinal n : xi.XiAbsenceEleve()->NumerosArticles()) avant.insert({xi.XiAbsenceEleve(), n});
  for (const Cardinal n : xi.XiRetard()->NumerosArticles()) avant.insert({xi.XiRetard(), n});
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    ecole.Importer(kImportees);
    const Cardinal absences = xi.XiAbsenceEleve()->NombreArticles(), retards = xi.XiRetard()->NombreArticles();
    AEtat.ResumeTiming();
    business::people::ConvertirAbsencesFormatGEP();
    AEtat.PauseTiming();
    const Cardinal crees = xi.XiAbsenceEleve()->NombreArticles() - absences + xi.XiRetard()->NombreArticles() - retards;
    AEtat.counters["crees"] = static_cast<double>(crees);
    AEtat.counters["restees"] = static_cast<double>(xi.XiAbsenceFormatGEP()->NombreArticles());
    if (xi.XiAbsenceFormatGEP()->NombreArticles() != 0) AEtat.SkipWithError("an imported row was left");
    // The next iteration's rows would fall on these.
    for (objectdb::TXiClientServeur_* t : {static_cast<objectdb::TXiClientServeur_*>(xi.XiAbsenceEleve()),
                                            static_cast<objectdb::TXiClientServeur_*>(xi.XiRetard())})
      for (const Cardinal n : t->NumerosArticles())
        if (!avant.count({t, n})) t->DetruireArticle(n);
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kImportees);
}
// One conversion per school: the absence service's closing recompute changes
// what a second set of rows over the same days would meet.
BENCHMARK(BM_ConversionGEP_ServicesLocaux)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
