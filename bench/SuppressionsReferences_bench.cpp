// The deletions of reference rows that other rows name, through the local
// services of the demo school: a country with two companies, a civility
// with a company's responsible person and an internship master, a staff
// member who asked for punishments and sent a follow-up, a subject with an
// exemption, a punishment and a national-subject link. Each iteration makes
// its rows untimed and times the deletion alone, in a function of its own
// (SupprimerReference) that instruction counts can be limited to:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*SupprimerReference*' bench_SuppressionsReferences
// A deletion the services refuse raises; it is caught and counted, so that
// the refusal's cost is measured as well as the cascade's. One deletion of
// each kind runs first, outside the counts.
#include <benchmark/benchmark.h>

#include <functional>
#include <type_traits>
#include <memory>
#include <string>

#include "business/people/CadreObjetsVlq.h"
#include "formats/product/NetBaseVlq.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "platform/Texte.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using model::queries::TBaseXiVlq;

// The demo school with its local services, current at rank 0.
struct TEcole {
  TEcole() {
    demobase::TOptionsDemo o;
    o.Graine = 7;
    o.NombreEleves = 300;
    o.Date = demobase::DateDepuisTexte("2026-11-20");
    o.SecretsDeTest = true;
    Base = demobase::GenererBaseDemo(o);
    Services = std::make_unique<services::product::TProxiesServicesLocauxVlq>(&Base->Xi(), &Base->Net());
    Base->Xi().SetListeProxies(Services.get());
    model::queries::TContexteBaseCourante::Recenser(Base->Xi());
    business::people::AffecterRangBaseCourante(0);
  }
  ~TEcole() {
    model::queries::TContexteBaseCourante::Retirer(Base->Xi());
    Base->Xi().SetListeProxies(nullptr);
  }
  TBaseXiVlq& X() { return Base->Xi(); }
  template <class T, class F>
  static Cardinal Creer(T* ATable, F&& ARemplir) {
    std::remove_cvref_t<decltype(ATable->ArticleCourant)> r;
    ATable->InitialiserArticle(r);
    r.Ident = ATable->GetIdentValide();
    ARemplir(r);
    return ATable->CreerCS(r);
  }
  std::unique_ptr<demobase::TBaseDemo> Base;
  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Services;
  int Rang = 0;  // of the rows a preparation names
};

// The timed call: false when the services refused the deletion.
[[gnu::noinline]] bool SupprimerReference(const std::function<void()>& ASupprimer) {
  try {
    ASupprimer();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void Mesurer(benchmark::State& AEtat, const std::function<std::function<void()>(TEcole&)>& APreparer) {
  TEcole ecole;
  // One deletion outside the counts: the first look-up of an index sorts it
  // whole, once per process, whatever the deletion.
  try {
    APreparer(ecole)();
  } catch (const std::exception&) {
  }
  int64_t refusees = 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const std::function<void()> supprimer = APreparer(ecole);
    AEtat.ResumeTiming();
    if (!SupprimerReference(supprimer)) ++refusees;
  }
  AEtat.counters["refusees"] = static_cast<double>(refusees);
}

void BM_Suppression_PaysAvecEntreprises(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcole& E) {
    auto& b = E.X();
    const Cardinal pays = E.Creer(b.XiPays(), [](auto& r) { r.Nom = u"BANC"; });
    for (int i = 0; i < 2; ++i) E.Creer(b.XiEntreprise(), [&](auto& r) { r.NumeroPays = pays; });
    return std::function<void()>([&E, pays] { mc::Acceder<mc::IServicePays>(*E.Services)->Supprimer(pays); });
  });
}
BENCHMARK(BM_Suppression_PaysAvecEntreprises)->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_Suppression_CiviliteAvecMaitreEtResponsable(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcole& E) {
    auto& b = E.X();
    const Cardinal c = E.Creer(b.XiCivilite(), [](auto& r) { r.Nom = u"Banc"; });
    const Cardinal e = E.Creer(b.XiEntreprise(), [&](auto& r) { r.NumeroCiviliteResponsable = c; });
    E.Creer(b.XiMaitreDeStage(), [&](auto& r) {
      r.NumeroEntreprise = e;
      r.NumeroCivilite = c;
    });
    return std::function<void()>(
        [&E, c] { core::LeverSiErreur(mc::Acceder<mc::IServiceCivilite>(*E.Services)->Supprimer(c)); });
  });
}
BENCHMARK(BM_Suppression_CiviliteAvecMaitreEtResponsable)->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_Suppression_PersonnelAvecPunitionsEtSuivi(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcole& E) {
    auto& b = E.X();
    // A name of his own: a refused deletion leaves the one before.
    Cardinal p = 0;
    core::LeverSiErreur(mc::Acceder<mc::IServicePersonnel>(*E.Services)
                            ->Creer(u"BANC", u"Paul" + core::String(platform::U16(std::to_string(++E.Rang))), p));
    const auto punitions = b.XiPunition()->NumerosArticles();
    for (size_t i = 0; i < 3 && i < punitions.size(); ++i) {
      sl::TypePunition x = b.XiPunition()->Get(punitions[i]);
      x.NumeroProfesseurDemandeur = 0;
      x.NumeroPersonnelDemandeur = p;
      b.XiPunition()->ModifierCS(punitions[i], x);
    }
    const auto suivis = b.XiSuiviAbsenceRetard()->NumerosArticles();
    if (!suivis.empty()) {
      sl::TypeSuiviAbsenceRetard s = b.XiSuiviAbsenceRetard()->Get(suivis.front());
      s.Envoi.NumeroPersonnel = s.Reponse.NumeroPersonnel = p;
      b.XiSuiviAbsenceRetard()->ModifierCS(suivis.front(), s);
    }
    return std::function<void()>(
        [&E, p] { core::LeverSiErreur(mc::Acceder<mc::IServicePersonnel>(*E.Services)->Supprimer(p)); });
  });
}
BENCHMARK(BM_Suppression_PersonnelAvecPunitionsEtSuivi)->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_Suppression_MatiereAvecDispensePunitionEtLien(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TEcole& E) {
    auto& b = E.X();
    Cardinal m = 0;
    mc::Acceder<mc::IServiceMatiere>(*E.Services)->Creer(u"BANC", u"BNC", 0, 0, false, m, false);
    const auto eleves = b.XiEleve()->NumerosArticles();
    const core::TDateTime debut = b.ParametresAnnee()->PremiereDate();
    E.Creer(b.XiDispense(), [&](auto& r) {
      r.NumeroEleve = eleves.front();
      r.NumeroMatiere = m;
      r.DateDebut = debut;
      r.DateFin = debut + 30;
    });
    E.Creer(b.XiRelationMatiereMatiereGEP(), [&](auto& r) { r.NumeroMatiere = m; });
    const auto punitions = b.XiPunition()->NumerosArticles();
    if (!punitions.empty()) {
      sl::TypePunition x = b.XiPunition()->Get(punitions.back());
      x.NumeroMatiere = m;
      b.XiPunition()->ModifierCS(punitions.back(), x);
    }
    return std::function<void()>([&E, m] { mc::Acceder<mc::IServiceMatiere>(*E.Services)->Supprimer(m); });
  });
}
BENCHMARK(BM_Suppression_MatiereAvecDispensePunitionEtLien)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
