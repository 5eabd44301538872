// The load-time corrections of students, memberships, periods, subjects,
// groups, classes and guardians over a generated school of 2 000 students
// being converted from a base stored at 10.0.0.0, through the local
// services; beside the same service calls made from a list prepared before
// the clock starts (the floor: what the corrections must at least spend in
// the services). Each run takes a fresh school, and both leave the same
// rows.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/EcoleEnConversion.h"
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationClasse.h"
#include "business/assessment/VlqInfosBrevetEleve.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/EnveloppesServices.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "business/people/VlqResponsable.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Classe.h"
#include "model/queries/Requetes_CompetenceEleve.h"
#include "objectdb/ChargementBase.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

namespace bp = business::people;
namespace ba = business::assessment;
using core::Cardinal;

const core::TypeVersion kVersion(10, 0, 0, 0);

// The generated school of 2 000 students.
struct TEcole : bench::TEcoleEnConversion {
  TEcole() : TEcoleEnConversion(2000) {}
  // What the corrections leave, to compare the two ways.
  std::vector<Cardinal> Empreinte() const {
    auto& x = Base->Xi();
    Cardinal sansIdent = 0;
    for (Cardinal e : x.XiEleve()->NumerosArticles()) sansIdent += x.XiEleve()->Lire(e)->IdentSconet == 4294967295u;
    Cardinal dates = 0, maquettes = 0;
    for (Cardinal c : x.XiClasse()->NumerosArticles()) {
      dates += x.XiClasse()->Lire(c)->DatePublierBrevet != 0;
      maquettes += x.XiClasse()->Lire(c)->NumeroMaquetteReleve != 0;
    }
    return {sansIdent, dates, maquettes, x.XiInfosBrevetEleve()->NombreArticles(), x.XiRelationPeriodeNotationClasse()->NombreArticles(),
            x.XiResponsable()->NombreArticles(), x.XiRelationClasseEleve()->NombreArticles(),
            x.XiRelationGroupeEleve()->NombreArticles()};
  }
};

[[gnu::noinline]] void Corriger() {
  bp::TGestionResponsable::TraitementApresChargementBase(kVersion, nullptr);
  bp::CorrigerElevesAuChargement(kVersion);
  bp::CorrigerRelationsClasseEleveAuChargement();
  bp::CorrigerRelationsGroupeEleveAuChargement();
  bp::CreerRelationsPeriodeNotationClasseManquantes();
  bp::RattacherMatieresSansMetaMatiere();
  bp::DeterminerGenreNotationGroupes();
  bp::CorrigerClassesSelonVersion(kVersion);
  bp::InitialiserDatesPublierBrevet();
}

// The calls the corrections make on this school, found by reading the
// tables directly: the guardians without student; each student's national
// identifier, then his exam information; the missing period-class pairs;
// the classes' report templates and exam dates.
std::vector<std::function<void()>> AppelsPrepares(model::queries::TBaseXiVlq& ABase) {
  std::vector<std::function<void()>> r;
  const bp::TListeCardinal seuls = bp::TListeResponsable::GetListeArticleNonAffectes();
  if (!seuls.empty())
    r.push_back([t = core::TCardinalDynArray(seuls.begin(), seuls.end())] { bp::SupprimerResponsablesTableau(t); });
  auto* eleves = ABase.XiEleve();
  const core::TCardinalDynArray tous = eleves->IndexCreation()->NumerosArticles();
  for (Cardinal e : tous) r.push_back([e] { bp::ModifierIdentSconetEleve(e, 4294967295u); });
  auto* relations = ABase.XiRelationClasseEleve();
  const core::TDateTime premiere = bp::PremiereDateAnnee(ABase), derniere = bp::DerniereDateAnnee(ABase);
  for (Cardinal e : tous) {
    if (ba::TInfosBrevetEleve::GetArticleNumero(e) != 0) continue;
    Cardinal classe = 0;
    core::TDateTime fin = 0;
    for (Cardinal n : relations->NumerosArticlesDEleveNumero(e)) {
      const auto* m = relations->Lire(n);
      if (m->DateDebut <= derniere && m->DateFin >= premiere && m->DateFin >= fin) {
        fin = m->DateFin;
        classe = m->NumeroClasse;
      }
    }
    const Cardinal pilier = classe != 0 && ABase.RequetesClasse()->LaClasseEstDeNiveauCollege(classe)
                                ? ABase.RequetesCompetenceEleve()->NumeroRelationElevePilierLV1ParDefautDElevePourLVEA2Brevet(e)
                                : 0;
    r.push_back([e, pilier] { ba::CreerInfosBrevetEleve(e, pilier); });
  }
  auto* classes = ABase.XiClasse();
  core::TCardinalDynArray numerosClasses = classes->IndexCreation()->NumerosArticles();
  std::sort(numerosClasses.begin(), numerosClasses.end());
  core::TCardinalDynArray periodes = ABase.XiPeriodeNotation()->IndexCreation()->NumerosArticles();
  std::sort(periodes.begin(), periodes.end());
  for (Cardinal p : periodes)
    for (Cardinal c : numerosClasses)
      if (ABase.XiRelationPeriodeNotationClasse()->NumeroArticleDeClasseEtPeriodeNotation(c, p) == 0)
        r.push_back([p, c] {
          Cardinal cree = 0;
          ba::CreerRelationPeriodeNotationClasse(p, c, cree);
        });
  const Cardinal standard = ABase.XiMaquetteReleve()->NumeroStandard();
  for (Cardinal c : classes->IndexParNom()->NumerosArticles())
    if (!bp::ClasseAMaquetteReleve(c)) r.push_back([c, standard] { bp::ModifierMaquetteReleveClasse(c, standard); });
  for (Cardinal c : numerosClasses)
    if (classes->EstDeNiveauTroisieme(c)) {
      const core::TDateTime d = classes->DateDebutDernierePeriodeNotation(*classes->Lire(c));
      r.push_back([c, d] { bp::ModifierDatePublierBrevetClasse(c, d); });
    }
  return r;
}

// Out of line, so that an instruction count can be taken on it alone.
[[gnu::noinline]] void Appeler(const std::vector<std::function<void()>>& AAppels) {
  for (const auto& a : AAppels) a();
}

std::vector<Cardinal> EmpreinteParLesRoutines() {
  TEcole ecole;
  Corriger();
  return ecole.Empreinte();
}

void BM_Corrections_ParLesRoutines(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto ecole = std::make_unique<TEcole>();
    const Cardinal avant = ecole->Base->Xi().XiInfosBrevetEleve()->NombreArticles();
    AEtat.ResumeTiming();
    Corriger();
    AEtat.PauseTiming();
    AEtat.counters["infosBrevet"] = static_cast<double>(ecole->Base->Xi().XiInfosBrevetEleve()->NombreArticles() - avant);
    AEtat.counters["identsRemis"] = static_cast<double>(ecole->Empreinte()[0]);
    ecole.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_Corrections_ParLesRoutines)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Corrections_AppelsDirects(benchmark::State& AEtat) {
  const std::vector<Cardinal> attendu = EmpreinteParLesRoutines();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto ecole = std::make_unique<TEcole>();
    const auto appels = AppelsPrepares(ecole->Base->Xi());
    AEtat.counters["appels"] = static_cast<double>(appels.size());
    AEtat.ResumeTiming();
    Appeler(appels);
    AEtat.PauseTiming();
    if (ecole->Empreinte() != attendu) AEtat.SkipWithError("the prepared calls left other rows than the corrections");
    ecole.reset();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_Corrections_AppelsDirects)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
